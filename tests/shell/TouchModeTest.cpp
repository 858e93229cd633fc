/*
 * Checks that InitEngine turns TouchMode on in an engine that starts without it.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"

namespace {

TEST(TouchMode, InitEngineSwitchesTheTouchPathsOn) {
    shelltest::ShellWorld w;
    ASSERT_FALSE(w.E.TouchMode);
    EXPECT_TRUE(w.Shell->InitEngine());
    EXPECT_TRUE(w.E.TouchMode);
}

}  // namespace
