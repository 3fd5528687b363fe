// SPDX-License-Identifier: MIT
#include "palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace rollwick::dice {
namespace {

constexpr Rgb kSeeThrough{224, 224, 224};

int ChannelError(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST(Palette, FewColoursAreKeptExactly) {
    const Rgb red{200, 10, 10}, green{10, 200, 10}, grey{224, 224, 224};
    // The grey equals the see-through colour, yet stays opaque.
    const std::vector<std::optional<Rgb>> pixels{red, std::nullopt, green, grey, red, std::nullopt};
    const IndexedPicture p = ToIndexed(3, 2, pixels, kSeeThrough);
    EXPECT_EQ(p.transparentIndex, 0);
    EXPECT_EQ(p.palette[0], kSeeThrough);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i]) {
            EXPECT_NE(p.pixels[i], p.transparentIndex) << i;
            EXPECT_EQ(p.palette[p.pixels[i]], *pixels[i]) << i;
        } else {
            EXPECT_EQ(p.pixels[i], p.transparentIndex) << i;
        }
    }
}

// 4,096 distinct colours on a smooth sheet must share 255 entries: about 16 to an entry, a
// patch of 4 × 4 colours 4 apart in red and green, whose mean lies within 6 of each of them.
// Median cut splits by count, so its boxes come out uneven, some twice as long as wide: allow
// 16 for the worst pixel and 7 on average. A wrong split or a pixel sent to another box than
// the nearest costs tens.
TEST(Palette, ManyColoursStayCloseAndOpaque) {
    std::vector<std::optional<Rgb>> pixels;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (x == y) {
                pixels.emplace_back();
            } else {
                pixels.push_back(Rgb{static_cast<std::uint8_t>(4 * x),
                                     static_cast<std::uint8_t>(4 * y),
                                     static_cast<std::uint8_t>(2 * (x + y))});
            }
        }
    }
    const IndexedPicture p = ToIndexed(64, 64, pixels, kSeeThrough);
    int worst = 0;
    double total = 0;
    int opaque = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (!pixels[i]) {
            EXPECT_EQ(p.pixels[i], p.transparentIndex) << i;
            continue;
        }
        ASSERT_NE(p.pixels[i], p.transparentIndex) << "an opaque pixel became see-through: " << i;
        const int error = ChannelError(p.palette[p.pixels[i]], *pixels[i]);
        worst = std::max(worst, error);
        total += error;
        ++opaque;
    }
    EXPECT_LE(worst, 16);
    EXPECT_LE(total / opaque, 7.0);
}

}  // namespace
}  // namespace rollwick::dice
