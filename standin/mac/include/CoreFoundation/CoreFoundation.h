#pragma once
// Stand-in for the CoreFoundation calls the Stimora Mac layer makes. Objects are reference
// counted and freed by CFRelease.
#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFBundle.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFNumber.h>
#include <CoreFoundation/CFString.h>
