#pragma once
// Everything a Stimora program uses. A program defines `void stimora_main()`.
#include "core/ApplicationInterfaces/stimora_code_exception.h"
#include "core/math/stimora_m_interval.h"
#include "core/graphic/stimora_g_fundamental.h"
#include "core/graphic/stimora_g_shape.h"
#include "core/devices/Display.h"
#include "core/devices/HumanInterfaceDevice.h"
#include "core/graphic/Canvas.h"
#include "extension/standard/psychophysics/stimora_exp_psychophysics.h"
