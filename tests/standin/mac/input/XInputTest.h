#pragma once
// Tests that drive the X server's keyboard and mouse from outside with xdotool, as a person at
// the screen would. Whatever a test holds down is let go afterwards, even when it fails, so
// that no key stays down for the next test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "X11Connection.h"

class XInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(x11ForThisThread(), nullptr) << "these tests need an X server in DISPLAY";
    }

    void TearDown() override {
        for (const std::string& key : keysDown) xdotool("keyup " + key);
        for (const std::string& button : buttonsDown) xdotool("mouseup " + button);
    }

    static void xdotool(const std::string& arguments) {
        std::string command = "xdotool " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    void keyDown(const std::string& key) {
        keysDown.push_back(key);
        xdotool("keydown " + key);
    }
    void keyUp(const std::string& key) { xdotool("keyup " + key); }

    void buttonDown(const std::string& button) {
        buttonsDown.push_back(button);
        xdotool("mousedown " + button);
    }
    void buttonUp(const std::string& button) { xdotool("mouseup " + button); }

private:
    std::vector<std::string> keysDown;
    std::vector<std::string> buttonsDown;
};
