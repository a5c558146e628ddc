#pragma once
// Everything a Stimora program uses. A program defines `void stimora_main()`.
// The matrices, the image operations beyond drawing and positioning, PNG files, the experimental
// methods and the stimulus templates are declared in both builds but exist only in the Windows
// framework: a Mac program that uses one fails to compile where it uses it, with an error that
// names it as not part of the Mac framework (core/ApplicationInterfaces/WindowsOnly.h).
#include "core/ApplicationInterfaces/stimora_code_exception.h"
#include "core/math/stimora_m_interval.h"
#include "core/graphic/stimora_g_fundamental.h"
#include "core/graphic/stimora_g_shape.h"
#include "core/devices/Display.h"
#include "core/devices/HumanInterfaceDevice.h"
#include "core/graphic/Canvas.h"
#include "extension/standard/psychophysics/stimora_exp_psychophysics.h"
#include "extension/standard/stimulus_templates/stimora_exp_stimulus_templates.h"
