#include <iostream>

#include "core/ApplicationInterfaces/AppInfo.h"
#include "core/ApplicationInterfaces/AppState.h"
#include "core/ApplicationInterfaces/CaughtException.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/Initialize.h"

void stimora_main();

namespace {

void notify(const std::string& text) {
    std::cout << text << std::endl;
    Stimora::AppState::alert(text);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Stimora;
    AppInfo::argc = argc;
    AppInfo::argv = argv;
    try {
        Stimora::initialize();
        stimora_main();
        return 0;
    } catch (Exception e) {
        notify(e.to_s());
    } catch (Exception* e) {
        notify(e->to_s());
    } catch (const char* text) {
        notify(text);
    } catch (...) {
        // Anything else would end in std::terminate, before the canvas gives the display its
        // mode, cursor and transfer table back: here the stack has unwound.
        notify(describeCaughtException());
    }
    // A program that an error ended says so to whoever started it, a lab's script that runs one
    // block after another among them.
    return 1;
}
