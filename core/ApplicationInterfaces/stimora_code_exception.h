#pragma once
// Errors, application names and state, path macros and start-up.
#include "core/ApplicationInterfaces/AppInfo.h"
#include "core/ApplicationInterfaces/AppState.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"
#include "core/ApplicationInterfaces/Initialize.h"
