#pragma once
// Tests that drive the X server's keyboard and mouse from outside with xdotool, as a person at
// the screen would.
#include <gtest/gtest.h>

#include "X11Connection.h"
#include "support/osx/HeldInput.h"

class XInputTest : public ::testing::Test, protected HeldInput {
protected:
    void SetUp() override {
        ASSERT_NE(x11ForThisThread(), nullptr) << "these tests need an X server in DISPLAY";
    }

    void TearDown() override { releaseAll(); }
};
