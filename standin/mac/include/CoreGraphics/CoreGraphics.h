#pragma once
// Stand-in: Quartz display services and Quartz bitmap contexts.
#include <CoreGraphics/CGDirectDisplay.h>
#include <CoreGraphics/CGBitmapContext.h>
#include <CoreGraphics/CGRemoteOperation.h>
