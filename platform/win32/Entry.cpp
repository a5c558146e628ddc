#include <windows.h>

#include <exception>

#include "APIApplicationProperties.h"
#include "core/ApplicationInterfaces/CaughtException.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/Initialize.h"

void stimora_main();

namespace {

const char notificationCaption[] = "Stimora Notification";

void notify(const std::string& text, const char* caption) {
    MessageBoxA(nullptr, text.c_str(), caption, MB_OK);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
    using namespace Stimora;
    APIApplicationProperties::startupinfo.initialize(instance, previous, commandLine, showCommand);
    try {
        SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
        Stimora::initialize();
        stimora_main();
        return 0;
    } catch (Exception e) {
        notify(e.to_s(), notificationCaption);
    } catch (Exception* e) {
        notify(e->to_s(), notificationCaption);
    } catch (std::exception& e) {
        notify(e.what(), "Stimora Notification : std lib exception");
    } catch (const char* text) {
        notify(text, notificationCaption);
    } catch (...) {
        // Anything else would end in std::terminate, before the canvas gives the display its
        // mode, cursor and gamma ramp back: here the stack has unwound.
        notify(describeCaughtException(), notificationCaption);
    }
    // A program that an error ended says so to whoever started it, a lab's script that runs one
    // block after another among them.
    return 1;
}
