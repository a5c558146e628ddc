/*
 * Maps native context handles to process-unique numbers and holds deletions of textures and
 * display lists until their context is current; registerCurrent and retire keep the numbers apart
 * when a handle is reused.
 */
#include "core/graphic/GLContextRegistry.h"

#include <algorithm>

#include "APIImageProperties.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

std::map<const void*, unsigned long> GLContextRegistry::numbers_;
std::set<unsigned long> GLContextRegistry::alive_;
std::vector<GLContextRegistry::Pending> GLContextRegistry::pending_;
unsigned long GLContextRegistry::last_ = 0;

unsigned long GLContextRegistry::current() {
    const void* handle = APIImageProperties::currentContextHandle();
    // Numbering starts at 1, so 0 can only mean that no context is current.
    if (!handle) return 0;
    auto known = numbers_.find(handle);
    if (known != numbers_.end()) return known->second;
    // A handle seen for the first time gets the next number and counts as alive.
    alive_.insert(++last_);
    return numbers_[handle] = last_;
}

void GLContextRegistry::registerCurrent() {
    const void* handle = APIImageProperties::currentContextHandle();
    if (!handle) return;
    alive_.insert(++last_);
    // This replaces any number the handle had, so objects made under the old context never match
    // the new one.
    numbers_[handle] = last_;
}

void GLContextRegistry::retire(unsigned long context) {
    alive_.erase(context);
    for (auto entry = numbers_.begin(); entry != numbers_.end();) {
        // Each handle mapped to the number is forgotten, so a reused handle is numbered anew.
        entry = entry->second == context ? numbers_.erase(entry) : std::next(entry);
    }
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& object) { return object.context == context; }),
                   pending_.end());
}

bool GLContextRegistry::alive(unsigned long context) { return alive_.count(context) != 0; }

void GLContextRegistry::deleteTexture(unsigned long context, unsigned int texture) {
    deleteIn(Pending{context, texture, 0});
}

void GLContextRegistry::deleteLists(unsigned long context, unsigned int base, int count) {
    if (count > 0) deleteIn(Pending{context, base, count});
}

void GLContextRegistry::deleteIn(const Pending& object) {
    // A retired context's objects went with it, so nothing is deleted or queued.
    if (!alive(object.context)) return;
    if (object.context == current()) {
        deleteNow(object);
    } else {
        pending_.push_back(object);
    }
}

void GLContextRegistry::deleteNow(const Pending& object) {
    if (object.lists > 0) {
        glDeleteLists(object.name, object.lists);
    } else {
        glDeleteTextures(1, &object.name);
    }
}

// Called before every drawing, so it costs nothing while nothing waits.
void GLContextRegistry::deletePending() {
    if (pending_.empty()) return;
    const unsigned long context = current();
    // This moves the current context's entries to the back and keeps the others in order, so one
    // erase removes exactly those deleted.
    auto waiting = std::stable_partition(pending_.begin(), pending_.end(),
                                         [&](const Pending& object) { return object.context != context; });
    std::for_each(waiting, pending_.end(), deleteNow);
    pending_.erase(waiting, pending_.end());
}

}  // namespace Stimora
