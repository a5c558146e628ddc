#pragma once
// A new empty folder in the system's temporary folder, named after the prefix and made by this
// call alone: the builds' test programs run side by side, and a name that two of them could both
// choose (one the same in every run) would have each empty the other's files.
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <random>
inline std::filesystem::path newTemporaryFolder(const std::string& prefix) {
    std::random_device seed;
    for (;;) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(seed() % 1000000));
        if (std::filesystem::create_directories(folder)) return folder;
    }
}
#else
#include <cerrno>
#include <cstdlib>
#include <system_error>
inline std::filesystem::path newTemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(&pattern[0]) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    return pattern;
}
#endif
