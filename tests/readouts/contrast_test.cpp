// SPDX-License-Identifier: MIT
// The contrast of two colours as WCAG 2 measures it, checked against the figures the guidelines
// and their well-known worked examples give.
#include "readouts/contrast.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace rollwick {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

struct LuminanceCase {
    const char* name;
    Rgb colour;
    double luminance;
};

class Luminance : public ::testing::TestWithParam<LuminanceCase> {};

// The primaries weigh as the guidelines weigh them; a grey below the knee is linear there.
TEST_P(Luminance, WeighsEachChannelAsTheGuidelinesDo) {
    EXPECT_NEAR(RelativeLuminance(GetParam().colour), GetParam().luminance, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Luminance,
    ::testing::Values(LuminanceCase{"Black", kBlack, 0.0}, LuminanceCase{"White", kWhite, 1.0},
                      LuminanceCase{"Red", {255, 0, 0}, 0.2126},
                      LuminanceCase{"Green", {0, 255, 0}, 0.7152},
                      LuminanceCase{"Blue", {0, 0, 255}, 0.0722},
                      LuminanceCase{"DarkestGreyBelowTheKnee", {10, 10, 10}, 10 / 255.0 / 12.92},
                      LuminanceCase{"MiddleGrey", {128, 128, 128}, 0.2158605}),
    testing::CaseName{});

struct RatioCase {
    const char* name;
    Rgb one;
    Rgb other;
    double ratio;
};

class Ratio : public ::testing::TestWithParam<RatioCase> {};

// The figures the tools built on the guidelines print to two places, whichever colour is first.
TEST_P(Ratio, MatchesTheGuidelinesFiguresInEitherOrder) {
    const RatioCase& row = GetParam();
    EXPECT_NEAR(ContrastRatio(row.one, row.other), row.ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(row.one, row.other), ContrastRatio(row.other, row.one));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Ratio,
    ::testing::Values(RatioCase{"BlackOnWhite", kBlack, kWhite, 21.0},
                      RatioCase{"SameColour", {200, 0, 120}, {200, 0, 120}, 1.0},
                      // The lightest grey that still reads as text at the guidelines' lower level.
                      RatioCase{"GreyAtFourAndAHalf", {118, 118, 118}, kWhite, 4.54},
                      RatioCase{"MiddleGreyOnWhite", {128, 128, 128}, kWhite, 3.95},
                      RatioCase{"RedOnWhite", {255, 0, 0}, kWhite, 4.00},
                      RatioCase{"BlueOnBlack", {0, 0, 255}, kBlack, 2.44}),
    testing::CaseName{});

TEST(Blended, MixesEachChannelByTheOpacityAndRounds) {
    EXPECT_EQ(Blended(kWhite, 0.5, kBlack), (Rgb{128, 128, 128}));
    EXPECT_EQ(Blended({255, 0, 255}, 0.0, {1, 2, 3}), (Rgb{1, 2, 3}));
    EXPECT_EQ(Blended({255, 0, 255}, 1.0, {1, 2, 3}), (Rgb{255, 0, 255}));
    EXPECT_EQ(Blended({220, 0, 120}, 0.25, kWhite), (Rgb{246, 191, 221}));
}

}  // namespace
}  // namespace rollwick
