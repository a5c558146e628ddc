#pragma once
// Checks of what a file's mode forbids, run as a user whom modes bind. Root is refused by no
// mode, so a test that runs as root runs such a check in a child process under an id of no
// account, to which it hands the check's folder first. Windows has no such user to become, and
// needs none: its read-only attribute binds every user, so the check runs in the test itself.
#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

// Ids of no account: the unprivileged user, and someone else whose files it may meet.
const unsigned unprivilegedId = 64123;
const unsigned someoneElsesId = 64124;

inline bool runningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

// The text that check returns, computed by a user whom file modes bind; a check that could not
// run as such a user returns a text that says so.
inline std::string asUnprivilegedUser(const std::filesystem::path& folder, const std::function<std::string()>& check) {
#ifndef _WIN32
    if (runningAsRoot()) {
        int text[2];
        if (pipe(text) != 0) return "(no pipe to the check)";
        if (chown(folder.c_str(), unprivilegedId, unprivilegedId) != 0) return "(the folder was not handed over)";
        const pid_t child = fork();
        if (child == 0) {
            close(text[0]);
            if (setgroups(0, nullptr) != 0 || setgid(unprivilegedId) != 0 || setuid(unprivilegedId) != 0) _exit(2);
            const std::string result = check();
            const bool sent = write(text[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
            _exit(sent ? 0 : 3);
        }
        close(text[1]);
        std::string result;
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(text[0], buffer, sizeof buffer)) > 0) result.append(buffer, got);
        close(text[0]);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) return "(no child process for the check)";
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "(the check as user " + std::to_string(unprivilegedId) + " ended with status " +
                   std::to_string(status) + ")";
        }
        return result;
    }
#endif
    (void)folder;
    return check();
}

#ifndef _WIN32
// A file's permission bits in octal ("640"), or "(none)" when there is no such file.
inline std::string modeOf(const std::string& name) {
    struct stat found;
    if (stat(name.c_str(), &found) != 0) return "(none)";
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(found.st_mode & 07777));
    return text;
}

// A file's owner and group as "uid:gid", or "(none)".
inline std::string idsOf(const std::string& name) {
    struct stat found;
    if (stat(name.c_str(), &found) != 0) return "(none)";
    return std::to_string(found.st_uid) + ":" + std::to_string(found.st_gid);
}
#endif
