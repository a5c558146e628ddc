#pragma once
// Keys and buttons pressed on the X screen from outside with xdotool (XTEST), as a person at the
// keyboard would. Whatever is held down is remembered, so that a test's tear-down lets it go
// even when the test fails, and no key stays down for the next test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

inline void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class HeldInput {
public:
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

    void releaseAll() {
        for (const std::string& key : keysDown) xdotool("keyup " + key);
        for (const std::string& button : buttonsDown) xdotool("mouseup " + button);
        keysDown.clear();
        buttonsDown.clear();
    }

private:
    std::vector<std::string> keysDown;
    std::vector<std::string> buttonsDown;
};
