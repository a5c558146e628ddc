/*
 * Defines the storage and starting values of the static names and arguments AppInfo holds.
 */
#include "core/ApplicationInterfaces/AppInfo.h"

namespace Stimora {

std::string AppInfo::appname = "Stimora";
std::string AppInfo::expname;
int AppInfo::argc = 0;
char** AppInfo::argv = nullptr;

}  // namespace Stimora
