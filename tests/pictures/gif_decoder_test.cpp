// SPDX-License-Identifier: MIT
#include "pictures/gif_decoder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/case_name.h"
#include "support/gif_builder.h"

namespace rollwick {
namespace {

using testing::CodePacker;
using testing::Colour;
using testing::GifBuilder;
using testing::LiteralCodes;

constexpr int kMaxSide = 1024;

// A global table of four colours, and a local one of four others.
const std::vector<Colour> kGlobal = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const std::vector<Colour> kLocal = {{255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};

QRgb Opaque(const Colour& c) {
    return qRgb(c[0], c[1], c[2]);
}

/// Sixteen grey levels, one for each row of the interlaced picture.
std::vector<Colour> Greys() {
    std::vector<Colour> greys;
    for (int i = 0; i < 16; ++i) {
        const auto level = static_cast<std::uint8_t>(i * 17);
        greys.push_back({level, level, level});
    }
    return greys;
}

/// The rows of an interlaced picture of `height` rows, in the order its data gives them.
std::vector<int> InterlacedRows(int height) {
    std::vector<int> rows;
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = first; y < height; y += step) rows.push_back(y);
    }
    return rows;
}

/// A GIF and the picture it must decode to: `expected(x, y)` is each pixel, 0 for none.
struct DecodeCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();
    int width;
    int height;
    QRgb (*expected)(int x, int y);
};

class DecodesTo : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesTo, EveryPixel) {
    const DecodeCase& c = GetParam();
    const std::vector<std::uint8_t> bytes = c.bytes();
    const auto decoded = DecodeGif(bytes, kMaxSide);
    ASSERT_TRUE(std::holds_alternative<QImage>(decoded))
        << std::get<GifFault>(decoded).explanation.toStdString();
    const QImage& image = std::get<QImage>(decoded);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const QRgb want = c.expected(x, y);
            if (image.pixel(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << image.pixel(x, y)
                              << " instead of " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DecodesTo,
    ::testing::Values(
        // The local table wins over the global one, and the index that the graphic control
        // extension names is see-through, whatever colour the table gives it.
        DecodeCase{"LocalTableAndTransparentIndex",
                   [] {
                       std::vector<std::uint8_t> pixels;
                       for (int i = 0; i < 12; ++i) pixels.push_back(std::uint8_t(i % 4));
                       return GifBuilder(4, 3, kGlobal)
                           .transparent(2)
                           .image(4, 3, 2, LiteralCodes(pixels, 2), kLocal)
                           .trailer()
                           .bytes();
                   },
                   4, 3,
                   [](int x, int y) -> QRgb {
                       const int index = (y * 4 + x) % 4;
                       return index == 2 ? 0 : Opaque(kLocal[std::size_t(index)]);
                   }},
        DecodeCase{"GlobalTableWithoutTransparency",
                   [] {
                       const std::vector<std::uint8_t> pixels = {3, 2, 1, 0, 1, 2};
                       return GifBuilder(3, 2, kGlobal)
                           .image(3, 2, 2, LiteralCodes(pixels, 2))
                           .trailer()
                           .bytes();
                   },
                   3, 2,
                   [](int x, int y) -> QRgb {
                       constexpr int kIndices[] = {3, 2, 1, 0, 1, 2};
                       return Opaque(kGlobal[std::size_t(kIndices[y * 3 + x])]);
                   }},
        // Rows arrive as 0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9; each is drawn in its own grey.
        DecodeCase{"Interlaced",
                   [] {
                       std::vector<std::uint8_t> pixels;
                       for (const int y : InterlacedRows(11)) {
                           pixels.insert(pixels.end(), 5, static_cast<std::uint8_t>(y));
                       }
                       return GifBuilder(5, 11, Greys())
                           .image(5, 11, 4, LiteralCodes(pixels, 4), {}, true)
                           .trailer()
                           .bytes();
                   },
                   5, 11, [](int, int y) -> QRgb { return qRgb(y * 17, y * 17, y * 17); }},
        // The screen outside the image shows nothing.
        DecodeCase{"ImageInsideALargerScreen",
                   [] {
                       const std::vector<std::uint8_t> pixels = {1, 2, 3, 1};
                       return GifBuilder(4, 3, kGlobal)
                           .image(2, 2, 2, LiteralCodes(pixels, 2), {}, false, 1, 1)
                           .trailer()
                           .bytes();
                   },
                   4, 3,
                   [](int x, int y) -> QRgb {
                       if (x < 1 || x > 2 || y < 1) return 0;
                       constexpr int kIndices[] = {1, 2, 3, 1};
                       return Opaque(kGlobal[std::size_t(kIndices[(y - 1) * 2 + x - 1])]);
                   }},
        // Only the first image counts, even when a later one has a transparent index.
        DecodeCase{"FirstOfTwoImages",
                   [] {
                       const std::vector<std::uint8_t> first = {1, 1, 1, 1};
                       const std::vector<std::uint8_t> second = {2, 2, 2, 2};
                       return GifBuilder(2, 2, kGlobal)
                           .image(2, 2, 2, LiteralCodes(first, 2))
                           .transparent(1)
                           .image(2, 2, 2, LiteralCodes(second, 2))
                           .trailer()
                           .bytes();
                   },
                   2, 2, [](int, int) -> QRgb { return Opaque(kGlobal[1]); }},
        // Six pixels, then a hundred thousand literals more before the end code: the
        // decoder stops at the sixth pixel and walks the rest by blocks.
        DecodeCase{"DataManyTimesLongerThanItsImage",
                   [] {
                       const std::vector<std::uint8_t> pixels = {1, 2, 3, 3, 2, 1};
                       return GifBuilder(3, 2, kGlobal)
                           .image(3, 2, 2, LiteralCodes(pixels, 2, {.extraCodes = 100'000}))
                           .trailer()
                           .bytes();
                   },
                   3, 2,
                   [](int x, int y) -> QRgb {
                       constexpr int kIndices[] = {1, 2, 3, 3, 2, 1};
                       return Opaque(kGlobal[std::size_t(kIndices[y * 3 + x])]);
                   }},
        // A one-pixel image whose data builds strings of thousands of pixels and repeats the
        // longest again and again, as a decoder that expands every code would do for ever.
        DecodeCase{
            "OnePixelImageWithStringsOfThousands",
            [] {
                // After a clear code and the literal 1, each new code names the string
                // being made, one pixel longer each time; then the longest, repeated.
                CodePacker codes;
                codes.put(4, 3).put(1, 3);
                int width = 3;
                for (int code = 6; code < 4096; ++code) {
                    codes.put(code, width);
                    if (code + 1 == (1 << width) && width < 12) ++width;
                }
                for (int i = 0; i < 20'000; ++i) codes.put(4095, 12);
                codes.put(5, 12);
                return GifBuilder(1, 1, kGlobal).image(1, 1, 2, codes.bytes()).trailer().bytes();
            },
            1, 1, [](int, int) -> QRgb { return Opaque(kGlobal[1]); }}),
    testing::CaseName{});

/// Red pixels with LZW codes from 1 bit, the data sound for that size: a clear code before each
/// literal keeps every code 2 bits wide. No encoder writes this, and giflib decodes it.
std::vector<std::uint8_t> RedPixelsFromOneBitCodes(int count) {
    constexpr int kClear = 2;
    CodePacker codes;
    for (int i = 0; i < count; ++i) codes.put(kClear, 2).put(1, 2);
    codes.put(kClear + 1, 2);
    return codes.bytes();
}

/// The data of `count` red pixels of the global table, with LZW codes from 2 bits.
std::vector<std::uint8_t> Red(int count) {
    return LiteralCodes(std::vector<std::uint8_t>(static_cast<std::size_t>(count), 1), 2);
}

/// A GIF that must give no picture, and what the decoder must say.
struct RefusedCase {
    const char* name;
    std::vector<std::uint8_t> (*bytes)();
    GifFault::Kind kind;
    const char* explanation;
};

class Refuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refuses, WithItsReason) {
    const RefusedCase& c = GetParam();
    const auto decoded = DecodeGif(c.bytes(), kMaxSide);
    ASSERT_TRUE(std::holds_alternative<GifFault>(decoded)) << "decoded as a picture";
    const GifFault& fault = std::get<GifFault>(decoded);
    EXPECT_EQ(fault.kind, c.kind);
    EXPECT_EQ(fault.explanation.toStdString(), c.explanation);
}

constexpr const char* kCodeSizeOne =
    "the GIF picture is damaged (an image announces LZW codes from 1 bits, where 2 to 8 are "
    "allowed)";

// A side above the bound is refused whichever side it is and whichever image it is in: each
// image is set up at its declared size, whether or not it is shown.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Refuses,
    ::testing::Values(
        RefusedCase{
            "ScreenTooWide",
            [] { return GifBuilder(1025, 1, kGlobal).image(1, 1, 2, Red(1)).trailer().bytes(); },
            GifFault::Kind::TooLarge,
            "it declares 1025 × 1 pixels, more than the 1024 × 1024 a die picture may "
            "have"},
        RefusedCase{
            "ScreenTooTall",
            [] { return GifBuilder(1, 1025, kGlobal).image(1, 1, 2, Red(1)).trailer().bytes(); },
            GifFault::Kind::TooLarge,
            "it declares 1 × 1025 pixels, more than the 1024 × 1024 a die picture may "
            "have"},
        RefusedCase{
            "ImageTooWide",
            [] { return GifBuilder(1, 1, kGlobal).image(1025, 1, 2, Red(1025)).trailer().bytes(); },
            GifFault::Kind::TooLarge,
            "an image in it declares 1025 × 1 pixels, more than the 1024 × 1024 a die "
            "picture may have"},
        RefusedCase{
            "ImageTooTall",
            [] { return GifBuilder(1, 1, kGlobal).image(1, 1025, 2, Red(1025)).trailer().bytes(); },
            GifFault::Kind::TooLarge,
            "an image in it declares 1 × 1025 pixels, more than the 1024 × 1024 a die "
            "picture may have"},
        RefusedCase{"SecondImageTooWide",
                    [] {
                        return GifBuilder(1, 1, kGlobal)
                            .image(1, 1, 2, Red(1))
                            .image(1025, 1, 2, Red(1025))
                            .trailer()
                            .bytes();
                    },
                    GifFault::Kind::TooLarge,
                    "an image in it declares 1025 × 1 pixels, more than the 1024 × 1024 a die "
                    "picture may have"},
        RefusedCase{"SecondImageTooTall",
                    [] {
                        return GifBuilder(1, 1, kGlobal)
                            .image(1, 1, 2, Red(1))
                            .image(1, 1025, 2, Red(1025))
                            .trailer()
                            .bytes();
                    },
                    GifFault::Kind::TooLarge,
                    "an image in it declares 1 × 1025 pixels, more than the 1024 × 1024 a die "
                    "picture may have"},
        // giflib itself takes a code size of 1, and decodes data made for it.
        RefusedCase{"LzwCodeSizeOneWithDataForIt",
                    [] {
                        const std::vector<Colour> two = {{0, 0, 0}, {255, 0, 0}};
                        return GifBuilder(2, 2, two)
                            .image(2, 2, 1, RedPixelsFromOneBitCodes(4))
                            .trailer()
                            .bytes();
                    },
                    GifFault::Kind::Damaged, kCodeSizeOne},
        RefusedCase{"SecondImageLzwCodeSizeOne",
                    [] {
                        const std::vector<Colour> two = {{0, 0, 0}, {255, 0, 0}};
                        return GifBuilder(2, 2, two)
                            .image(2, 2, 2, Red(4))
                            .image(2, 2, 1, RedPixelsFromOneBitCodes(4))
                            .trailer()
                            .bytes();
                    },
                    GifFault::Kind::Damaged, kCodeSizeOne},
        RefusedCase{"SecondImageLzwCodeSizeNine",
                    [] {
                        return GifBuilder(2, 2, kGlobal)
                            .image(2, 2, 2, Red(4))
                            .image(2, 2, 9, Red(4))
                            .trailer()
                            .bytes();
                    },
                    GifFault::Kind::Damaged,
                    "the GIF picture is damaged (an image announces LZW codes from 9 bits, where "
                    "2 to 8 are allowed)"}),
    testing::CaseName{});

}  // namespace
}  // namespace rollwick
