#include "extension/standard/psychophysics/ExperimentalMethod.h"

#include <typeinfo>

#include "core/ApplicationInterfaces/AppInfo.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

ExperimentalMethod::ExperimentalMethod() : resultFile("%EXPNAME__%TIME_.dat"), repeats(1) {}

ExperimentalMethod::~ExperimentalMethod() {}

void ExperimentalMethod::finalize() {}

void ExperimentalMethod::waitForStart() {}

// Run-time type names that carry a two-digit length prefix lose it; a readable name such as
// "class MyExperiment" is kept whole.
void ExperimentalMethod::setExpname() {
    name = platformTypeName(typeid(*this));
    if (!name.empty() && !isAsciiLetter(name[0])) name.erase(0, 2);
    AppInfo::expname = name;
}

void ExperimentalMethod::run() {
    setExpname();
    initialize();
    execute();
    terminate();
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
