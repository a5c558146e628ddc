#pragma once
// Result files as the disk holds them: written as text, so that Windows ends their lines with a
// carriage return and a line feed.
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The whole result file of the method's trials, as the file holds it.
inline std::string resultFileOf(const Stimora::ExperimentalMethods::ExperimentalMethod& method, int trials) {
    using Stimora::ExperimentalMethods::ExperimentalMethodResultFile;
    std::string lines;
    for (const std::string& line : ExperimentalMethodResultFile::head(method)) lines += line;
    for (int trial = 0; trial < trials; ++trial) lines += ExperimentalMethodResultFile::row(method, trial);
    std::string file;
    for (char c : lines) file += c == '\n' ? lineEnd : std::string(1, c);
    return file;
}
