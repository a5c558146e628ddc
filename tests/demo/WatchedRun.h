#pragma once
// A demonstration procedure run as stimora_main runs it, under the console design on a canvas of
// the demonstration's size and rate, with a watch first on the canvas's overlay list: it sees
// every frame before anything else is drawn over it, and ends the run by throwing Enough.
//
// Each run has a variable list of its own. The variables a procedure registers refer to its
// locals, which are gone once it has ended: they are taken off the global list and deleted with
// the run, so that the next procedure's console reads only its own.
#include "demo/Quintrel.h"

struct Enough {};

class WatchedRun {
    Stimora::Procedure procedure_;  // made before the canvas and gone after it, as in stimora_main

public:
    Stimora::Canvas canvas;

    WatchedRun() : canvas(DW, DH, 32, DFreq, Stimora::Display::primary) {}
    ~WatchedRun() {
        while (Stimora::Independent.size() > 0) delete Stimora::Independent.release(0);
    }
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;

    // True when the watch ended the run, false when the procedure returned by itself.
    bool run(void (*procedure)(Stimora::Canvas&), Stimora::Figure& watch) {
        canvas.billboardList.insert(canvas.billboardList.begin(), &watch);
        procedure_.setDesign(Stimora::Procedure::DEMO);
        procedure_.setProcedure(procedure);
        try {
            procedure_.run(canvas);
        } catch (const Enough&) {
            return true;
        }
        return false;
    }
};
