#pragma once
// A second program that races the test, round after round: started once, beside the test
// program, it waits on its input for the number of each round and the moment it begins, and at
// that moment both programs do their part; it answers each round with a line in a file of
// answers. The two race only where they run at one moment, so each has a processor of its own
// while the race lasts, and the moment is one of the steady clock, which is the system's and so
// the same in both; it lies a little after the program is told of it, so that both wait for it
// and neither has a head start of its waking up. Both programs run in the test's current folder.
// The program's path and its arguments hold no blanks, so that the command line needs no quotes
// (which the Windows shell reads its own way).
#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/Eventually.h"

// The program of that name in the test program's own folder.
inline std::string besideThisProgram(const std::string& name) {
#ifdef _WIN32
    char path[MAX_PATH];
    const std::string own(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return own.substr(0, own.find_last_of("\\/") + 1) + name + ".exe";
#else
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    const std::string own(path, length > 0 ? length : 0);
    return own.substr(0, own.rfind('/') + 1) + name;
#endif
}

inline long long steadyTicks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

// Sleeps until just before the moment and watches the clock for the rest: both programs wake
// from their sleep at once, before whatever else runs on a busy machine, and begin together.
inline void waitUntil(long long ticks) {
    const std::chrono::steady_clock::time_point moment{std::chrono::steady_clock::duration(ticks)};
    std::this_thread::sleep_until(moment - std::chrono::milliseconds(2));
    while (std::chrono::steady_clock::now() < moment) {
    }
}

// The processors that the test program may run on, which it takes back at the end. A program
// started while the test holds one processor only runs on that one.
class Processors {
public:
    Processors() {
#ifdef _WIN32
        DWORD_PTR system = 0;
        GetProcessAffinityMask(GetCurrentProcess(), &allowed_, &system);
#else
        CPU_ZERO(&allowed_);
        sched_getaffinity(0, sizeof allowed_, &allowed_);
#endif
    }
    ~Processors() {
#ifdef _WIN32
        SetProcessAffinityMask(GetCurrentProcess(), allowed_);
#else
        sched_setaffinity(0, sizeof allowed_, &allowed_);
#endif
    }
    Processors(const Processors&) = delete;
    Processors& operator=(const Processors&) = delete;

    // Keeps the test on the allowed processor of that rank; false when there is none.
    bool holdOnly(int rank) const {
        int seen = 0;
#ifdef _WIN32
        for (int k = 0; k < static_cast<int>(8 * sizeof allowed_); ++k) {
            const DWORD_PTR one = static_cast<DWORD_PTR>(1) << k;
            if ((allowed_ & one) && seen++ == rank) return SetProcessAffinityMask(GetCurrentProcess(), one) != 0;
        }
#else
        for (int k = 0; k < CPU_SETSIZE; ++k) {
            if (!CPU_ISSET(k, &allowed_) || seen++ != rank) continue;
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(k, &one);
            return sched_setaffinity(0, sizeof one, &one) == 0;
        }
#endif
        return false;
    }

private:
#ifdef _WIN32
    DWORD_PTR allowed_ = 0;
#else
    cpu_set_t allowed_;
#endif
};

class SecondProgram {
public:
    // The program runs on the second of the test's processors, the test on the first, until the
    // program ends.
    SecondProgram(const std::string& name, const std::string& argument, const std::string& answers)
        : answers_(answers) {
        std::remove(answers.c_str());
        const std::string command = besideThisProgram(name) + " " + argument + " " + answers;
        const bool apart = processors_.holdOnly(1);
#ifdef _WIN32
        input_ = _popen(command.c_str(), "w");
#else
        input_ = popen(command.c_str(), "w");
#endif
        if (apart) processors_.holdOnly(0);
    }
    // Its input closed, the program ends.
    ~SecondProgram() {
        if (input_ != nullptr) {
#ifdef _WIN32
            _pclose(input_);
#else
            pclose(input_);
#endif
        }
        std::remove(answers_.c_str());
    }
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    bool started() const { return input_ != nullptr; }

    // The race, round after round: in each the test's part is made ready (ready(round) gives it),
    // done at the round's moment, and judged with the second program's answer; judge gives what
    // went wrong in the round, or "" when nothing did. There are enough rounds that a fault which
    // only two programs at one moment meet shows in every run, and no more than a busy machine
    // runs in a few seconds. The answer is "" when no round went wrong.
    std::string race(const std::function<std::function<std::string()>(int)>& ready,
                     const std::function<std::string(int, const std::string&, const std::string&)>& judge) {
        const auto started = std::chrono::steady_clock::now();
        int round = 0, faults = 0;
        std::string first;
        for (; round < 300 && std::chrono::steady_clock::now() - started < std::chrono::seconds(15); ++round) {
            const std::function<std::string()> ours = ready(round);
            go(round);
            const std::string ourAnswer = ours();
            const std::string fault = judge(round, ourAnswer, answer(round));
            if (!fault.empty() && faults++ == 0) first = "round " + std::to_string(round) + ": " + fault;
        }
        if (faults == 0) return "";
        return std::to_string(faults) + " of " + std::to_string(round) + " rounds went wrong, the first " + first;
    }

private:
    static constexpr std::chrono::milliseconds lead{10};

    Processors processors_;
    std::FILE* input_;
    std::string answers_;

    // Returns at the moment the round begins.
    void go(int round) {
        const long long start =
            steadyTicks() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(lead).count();
        std::fprintf(input_, "%d %lld\n", round, start);
        std::fflush(input_);
        waitUntil(start);
    }

    // Its answer to the round, once it has given it.
    std::string answer(int round) {
        std::vector<std::string> lines;
        const bool given = eventually(
            [&] {
                lines = answers();
                return static_cast<int>(lines.size()) > round;
            },
            std::chrono::seconds(60));
        return given ? lines[round] : "(no answer)";
    }

    // The whole lines of the file, a line still being written left out.
    std::vector<std::string> answers() const {
        std::ifstream in(answers_, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        std::string::size_type end = 0;
        for (std::string::size_type start = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
        }
        return lines;
    }
};

// The second program's side: for each round that its input names, what ready(round) makes ready
// is done at the round's moment, and the answer it gives goes on a line of the file of answers.
// The next round is made ready before it is named, so that the program is waiting by its moment
// however slowly a busy machine runs it.
inline int answerEachRound(const char* answers, const std::function<std::function<std::string()>(int)>& ready) {
    int round = 0;
    long long start = 0;
    for (int next = 0;; next = round + 1) {
        std::function<std::string()> act = ready(next);
        if (std::scanf("%d %lld", &round, &start) != 2) return 0;
        if (round != next) act = ready(round);
        waitUntil(start);
        const std::string answer = act();
        std::FILE* file = std::fopen(answers, "a");
        if (file == nullptr) return 1;
        std::fprintf(file, "%s\n", answer.c_str());
        if (std::fclose(file) != 0) return 1;
    }
}
