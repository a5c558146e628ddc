/*
 * Checks that initialize acts once: a second call neither reseeds the random generator nor
 * resolves the standard folders again.
 */
#include <gtest/gtest.h>

#include "stimora.h"
#include "support/TemporaryHome.h"

using namespace Stimora;

TEST(Initialize, RunsOnceAndLeavesTheGeneratorsAlone) {
    TemporaryHome home;
    ASSERT_FALSE(is_initialized);
    initialize();
    ASSERT_TRUE(is_initialized);
    EXPECT_FALSE(File::STANDARD_PATH[File::USER_DOCUMENTS].path.empty());

    randomize(11);
    Stimora::random();
    double second = Stimora::random();
    // Reseeding with 11 and drawing once puts the generator back where `second` came from, so the
    // next draw equals it only if initialize leaves the seed alone.
    randomize(11);
    Stimora::random();
    File::STANDARD_PATH[File::APP].path = "kept";
    initialize();
    EXPECT_EQ(Stimora::random(), second);  // not reseeded
    EXPECT_EQ(File::STANDARD_PATH[File::APP].path, "kept");  // not resolved again
}
