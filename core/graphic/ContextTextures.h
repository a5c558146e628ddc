#pragma once
#include <vector>

namespace Stimora {

// The textures of one image, one in each GL context that cached it: an image drawn on several
// canvases (the bitmap font's glyphs on every canvas) keeps a texture for each, so that caching
// it on one takes nothing from another, and gives each back in its own context.
class ContextTextures {
public:
    // The texture in the context current now; 0 when it has none there.
    unsigned int current() const;
    bool empty() const;
    // The texture just made in the context current now. Textures of contexts that are gone are
    // dropped here, so that a long run of canvases leaves no trail.
    void add(unsigned int texture);
    // Every texture, each deleted in its own context.
    void release();

private:
    struct Entry {
        unsigned long context;
        unsigned int texture;
    };
    std::vector<Entry> entries_;
};

}  // namespace Stimora
