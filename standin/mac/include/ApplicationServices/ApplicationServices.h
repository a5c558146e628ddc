#pragma once
// Stand-in: CoreGraphics (display services, bitmap contexts) and ATSUI text.
#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>
#include <QD/ATSUnicode.h>
