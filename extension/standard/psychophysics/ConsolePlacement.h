#pragma once
#include <vector>

namespace Stimora {

class Canvas;
class Figure;

// The canvases a console has been put on. A canvas that outlives the console's owner must not
// go on drawing it, so the owner takes it off every canvas still alive when it goes.
class ConsolePlacement {
public:
    void putOn(Canvas& canvas, Figure& console);
    void takeOff(const Figure& console) const;

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace Stimora
