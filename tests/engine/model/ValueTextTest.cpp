#include <gtest/gtest.h>

#include "engine/model/Value.h"
#include "platform/text/NumberText.h"

namespace {

// What a value shows is what the save writes for it: one number text everywhere.
TEST(ValueText, ANumberShowsTheSavesText) {
    for (const double number : {1e-5, 1.5e-7, 123456789012345683968.0, 0.1 + 0.2, -0.0, 1e21, 12.5}) {
        EXPECT_EQ(engine::Value(number).ToText(), platform::ShortestNumberText(number)) << number;
        EXPECT_EQ(engine::NumberToText(number), platform::ShortestNumberText(number)) << number;
    }
    EXPECT_EQ(engine::Value(1e-5).ToText(), "0.00001");
    EXPECT_EQ(engine::Value(1.5e-7).ToText(), "1.5e-7");
    EXPECT_EQ(engine::Value(123456789012345683968.0).ToText(), "123456789012345680000");
}

}  // namespace
