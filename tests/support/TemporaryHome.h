#pragma once
// A fresh home folder for the duration of a test, so that start-up's folders (which the Mac
// layer creates and enters) land in a temporary place; the earlier home and working folder
// come back afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TemporaryFolder.h"

class TemporaryHome {
public:
    explicit TemporaryHome(bool withDocuments = true)
        : previousDirectory_(std::filesystem::current_path()) {
        const char* home = std::getenv("HOME");
        if (home) previousHome_ = home;
        path_ = newTemporaryFolder("stimora-home-");
        if (withDocuments) std::filesystem::create_directory(path_ / "Documents");
        setHome(path_.string());
    }
    ~TemporaryHome() {
        std::filesystem::current_path(previousDirectory_);
        setHome(previousHome_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static void setHome(const std::string& home);

    std::filesystem::path previousDirectory_;
    std::string previousHome_;
    std::filesystem::path path_;
};

#ifdef _WIN32
inline void TemporaryHome::setHome(const std::string& home) { _putenv_s("HOME", home.c_str()); }
#else
inline void TemporaryHome::setHome(const std::string& home) { setenv("HOME", home.c_str(), 1); }
#endif
