/*
 * Binds the application state to the platform's one startup record, sets priority level 1 on it,
 * and shows errors in the system's caution alert.
 */
#include <Carbon/Carbon.h>

#include "APIApplicationProperties.h"
#include "core/ApplicationInterfaces/AppState.h"

namespace Stimora {

APIApplicationProperties* AppState::api_ = nullptr;

void AppState::initialize() {
    api_ = &APIApplicationProperties::startupinfo;
    api_->setThreadPriority(1);
}

void AppState::alert(std::string text) {
    Str255 message;
    stringToPascalString255(text, message);
    StandardAlert(kAlertCautionAlert, message, nullptr, nullptr, nullptr);
}

}  // namespace Stimora
