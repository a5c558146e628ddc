#pragma once

namespace Stimora {

// Whether buffer swaps wait for the display's refresh, judged from swaps timed one after another
// (each followed by work that cannot finish before the swap has given the buffer back).
//
// A swap that waits completes at a refresh, however late it was called; one that does not
// completes as soon as it was called and its work done. So the swaps are first timed back to
// back, and ten that complete within one refresh did not wait: no driver queues that many. Where
// they take longer (a tied display, or a busy machine that delays untied swaps), each further
// swap is called a while after the last one completed, the whiles spread evenly over a refresh:
// tied swaps still come whole refreshes apart, whereas the intervals of untied ones follow the
// whiles and land near whole refreshes only by chance, about one in four. Two thirds of the
// intervals decide either way, so that a queue that lets a few swaps through at once, a stall or
// a machine that delays a few swaps judges neither a tied display untied nor an untied one tied.
//
// A stall empties a queue, and a tied display's swaps wait again only once it is full. Swaps
// called after the delays fill it slowly, or not at all where a swap costs half a refresh or
// more: so after each interval of another length a few swaps are called back to back, and not
// counted, until one comes whole refreshes after the last (the queue is full again). The
// intervals that count are each still timed after its delay, so that an untied display's land
// near whole refreshes no more often.
class SwapTie {
public:
    // The refresh period, in milliseconds, of the display the swaps are shown on.
    explicit SwapTie(double refreshPeriod);

    // How long to wait, after the last swap completed, before calling the next one (ms).
    double delayBeforeNextSwap() const;
    // The interval between the last two completions (ms), timed after the delay that
    // delayBeforeNextSwap asked for.
    void add(double interval);

    bool decided() const;
    // Meaningful once decided.
    bool tied() const;

    // Swaps timed back to back at first.
    static const int quickIntervals = 9;
    // Intervals timed after a delay: at most this many, and this many whole refreshes, or this
    // many others, decide.
    static const int mostDelayedIntervals = 50;
    static const int tiedAt = 30;
    static const int untiedAt = mostDelayedIntervals - tiedAt + 1;
    // Swaps called back to back after an interval of another length, at most: enough to refill a
    // queue of three within a few such intervals, where each swap costs most of a refresh.
    static const int refillSwaps = 3;

private:
    double period_;
    int quick_;        // intervals timed back to back so far
    double quickSum_;  // and how long they took together
    int wholeRefreshes_;
    int others_;
    int refillsLeft_;  // swaps still to call back to back, uncounted
    bool decided_;
    bool tied_;

    bool isWholeRefreshes(double interval) const;
};

}  // namespace Stimora
