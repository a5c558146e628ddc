#include "DisplayReport.h"

#include <cstdio>

namespace DisplayReport {

void say(const std::string& text) { std::fprintf(stderr, "stand-in: %s\n", text.c_str()); }

std::string nameOf(const std::string& server, CGDirectDisplayID display) {
    return "display " + std::to_string(display) + " of the X server " + server;
}

}  // namespace DisplayReport
