#include "extension/standard/psychophysics/ExperimentalMethodResultFile.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"
#include "core/ApplicationInterfaces/NewFile.h"
#include "extension/standard/psychophysics/ExperimentalMethod.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

// Every double the file holds is written as the shortest text of the stream's usual form that
// reads back to exactly the recorded value: what six significant digits show exactly is written
// as ever (0.75, 20, 0.05), and no recorded digit is cut (24690.123456789, 3600000.5). The file
// sets no field widths.
class ExactDoubles : public std::num_put<char> {
protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char, double value) const override {
        char text[32];
        char* end = text;
        for (int digits = 6; digits <= 17; ++digits) {
            end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
            double read = 0;
            if (std::from_chars(text, end, read).ptr == end && read == value) break;
        }
        stream.width(0);
        return std::copy(text, end, out);
    }
};

// A text with the exact form of the numbers, for the lines of the file.
class ExactText : public std::ostringstream {
public:
    ExactText() { imbue(std::locale(getloc(), new ExactDoubles)); }
};

void writeLabels(std::ostream& out, const Variables& variables) {
    for (int i = 0; i < variables.size(); ++i) out << variables[i].labelText << '\t';
}

void writeCells(std::ostream& out, const Variables& variables, int trial) {
    for (int i = 0; i < variables.size(); ++i) variables[i].to_str_ColumnCell_at(trial, out) << '\t';
}

std::string line(const std::ostringstream& text) { return text.str() + '\n'; }

// The name itself for the first of the runs that ask for it, then the name with "_2", "_3", …
// before its extension.
std::string numbered(const std::string& path, int n) {
    if (n == 1) return path;
    const std::string::size_type folderEnd = path.find_last_of("/\\");
    std::string::size_type extension = path.rfind('.');
    if (extension == std::string::npos || (folderEnd != std::string::npos && extension < folderEnd)) {
        extension = path.size();
    }
    return path.substr(0, extension) + "_" + std::to_string(n) + path.substr(extension);
}

}  // namespace

std::vector<std::string> ExperimentalMethodResultFile::head(const ExperimentalMethod& method) {
    ExactText name, comment, constants, header;
    name << method.name;
    comment << method.comment;
    for (const auto& constant : method.constants) {
        constants << constant.second->labelText << '\t';
        constant.second->to_str(constants) << ";\t";
    }
    header << "TRIAL#\t";
    writeLabels(header, method.independents);
    writeLabels(header, method.dependents);
    return {line(name), line(comment), line(constants), line(header)};
}

std::string ExperimentalMethodResultFile::row(const ExperimentalMethod& method, int trial) {
    ExactText cells;
    cells << trial + 1 << '\t';
    writeCells(cells, method.independents, trial);
    writeCells(cells, method.dependents, trial);
    return line(cells);
}

// Made exclusively, so that of two runs that ask for one name at the same moment, one takes the
// next number. The name's own extension is no part of a device's name, so a device is refused
// before any number is tried.
ExperimentalMethodResultFile::ExperimentalMethodResultFile(const std::string& requested,
                                                           const ExperimentalMethod& method)
    : method_(method), path_(requested), file_(nullptr) {
    if (!File::namesDevice(requested)) {
        File::makeFoldersOf(requested);
        file_ = NewFile::makeUnderFirstFreeName([&](int n) { return numbered(requested, n); }, NewFile::LINES, path_);
    }
    if (file_ == nullptr) {
        throw Exception(typeid(method), "FILE ACCESS ERROR", "Failed to open the result file " + path_ + ".");
    }
    try {
        for (const std::string& text : head(method)) append(text);
    } catch (const Exception&) {
        std::fclose(file_);
        throw;
    }
}

ExperimentalMethodResultFile::~ExperimentalMethodResultFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void ExperimentalMethodResultFile::writeRow(int trial) { append(row(method_, trial)); }

void ExperimentalMethodResultFile::save() {
    if (file_ != nullptr && !NewFile::toDisk(file_)) failedToWrite();
}

void ExperimentalMethodResultFile::close() {
    if (file_ == nullptr) return;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) failedToWrite();
}

void ExperimentalMethodResultFile::append(const std::string& line) {
    if (file_ == nullptr || !NewFile::appendWhole(file_, line)) failedToWrite();
}

void ExperimentalMethodResultFile::failedToWrite() const {
    throw Exception(typeid(method_), "FILE ACCESS ERROR", "Failed to write the result file " + path_ + ".");
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
