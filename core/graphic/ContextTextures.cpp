/*
 * Keeps one texture per GL context for an image, keyed by the registry's context numbers, so that
 * lookup, adding and release all depend on which context is current.
 */
#include "core/graphic/ContextTextures.h"

#include <algorithm>

#include "core/graphic/GLContextRegistry.h"

namespace Stimora {

unsigned int ContextTextures::current() const {
    const unsigned long context = GLContextRegistry::current();
    for (const Entry& entry : entries_) {
        if (entry.context == context) return entry.texture;
    }
    return 0;
}

bool ContextTextures::empty() const { return entries_.empty(); }

// Pruning first keeps the list to contexts still alive, whose textures went with the context that
// held them.
void ContextTextures::add(unsigned int texture) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return !GLContextRegistry::alive(entry.context); }),
                   entries_.end());
    entries_.push_back(Entry{GLContextRegistry::current(), texture});
}

void ContextTextures::release() {
    // The registry deletes at once in the current context, queues the rest and skips dead
    // contexts, so the list can be cleared right away.
    for (const Entry& entry : entries_) GLContextRegistry::deleteTexture(entry.context, entry.texture);
    entries_.clear();
}

}  // namespace Stimora
