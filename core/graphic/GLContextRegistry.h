#pragma once
#include <map>

namespace Stimora {

// Textures live in the GL context that made them. A window system hands the handle of a
// destroyed context out again to a later one, so contexts are told apart here by a number that
// no two contexts of the process ever share: an image's texture is usable only while the
// context current has the number the texture was made under.
class GLContextRegistry {
public:
    // The number of the context current on this thread; 0 when there is none.
    static unsigned long current();
    // The context current now is a new one, whatever its handle was before.
    static void registerCurrent();

private:
    static std::map<const void*, unsigned long> numbers_;
    static unsigned long last_;
};

}  // namespace Stimora
