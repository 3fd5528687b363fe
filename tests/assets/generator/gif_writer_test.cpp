// SPDX-License-Identifier: MIT
#include "gif_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <random>

#include "support/case_name.h"

namespace rollwick::dice {
namespace {

using testing::CaseName;
// GoogleTest looks for the printer of a row in the row's own namespace, and these rows live in
// rollwick::dice rather than in rollwick.
using testing::PrintTo;

/// A picture to write and read back: `indexAt` gives each pixel's palette index.
struct RoundTripCase {
    const char* name;
    int width;
    int height;
    std::uint8_t (*indexAt)(int x, int y, std::mt19937& random);
};

IndexedPicture MakePicture(const RoundTripCase& c) {
    IndexedPicture p;
    p.width = c.width;
    p.height = c.height;
    for (int i = 0; i < 256; ++i) {
        p.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                                  static_cast<std::uint8_t>(255 - i),
                                                  static_cast<std::uint8_t>(i * 37)};
    }
    p.transparentIndex = 0;
    std::mt19937 random(1);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) p.pixels.push_back(c.indexAt(x, y, random));
    }
    return p;
}

class GifRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Qt's decoder, written by others, reads back every pixel: a slip in the code widths, the
// table resets or the bit packing shows up as wrong pixels or a refused file.
TEST_P(GifRoundTrip, QtReadsBackEveryPixel) {
    const IndexedPicture picture = MakePicture(GetParam());
    const std::vector<std::uint8_t> bytes = EncodeGif(picture);
    const QImage image = QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size())),
                                          "GIF");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), picture.width);
    ASSERT_EQ(image.height(), picture.height);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t index =
                picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            const QRgb got = image.pixel(x, y);
            const Rgb& want = picture.palette[index];
            const bool right = index == picture.transparentIndex
                                   ? qAlpha(got) == 0
                                   : got == qRgba(want.r, want.g, want.b, 255);
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " index " << int(index);
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    ::testing::Values(RoundTripCase{"OnePixel", 1, 1,
                                    [](int, int, std::mt19937&) -> std::uint8_t { return 7; }},
                      // Ever longer strings of one index: the code width grows to 12 bits.
                      RoundTripCase{"OneColour", 300, 200,
                                    [](int, int, std::mt19937&) -> std::uint8_t { return 3; }},
                      // Noise fills the string table again and again, so it is reset many times.
                      RoundTripCase{"NoiseOverTheWholePalette", 200, 200,
                                    [](int, int, std::mt19937& r) -> std::uint8_t {
                                        return static_cast<std::uint8_t>(r() & 0xFF);
                                    }},
                      RoundTripCase{"SlantedStripes", 97, 61,
                                    [](int x, int y, std::mt19937&) -> std::uint8_t {
                                        return static_cast<std::uint8_t>(x / 3 + y);
                                    }},
                      RoundTripCase{"CheckerOfSeeThroughAndOpaque", 64, 64,
                                    [](int x, int y, std::mt19937&) -> std::uint8_t {
                                        return static_cast<std::uint8_t>(((x + y) % 2) * 200);
                                    }}),
    CaseName{});

}  // namespace
}  // namespace rollwick::dice
