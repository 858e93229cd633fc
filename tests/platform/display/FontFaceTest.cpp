#include <gtest/gtest.h>

#include <string>

#include "platform/display/FontMetrics.h"
#include "platform/display/StbFonts.h"

namespace {

// A face keeps each letter's measures once found: a width asked again, or a word made of letters
// met before in other words, must still be the width of the line drawn from its glyphs.
TEST(FontFace, KeptLetterMeasuresGiveTheDrawnLineWidth) {
    const char* lines[] = {"Hola", "¿Qué tal, señor?", "jaula, fija", "Ωmega ✓", "a\xff" "b", " ", "AVAWAV", "ff"};
    for (const bool bold : {false, true})
        for (const int size : {9, 14, 23}) {
            std::string error;
            const platform::StbFace* face = platform::stbFace(platform::dejaVuFile({"sans", 0, bold}), size, &error);
            ASSERT_NE(face, nullptr) << error;
            for (int round = 0; round < 2; ++round)
                for (const std::string line : lines) {
                    int width = 0, height = 0;
                    face->coverage(line, width, height);
                    EXPECT_EQ(face->width(line), width) << line << " at " << size << (bold ? " bold" : "");
                }
            EXPECT_EQ(face->width(""), 0);
        }
}

// A broken sequence is measured as the replacement mark it reads as, and the letters after it stay.
TEST(FontFace, BrokenBytesMeasureAsOneReplacementMark) {
    std::string error;
    const platform::StbFace* face = platform::stbFace(platform::dejaVuFile({"sans", 0, false}), 14, &error);
    ASSERT_NE(face, nullptr) << error;
    const double mark = face->width("\xEF\xBF\xBD" "a");
    EXPECT_EQ(face->width("\xC3" "a"), mark);
    EXPECT_EQ(face->width("\xED\xA0\x80" "a"), mark);  // a surrogate
    EXPECT_EQ(face->width("\xC0\x80" "a"), mark);       // an overlong form
    EXPECT_GT(face->width("\xC3" "a"), face->width("\xEF\xBF\xBD"));
}

}  // namespace
