#pragma once
#include <string>

namespace Stimora {

// The names that the path macros and the application folders are made from.
class AppInfo {
public:
    static std::string appname;  // "Stimora" unless the program renames itself
    static std::string expname;  // set by an experimental method to its own name

    // The Mac entry keeps its arguments here; they are stored, never parsed.
    static int argc;
    static char** argv;
};

}  // namespace Stimora
