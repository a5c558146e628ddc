// Device names as a program whose ANSI code page is UTF-8 gives them, as its manifest asks
// (utf8_code_page.manifest, which Windows 10 and Wine take): the superscript numbers are two
// bytes each there, and the bytes of code page 1252 are no characters at all.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/ApplicationInterfaces/File.h"

using Stimora::File;

TEST(DeviceNamesInUtf8, TheSuperscriptNumbersReachDevicesInTheirUtf8Bytes) {
    ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    for (const char* name : {"COM\xC2\xB9", "lpt\xC2\xB2.png", "results\\Com\xC2\xB3\\run.dat", "LPT\xC2\xB9 .dat"}) {
        EXPECT_TRUE(File::namesDevice(name)) << name;
    }
    for (const char* name : {"com\xB9.png", "COM\xC2\xB9\xC2\xB2", "lpt\xC2\xBA.dat"}) {
        EXPECT_FALSE(File::namesDevice(name)) << name;
    }
}
