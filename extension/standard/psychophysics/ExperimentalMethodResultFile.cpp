#include "extension/standard/psychophysics/ExperimentalMethodResultFile.h"

#include <charconv>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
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

// The file's lines, each made whole in a text of its own with the exact form of the numbers and
// then handed to the file and flushed. The file's stream is never imbued: a stream whose flush
// failed keeps the line in its buffer, and a new locale then fails inside the C++ library with
// another exception than the framework's.
class ExactLines {
public:
    explicit ExactLines(std::ostream& out) : out_(out) { line_.imbue(std::locale(line_.getloc(), new ExactDoubles)); }
    std::ostream& line() { return line_; }
    void end() {
        out_ << line_.str() << std::endl;
        line_.str("");
    }

private:
    std::ostream& out_;
    std::ostringstream line_;
};

void writeLabels(std::ostream& out, const Variables& variables) {
    for (int i = 0; i < variables.size(); ++i) out << variables[i].labelText << '\t';
}

void writeCells(std::ostream& out, const Variables& variables, int trial) {
    for (int i = 0; i < variables.size(); ++i) variables[i].to_str_ColumnCell_at(trial, out) << '\t';
}

// The text that the file's stream hands over, given to the file as each line is flushed, whole
// or not at all: after a failed line (a full disk) the file holds whole lines only, and no row
// cut part-way, which would read as another trial, is left at its end.
class WholeLines : public std::streambuf {
public:
    explicit WholeLines(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize length) override {
        pending_.append(text, static_cast<std::string::size_type>(length));
        return length;
    }
    int sync() override {
        const bool whole = NewFile::appendWhole(file_, pending_);
        pending_.clear();
        return whole ? 0 : -1;
    }

private:
    std::FILE* file_;
    std::string pending_;
};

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

// Each line is flushed as it is written, so that what was written stays on disk if a later
// line fails.
void ExperimentalMethodResultFile::writeLines(std::ostream& out, const ExperimentalMethod& method, int trials) {
    ExactLines lines(out);
    lines.line() << method.name;
    lines.end();
    lines.line() << method.comment;
    lines.end();
    for (const auto& constant : method.constants) {
        lines.line() << constant.second->labelText << '\t';
        constant.second->to_str(lines.line()) << ";\t";
    }
    lines.end();
    lines.line() << "TRIAL#\t";
    writeLabels(lines.line(), method.independents);
    writeLabels(lines.line(), method.dependents);
    lines.end();
    for (int i = 0; i < trials; ++i) {
        lines.line() << i + 1 << '\t';
        writeCells(lines.line(), method.independents, i);
        writeCells(lines.line(), method.dependents, i);
        lines.end();
    }
}

// The file is made under the first of the names that nothing has: made exclusively, so that of
// two runs that ask for one name at the same moment, one takes the next number.
void ExperimentalMethodResultFile::write(const std::string& requested, const ExperimentalMethod& method, int trials) {
    std::string path;
    std::FILE* file = nullptr;
    bool taken = true;
    for (int n = 1; file == nullptr && taken; ++n) {
        path = numbered(requested, n);
        file = NewFile::make(path, NewFile::LINES, taken);
    }
    if (file == nullptr) {
        throw Exception(typeid(method), "FILE ACCESS ERROR", "Failed to open the result file " + path + ".");
    }
    WholeLines lines(file);
    std::ostream out(&lines);
    writeLines(out, method, trials);
    const bool written = !out.fail();
    if (std::fclose(file) != 0 || !written) {
        throw Exception(typeid(method), "FILE ACCESS ERROR", "Failed to write the result file " + path + ".");
    }
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
