#pragma once
#include <gtest/gtest.h>

#include "stimora.h"

// The direct conversion again: no canvas exists in these programs, so a hardware mode is taken
// as if the display had it, and stores colours as given.
inline void restoreDirectCalibration() {
    Stimora::Color::forceSoftwareCalibration(false);
    Stimora::Color::setGammaValue(1, 1, 1, Stimora::Color::GAMMA_VALUE);
}

// Each test under software gamma 2.
class SoftwareGamma : public testing::Test {
protected:
    void SetUp() override { Stimora::Color::setGammaValue(2, 2, 2, Stimora::Color::SOFTWARE_GAMMA_VALUE); }
    void TearDown() override { restoreDirectCalibration(); }
};
