/*
 * Ties the portable application state to the Windows startup record, which sets the thread
 * priority, raised to level 1 at initialization, and shows alerts in a message box.
 */
#include "APIApplicationProperties.h"
#include "core/ApplicationInterfaces/AppState.h"

namespace Stimora {

APIApplicationProperties* AppState::api_ = nullptr;

void AppState::initialize() {
    api_ = &APIApplicationProperties::startupinfo;
    api_->setThreadPriority(1);
}

void AppState::setThreadPriority(int level) { APIApplicationProperties::startupinfo.setThreadPriority(level); }

int AppState::getThreadPriority() { return APIApplicationProperties::startupinfo.getThreadPriority(); }

// The box has no owner window and blocks the calling thread until it is closed.
void AppState::alert(std::string text) {
    MessageBoxA(nullptr, text.c_str(), "Stimora Notification", MB_OK);
}

}  // namespace Stimora
