// main() of test programs that open canvases.
#include <gtest/gtest.h>

#include "support/Framework.h"
#include "support/TemporaryHome.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TemporaryHome home;
    startFrameworkForTests();
    return RUN_ALL_TESTS();
}
