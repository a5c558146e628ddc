#pragma once
#include <map>
#include <set>
#include <vector>

namespace Stimora {

// Textures and display lists live in the GL context that made them. A window system hands the
// handle of a destroyed context out again to a later one, so contexts are told apart here by a
// number that no two contexts of the process ever share: an object is usable only while the
// context current has the number it was made under.
//
// Objects are deleted in their own context: at once when it is current, else as soon as it is
// (its canvas makes it current for every drawing, and before it closes). Deleting their names in
// another context would delete that context's objects; forgetting them would leave them alive
// as long as their canvas. A context that is gone took its objects along.
class GLContextRegistry {
public:
    // The number of the context current on this thread; 0 when there is none.
    static unsigned long current();
    // The context current now is a new one, whatever its handle was before.
    static void registerCurrent();
    // The context is about to be destroyed: nothing waits to be deleted in it any more.
    static void retire(unsigned long context);
    // Whether the context exists still.
    static bool alive(unsigned long context);

    static void deleteTexture(unsigned long context, unsigned int texture);
    static void deleteLists(unsigned long context, unsigned int base, int count);
    // Deletes what waits for the context current now.
    static void deletePending();

private:
    struct Pending {
        unsigned long context;
        unsigned int name;
        int lists;  // 0 for a texture
    };

    static void deleteNow(const Pending& object);
    static void deleteIn(const Pending& object);

    static std::map<const void*, unsigned long> numbers_;
    static std::set<unsigned long> alive_;
    static std::vector<Pending> pending_;
    static unsigned long last_;
};

}  // namespace Stimora
