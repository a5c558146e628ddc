#include "stimora.h"
#include "support/Framework.h"

void startFrameworkForTests() { Stimora::initialize(); }

std::string unavailableModeError() { return "API Error: Specified display mode was not available."; }
