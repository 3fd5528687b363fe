// SPDX-License-Identifier: MIT
#include "stats/share_interval.h"

#include <gtest/gtest.h>

#include "stats/goodness_of_fit.h"

namespace rollwick {
namespace {

// Checks exact binomial confidence bounds for a share at 95% against fixed values, then checks
// that the chi-square critical value and the p-value undo each other.
struct IntervalCase {
    const char* name;
    std::int64_t successes;
    std::int64_t trials;
    double low;
    double high;
};

// GoogleTest builds each test's name from this, so every case name must be unique and hold only
// letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<IntervalCase>& info) {
    return info.param.name;
}

class ShareIntervalOfTest : public testing::TestWithParam<IntervalCase> {};

// The Clopper-Pearson bounds from the beta quantiles B(0.025; k, n - k + 1) and
// B(0.975; k + 1, n - k), worked out apart from Boost.
TEST_P(ShareIntervalOfTest, GivesTheExactBounds) {
    const IntervalCase& c = GetParam();
    const ShareInterval interval = ShareIntervalOf(c.successes, c.trials, 0.95);
    EXPECT_NEAR(interval.low, c.low, 5e-4);
    EXPECT_NEAR(interval.high, c.high, 5e-4);
}

// With no successes the low bound is 0 and the high one solves (1 - p)^n = 0.025: for ten trials 1
// - 0.025^(1/10) = 0.3085, for one 0.975. All of ten mirrors this.
INSTANTIATE_TEST_SUITE_P(Shares, ShareIntervalOfTest,
                         testing::Values(IntervalCase{"EightHundredTwelveOfAThousand", 812, 1000,
                                                      0.786, 0.8362},
                                         IntervalCase{"NoneOfTen", 0, 10, 0.0, 0.3085},
                                         IntervalCase{"AllOfTen", 10, 10, 0.6915, 1.0},
                                         IntervalCase{"NoneOfOne", 0, 1, 0.0, 0.975}),
                         CaseName);

TEST(ChiSquareCriticalValue, IsWhereThePValueReachesTheLevel) {
    for (int degrees : {1, 8, 40}) {
        const double critical = ChiSquareCriticalValue(degrees, 0.05);
        EXPECT_NEAR(ChiSquarePValue(critical, degrees), 0.05, 1e-12) << degrees;
    }
    // The round trip alone would miss an error shared by both functions; this pins the scale with
    // the square of the normal's two-sided 5% point, 1.959964^2.
    EXPECT_NEAR(ChiSquareCriticalValue(1, 0.05), 3.841459, 1e-6);
}

}  // namespace
}  // namespace rollwick
