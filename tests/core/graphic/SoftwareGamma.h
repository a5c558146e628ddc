#pragma once
#include <gtest/gtest.h>

#include "stimora.h"

// Colours stored as given again: no canvas exists in these programs, so no display takes the
// hardware request, and gamma 1 is calibrated in software, which changes no value.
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
