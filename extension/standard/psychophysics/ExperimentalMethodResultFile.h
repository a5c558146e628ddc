#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "core/ApplicationInterfaces/WindowsOnly.h"

namespace Stimora {
namespace ExperimentalMethods {

class ExperimentalMethod;

// The tab-separated result file of an experiment: its name, the comment, the constants, the
// header "TRIAL#" with the variable labels, then one line per trial with the independent and
// dependent column cells. Every cell, the constants' and the header's included, is followed
// by a tab.
//
// The file is made before the first trial and takes each trial's line as the trial ends, so that
// a session that ends early (an error, a closed window, a crash) keeps every trial it finished.
class ExperimentalMethodResultFile {
public:
    // The file's first four lines, each with its newline.
    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::ExperimentalMethodResultFile::head")
    static std::vector<std::string> head(const ExperimentalMethod& method);
    // The line of the trial, counted from 0, with its newline.
    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::ExperimentalMethodResultFile::row")
    static std::string row(const ExperimentalMethod& method, int trial);

    // Makes the file, with every missing folder of its name, and writes its head. It never
    // replaces a file nor shares one with another run: when the name is taken, "_2", "_3", …
    // goes before its extension. A name that cannot be made, or that reaches a device, is an
    // error, thrown as the method's.
    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::ExperimentalMethodResultFile")
    ExperimentalMethodResultFile(const std::string& requested, const ExperimentalMethod& method);
    // Closes a file that was not closed, as when the session ends by an error.
    ~ExperimentalMethodResultFile();
    ExperimentalMethodResultFile(const ExperimentalMethodResultFile&) = delete;
    ExperimentalMethodResultFile& operator=(const ExperimentalMethodResultFile&) = delete;

    // Hands the trial's line to the system whole. A line that does not all reach the file (a
    // full disk) is an error, and the file keeps its whole lines only: a row cut part-way would
    // read as another trial. A row for a file that is closed is an error too.
    void writeRow(int trial);
    // Puts every line written so far on the disk and leaves the file open for the rows to come;
    // a file that is closed has nothing left to put there. A disk that cannot be told to keep
    // them is an error.
    void save();
    // A file that cannot be closed is an error.
    void close();

private:
    const ExperimentalMethod& method_;
    std::string path_;
    std::FILE* file_;

    void append(const std::string& line);
    [[noreturn]] void failedToWrite() const;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
