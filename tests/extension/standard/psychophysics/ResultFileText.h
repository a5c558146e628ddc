#pragma once
// Result files as the disk holds them: written as text, so that Windows ends their lines with a
// carriage return and a line feed.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "stimora.h"

#ifdef _WIN32
const std::string lineEnd = "\r\n";
#else
const std::string lineEnd = "\n";
#endif

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole result file of the method's trials.
inline std::string resultFileOf(const Stimora::ExperimentalMethods::ExperimentalMethod& method, int trials) {
    std::ostringstream lines;
    Stimora::ExperimentalMethods::ExperimentalMethodResultFile::writeLines(lines, method, trials);
    std::string file;
    for (char c : lines.str()) file += c == '\n' ? lineEnd : std::string(1, c);
    return file;
}
