// Outline-font text on the canvas: the platform renders and draws it; the canvas aligns it and
// keeps the message cache.
#include <algorithm>
#include <memory>

#include "APICanvasProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Letters.h"

namespace Stimora {

namespace {

// Enough for the few texts a program shows over and over, such as a prompt and its answers.
const size_t messageCacheSize = 10;

double alignmentShift(const Letters& letters, int align) {
    switch (align) {
        case Letters::CENTER: return -0.5 * letters.width;
        case Letters::RIGHT: return -letters.width;
        default: return 0.0;
    }
}

}  // namespace

Canvas& Canvas::letters(Letters& letters, const Color& color) {
    msg(letters, letters.getDatum().x, letters.getDatum().y, color, letters.align, -1.0);
    return *this;
}

void Canvas::cacheLetters(Letters& letters, bool on) {
    useContext();
    if (on) {
        api->cacheLetters(letters);
    } else {
        api->uncacheLetters(letters);
    }
}

// Letters that no canvas has rendered yet (made while none was the default target, or
// uncached since) are rendered, and measured, for this one before they are placed.
bool Canvas::msg(Letters& letters, double x, double y, const Color& color, int align, double width) {
    useContext();
    if (letters.fontProperties.empty()) api->cacheLetters(letters);
    api->drawLetters(*this, letters, x + alignmentShift(letters, align), y, color, align, width);
    return true;
}

// A hit keeps its place, so the entry evicted is always the oldest made. A text whose letters
// cannot be made leaves the cache as it was. The letters are rendered for this canvas, which
// draws them, whatever canvas is the default target (if any).
bool Canvas::msg(const std::wstring& text, double x, double y, const Color& color, int align, double width) {
    useContext();
    auto found = std::find_if(messageCache.begin(), messageCache.end(),
                              [&](const Letters* cached) { return cached->str == text; });
    if (found == messageCache.end()) {
        std::unique_ptr<Letters> made(new Letters);
        made->str = text;
        cacheLetters(*made, true);
        messageCache.push_front(made.release());
        found = messageCache.begin();
        if (messageCache.size() > messageCacheSize) {
            delete messageCache.back();
            messageCache.pop_back();
        }
    }
    return msg(**found, x, y, color, align, width);
}

}  // namespace Stimora
