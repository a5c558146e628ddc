#pragma once
#include <algorithm>
#include <vector>

namespace Stimora {

// What the open canvases have put on the displays in place of the displays' own state (a gamma
// ramp, a display mode). A display shows the state that a canvas put on it last, for as long as
// that canvas holds it; when a canvas lets go, the display goes back to the newest state still
// held, and to its own, saved before the first canvas changed it, once no canvas holds one. So
// canvases may close in any order: none puts back under another what was there before it, and
// the last gives the display back as the program found it.
//
// Each platform canvas keeps one record per kind of state; Display tells displays apart (== is
// enough) and State is copied in and out. The platform reads and writes the displays itself.
template <typename Display, typename State>
class DisplayOverrides {
public:
    // What a display must be given once a canvas has let go of it.
    struct Change {
        bool needed;   // false: the display keeps what it shows
        bool toOwn;    // no canvas holds the display any more: `state` is its own
        State state;
    };

    // Whether a canvas holds a state on the display: if not, the display's own state is what
    // it shows now, and the next put must be given it.
    bool overridden(const Display& display) const { return findIn(records_, display) != records_.end(); }

    // The canvas whose state the display shows, the newest to put one there; null while the
    // display shows its own.
    const void* holder(const Display& display) const {
        auto record = findIn(records_, display);
        return record == records_.end() ? nullptr : record->layers.back().canvas;
    }

    // The canvas's state is the one the display shows now, on top of every other. `own` is
    // the display's own state, kept only when no canvas held the display before.
    void put(const Display& display, const void* canvas, const State& state, const State& own) {
        auto record = findIn(records_, display);
        if (record == records_.end()) {
            records_.push_back(Record{display, own, {}});
            record = records_.end() - 1;
        }
        drop(record->layers, canvas);
        record->layers.push_back(Layer{canvas, state});
    }

    // The canvas lets go of the display: what the display must be given now.
    Change take(const Display& display, const void* canvas) {
        Change change{false, false, State()};
        auto record = findIn(records_, display);
        if (record == records_.end() || !holds(*record, canvas)) return change;
        const bool onTop = record->layers.back().canvas == canvas;
        drop(record->layers, canvas);
        if (record->layers.empty()) {
            change = Change{true, true, record->own};
            records_.erase(record);
        } else if (onTop) {
            change = Change{true, false, record->layers.back().state};
        }
        return change;
    }

    // Each held display with its own state, for a program that ends without closing its
    // canvases; the records stay as they are.
    template <typename Visit>
    void forEachOwn(Visit visit) const {
        for (const Record& record : records_) visit(record.display, record.own);
    }

private:
    struct Layer {
        const void* canvas;
        State state;
    };
    struct Record {
        Display display;
        State own;
        std::vector<Layer> layers;  // oldest first
    };

    template <typename Records>
    static auto findIn(Records& records, const Display& display) {
        return std::find_if(records.begin(), records.end(),
                            [&](const Record& record) { return record.display == display; });
    }
    static bool holds(const Record& record, const void* canvas) {
        return std::any_of(record.layers.begin(), record.layers.end(),
                           [&](const Layer& layer) { return layer.canvas == canvas; });
    }
    static void drop(std::vector<Layer>& layers, const void* canvas) {
        layers.erase(std::remove_if(layers.begin(), layers.end(),
                                    [&](const Layer& layer) { return layer.canvas == canvas; }),
                     layers.end());
    }

    std::vector<Record> records_;
};

}  // namespace Stimora
