#include "core/graphic/GLContextRegistry.h"

#include "APIImageProperties.h"

namespace Stimora {

std::map<const void*, unsigned long> GLContextRegistry::numbers_;
unsigned long GLContextRegistry::last_ = 0;

unsigned long GLContextRegistry::current() {
    const void* handle = APIImageProperties::currentContextHandle();
    if (!handle) return 0;
    auto known = numbers_.find(handle);
    if (known != numbers_.end()) return known->second;
    return numbers_[handle] = ++last_;
}

void GLContextRegistry::registerCurrent() {
    const void* handle = APIImageProperties::currentContextHandle();
    if (handle) numbers_[handle] = ++last_;
}

}  // namespace Stimora
