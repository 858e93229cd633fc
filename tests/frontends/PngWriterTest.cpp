/*
 * Checks the PNG writer by decoding its output again, once from memory and once through a file,
 * and comparing pixels with a generated picture. The failure cases look at the reason text as well
 * as the status, so an error of another kind doesn't pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PngDecode.h"
#include "frontends/render/Png.h"
#include "tests/TempFolder.h"

namespace {

frontends::Image gradient(int w, int h) {
    frontends::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(y * w + x) * 4];
            // The casts wrap modulo 256: at x = 37, 259 is stored as 3. Each channel follows its
            // own formula, so swapped channels show up.
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return img;
}

TEST(PngWriter, EncodedPixelsDecodeToTheSameImage) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{64, 17}, Case{800, 500}}) {
        frontends::Image img = gradient(c.w, c.h);
        frontends::Image back = pngtest::decode(frontends::encodePng(img));
        // Sizes are compared apart from the pixels, since 2 x 3 and 3 x 2 images have equally long
        // buffers.
        EXPECT_EQ(back.width, c.w);
        EXPECT_EQ(back.height, c.h);
        EXPECT_EQ(back.rgba, img.rgba) << c.w << " x " << c.h;
    }
}

TEST(PngWriter, FileRoundTripKeepsPixels) {
    const testsupport::TempFolder folder("png");
    const auto path = folder / "roundtrip.png";
    frontends::Image img = gradient(20, 10);
    ASSERT_TRUE(frontends::writePng(path.string(), img).ok());
    EXPECT_EQ(pngtest::readFile(path.string()).rgba, img.rgba);
}

TEST(PngWriter, UnwritablePathNamesTheFile) {
    auto s = frontends::writePng("/nonexistent-folder/x.png", gradient(2, 2));
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.reason().find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST(PngWriter, EmptyImageIsRefused) {
    auto s = frontends::writePng("/tmp/never.png", frontends::Image{});
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.reason().find("no pixels"), std::string::npos);
}

}  // namespace
