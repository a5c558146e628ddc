#include "extension/standard/psychophysics/ExperimentalMethodResultFile.h"

#include <fstream>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
#include "extension/standard/psychophysics/ExperimentalMethod.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

void writeLabels(std::ostream& out, const Variables& variables) {
    for (int i = 0; i < variables.size(); ++i) out << variables[i].labelText << '\t';
}

void writeCells(std::ostream& out, const Variables& variables, int trial) {
    for (int i = 0; i < variables.size(); ++i) variables[i].to_str_ColumnCell_at(trial, out) << '\t';
}

}  // namespace

// Each line is flushed as it is written, so that what was written stays on disk if a later
// line fails.
void ExperimentalMethodResultFile::writeLines(std::ostream& out, const ExperimentalMethod& method, int trials) {
    out << method.name << std::endl;
    out << method.comment << std::endl;
    for (const auto& constant : method.constants) {
        out << constant.second->labelText << '\t' << constant.second->to_str() << ";\t";
    }
    out << std::endl;
    out << "TRIAL#\t";
    writeLabels(out, method.independents);
    writeLabels(out, method.dependents);
    out << std::endl;
    for (int i = 0; i < trials; ++i) {
        out << i + 1 << '\t';
        writeCells(out, method.independents, i);
        writeCells(out, method.dependents, i);
        out << std::endl;
    }
}

void ExperimentalMethodResultFile::write(const std::string& path, const ExperimentalMethod& method, int trials) {
    std::ofstream file(path.c_str(), std::ios::out | std::ios::trunc);
    if (!file.is_open()) {
        throw Exception(typeid(method), "FILE ACCESS ERROR", "Failed to open the result file " + path + ".");
    }
    writeLines(file, method, trials);
    file.close();
    if (file.fail()) {
        throw Exception(typeid(method), "FILE ACCESS ERROR", "Failed to write the result file " + path + ".");
    }
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
