// A display whose buffer swaps wait for its refresh, for screens that have none: loaded with
// LD_PRELOAD, it offers GLX_EXT_swap_control and makes glXSwapBuffers return as a driver with
// vertical sync does, once the program has asked for a swap interval of one or more.
//
//   STIMORA_TIED_SWAPS_HZ        the refresh rate (refreshes fall on whole periods of the
//                                monotonic clock)
//   STIMORA_TIED_SWAPS_QUEUE     how many swapped pictures may wait to be shown before a swap
//                                waits itself (0, the default: every swap waits for the next
//                                refresh)
//   STIMORA_TIED_SWAPS_STALL_EVERY  the program is held up before every so many swaps,
//   STIMORA_TIED_SWAPS_STALL_AT     or once, before the swap of this number (counted from 1,
//                                   afresh for each context that asks for its swap interval, so
//                                   that every canvas a program opens meets it at the same place),
//   STIMORA_TIED_SWAPS_STALL_MS     for so long, as a busy machine holds a program up
//   STIMORA_TIED_SWAPS_LOG          a file that takes a line for each swap: for one that waited
//                                   for a refresh, how long after the refresh the program's next
//                                   glFinish returned (ms), how late the program could see the
//                                   swap, which a busy machine makes later than any display would;
//                                   "-" for one that a queue with room let through at once
//
// Wine looks the GLX functions up in the GL library it opens, past any preloaded one: dlsym
// answers those lookups with the functions here too.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef void (*SwapBuffers)(void* display, unsigned long drawable);
typedef const char* (*QueryExtensions)(void* display, int screen);
typedef void* (*GetProcAddress)(const unsigned char* name);
typedef void* (*LookUp)(void* handle, const char* name);
typedef void (*Finish)(void);

static SwapBuffers realSwap;
static Finish realFinish;
static QueryExtensions realQueryExtensions;
static GetProcAddress realGetProcAddress;

static double period;  // ms
static long queue;
static long stallEvery;
static long stallAt;
static double stallFor;  // ms
static int swapInterval;
static long swaps;           // since the program started
static long swapsSinceInterval;  // since it last asked for a swap interval
static double waiting;      // pictures swapped but not yet shown
static double lastRefresh;  // the refresh up to which they were counted
static double awaitedRefresh = -1;  // when the refresh the last swap waited for came (ms)
static int swapUnseen;              // a swap whose glFinish has not yet returned
static FILE* lateness;

static double nowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void sleepUntil(double ms) {
    struct timespec at = {(time_t)(ms / 1e3), (long)(fmod(ms, 1e3) * 1e6)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL) != 0) {
    }
}

static double setting(const char* name, double otherwise) {
    const char* text = getenv(name);
    return text && *text ? atof(text) : otherwise;
}

static LookUp realLookUp(void) {
    static LookUp lookUp;
    if (!lookUp) lookUp = (LookUp)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!lookUp) lookUp = (LookUp)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return lookUp;
}

// The library's own function where no lookup through a handle found it first.
static void* real(void* found, const char* name) { return found ? found : realLookUp()(RTLD_NEXT, name); }

static void swapIntervalEXT(void* display, unsigned long drawable, int interval) {
    (void)display;
    (void)drawable;
    swapInterval = interval;
    swapsSinceInterval = 0;
}

static void waitForTheRefresh(void) {
    if (!period) {
        period = 1e3 / setting("STIMORA_TIED_SWAPS_HZ", 60);
        queue = (long)setting("STIMORA_TIED_SWAPS_QUEUE", 0);
        stallEvery = (long)setting("STIMORA_TIED_SWAPS_STALL_EVERY", 0);
        stallAt = (long)setting("STIMORA_TIED_SWAPS_STALL_AT", 0);
        stallFor = setting("STIMORA_TIED_SWAPS_STALL_MS", 0);
        lastRefresh = floor(nowMs() / period);
        const char* log = getenv("STIMORA_TIED_SWAPS_LOG");
        if (log && *log) lateness = fopen(log, "a");
    }
    ++swaps;
    ++swapsSinceInterval;
    if ((stallEvery > 0 && swaps % stallEvery == 0) || swapsSinceInterval == stallAt) sleepUntil(nowMs() + stallFor);
    // Each refresh since the last swap showed one waiting picture.
    const double refresh = floor(nowMs() / period);
    waiting = fmax(0, waiting - (refresh - lastRefresh)) + 1;
    lastRefresh = refresh;
    awaitedRefresh = -1;
    if (waiting > queue) {
        const double refreshes = waiting - queue;
        awaitedRefresh = (refresh + refreshes) * period;
        sleepUntil(awaitedRefresh);
        waiting -= refreshes;
        lastRefresh = refresh + refreshes;
    }
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    realSwap = (SwapBuffers)real((void*)realSwap, "glXSwapBuffers");
    if (swapInterval > 0) {
        waitForTheRefresh();
        swapUnseen = 1;
    }
    realSwap(display, drawable);
}

void glFinish(void) {
    realFinish = (Finish)real((void*)realFinish, "glFinish");
    realFinish();
    if (swapUnseen && lateness) {
        if (awaitedRefresh >= 0)
            fprintf(lateness, "%.3f\n", nowMs() - awaitedRefresh);
        else
            fputs("-\n", lateness);
        fflush(lateness);
    }
    swapUnseen = 0;
    awaitedRefresh = -1;
}

const char* glXQueryExtensionsString(void* display, int screen) {
    static char extensions[8192];
    realQueryExtensions = (QueryExtensions)real((void*)realQueryExtensions, "glXQueryExtensionsString");
    snprintf(extensions, sizeof extensions, "%s GLX_EXT_swap_control", realQueryExtensions(display, screen));
    return extensions;
}

static void* ours(const char* name) {
    if (strcmp(name, "glXSwapIntervalEXT") == 0) return (void*)swapIntervalEXT;
    if (strcmp(name, "glXSwapBuffers") == 0) return (void*)glXSwapBuffers;
    if (strcmp(name, "glXQueryExtensionsString") == 0) return (void*)glXQueryExtensionsString;
    if (strcmp(name, "glFinish") == 0) return (void*)glFinish;
    return NULL;
}

void* glXGetProcAddressARB(const unsigned char* name) {
    realGetProcAddress = (GetProcAddress)real((void*)realGetProcAddress, "glXGetProcAddressARB");
    void* function = ours((const char*)name);
    return function ? function : realGetProcAddress(name);
}

void* glXGetProcAddress(const unsigned char* name) { return glXGetProcAddressARB(name); }

void* dlsym(void* handle, const char* name) {
    void* found = realLookUp()(handle, name);
    if (!found) return NULL;
    if (strcmp(name, "glXSwapBuffers") == 0 && !realSwap) realSwap = (SwapBuffers)found;
    if (strcmp(name, "glXQueryExtensionsString") == 0 && !realQueryExtensions) realQueryExtensions = (QueryExtensions)found;
    if (strcmp(name, "glFinish") == 0 && !realFinish) realFinish = (Finish)found;
    if (strncmp(name, "glXGetProcAddress", 17) == 0) {
        if (!realGetProcAddress) realGetProcAddress = (GetProcAddress)found;
        return (void*)glXGetProcAddressARB;
    }
    void* function = ours(name);
    return function ? function : found;
}
