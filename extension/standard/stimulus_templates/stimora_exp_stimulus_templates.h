#pragma once
// The Gabor stimulus templates (Windows framework).
#include "extension/standard/stimulus_templates/Gabor.h"
#include "extension/standard/stimulus_templates/NormalDensity.h"
#include "extension/standard/stimulus_templates/QuickGabor.h"
