// SPDX-License-Identifier: MIT
#include "stats/exact_power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// The chi-square critical values at 5% of one degree of freedom (1.96^2), of two (2 ln 20)
/// and of five.
constexpr double kOneDegreeCritical = 3.841458820694124;
constexpr double kTwoDegreesCritical = 5.991464547107979;
constexpr double kFiveDegreesCritical = 11.070497693516351;

struct SmallCase {
    const char* name;
    CellChances chances;
    int outcomes;
    double power;  ///< worked out by hand below
};

class ExactPowerByHand : public ::testing::TestWithParam<SmallCase> {};

// Two cells of even tested chances and four outcomes: k in the first gives a chi-square of
// (k - 2)^2 / 2 * 2 = (k - 2)^2, which exceeds 3.84 only for k = 0 or 4. So the power is
// P(0) + P(4) = (1 - p)^4 + p^4: 2/16 for p = 1/2, 0.2^4 + 0.8^4 = 0.4112 for p = 0.8. Over
// three cells of even chances and three outcomes, the chi-square is sum(n^2) - 3: 6 for
// (3, 0, 0), 2 for (2, 1, 0) and 0 for (1, 1, 1); above the 5.99 of two degrees only the
// first, of chance p^3 for each cell: 3/27 for even thrown chances, 0.5^3 + 2 * 0.25^3 with the
// first cell at one half.
TEST_P(ExactPowerByHand, SumsEveryWayTheOutcomesCanFall) {
    const SmallCase& c = GetParam();
    const double critical = c.chances.thrown.size() == 2 ? kOneDegreeCritical : kTwoDegreesCritical;
    const std::optional<double> power = ExactPowerOf(c.chances, c.outcomes, critical);
    ASSERT_TRUE(power.has_value());
    EXPECT_NEAR(*power, c.power, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    ExactPower, ExactPowerByHand,
    ::testing::Values(SmallCase{"TwoEvenCells", {{0.5, 0.5}, {0.5, 0.5}}, 4, 2.0 / 16},
                      SmallCase{"TwoCellsOneHeavier", {{0.8, 0.2}, {0.5, 0.5}}, 4, 0.4112},
                      SmallCase{"ThreeEvenCells",
                                {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                                3,
                                3.0 / 27},
                      SmallCase{"ThreeCellsOneHeavier",
                                {{0.5, 0.25, 0.25}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                                3,
                                0.125 + 2 * 0.015625}),
    CaseName());

// Six cells take C(n + 5, 5) compositions of n outcomes: 15,504 for 15, summed; 20,349 for 16,
// more than the most summed, so left to the fitted law.
TEST(ExactPower, SumsOnlyWhatIsAffordable) {
    const CellChances die{std::vector<double>(6, 1.0 / 6), std::vector<double>(6, 1.0 / 6)};
    EXPECT_TRUE(ExactPowerOf(die, 15, kFiveDegreesCritical).has_value());
    EXPECT_FALSE(ExactPowerOf(die, 16, kFiveDegreesCritical).has_value());
}

// Many outcomes over two cells, most of whose binomial counts are passed over as too unlikely
// to matter: the sum is the two binomial tails beyond the counts whose chi-square reaches the
// critical value, found here by walking every count.
TEST(ExactPower, OverTwoCellsIsTheBinomialTails) {
    constexpr int kOutcomes = 5'000;
    const CellChances cells{{0.52, 0.48}, {0.5, 0.5}};
    double tails = 0.0;
    for (int k = 0; k <= kOutcomes; ++k) {
        const double off = k - kOutcomes / 2.0;
        if (4.0 * off * off / kOutcomes <= kOneDegreeCritical) continue;
        tails += std::exp(std::lgamma(kOutcomes + 1.0) - std::lgamma(k + 1.0) -
                          std::lgamma(kOutcomes - k + 1.0) + k * std::log(0.52) +
                          (kOutcomes - k) * std::log(0.48));
    }
    const std::optional<double> power = ExactPowerOf(cells, kOutcomes, kOneDegreeCritical);
    ASSERT_TRUE(power.has_value());
    EXPECT_NEAR(*power, tails, 1e-9);
}

}  // namespace
}  // namespace rollwick
