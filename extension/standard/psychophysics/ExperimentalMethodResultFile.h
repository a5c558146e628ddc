#pragma once
#include <ostream>
#include <string>

namespace Stimora {
namespace ExperimentalMethods {

class ExperimentalMethod;

// The tab-separated result file of an experiment: its name, the comment, the constants, the
// header "TRIAL#" with the variable labels, then one line per trial with the independent and
// dependent column cells. Every cell, the constants' and the header's included, is followed
// by a tab.
class ExperimentalMethodResultFile {
public:
    static void writeLines(std::ostream& out, const ExperimentalMethod& method, int trials);

    // Never replaces a file nor shares one with another run: when the name is taken, "_2",
    // "_3", … goes before its extension. A file that cannot be opened, or whose lines do not all
    // reach it, is an error, and what did reach it is whole lines: results must not be lost
    // without a word, nor a cut row read as a trial.
    static void write(const std::string& requested, const ExperimentalMethod& method, int trials);
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
