// SPDX-License-Identifier: MIT
#include "stats/evidence_rise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/multinomial_draw.h"
#include "support/case_name.h"
#include "support/dice_of.h"

namespace rollwick {
namespace {

using testing::Faces;

constexpr Faces kFair{1, 1, 1, 1, 1, 1};

struct RiseCase {
    const char* name;
    Faces thrown;  ///< the weights thrown; the evidence is against fair dice
    int dice;
    std::int64_t throws;
    /// The most the bound may lie above the true rise at a look from 10,000 throws on, on
    /// average (log10): some twice what a look 1% after the last gives up for the dice tested
    /// against, (sums - 1) / 200 / ln 10; infinity where the dice are loaded, whose evidence rises
    /// from look to look and is read at every one whatever the bound.
    double meanSlack;
};

class EvidenceRiseBound : public ::testing::TestWithParam<RiseCase> {};

// Along runs of the case's dice, looked at every throw to 100 and then 1% further each time,
// the bound is never below the rise of the evidence that EvidenceAgainst reads at the two looks,
// but for the rounding of the two readings;
// and for dice tested against themselves it lies close above it, close enough that the evidence
// of a long run needs reading at only a few looks.
TEST_P(EvidenceRiseBound, HoldsAtEveryLookAndIsCloseForTheDiceTestedAgainst) {
    const RiseCase& c = GetParam();
    const SumTable<double> thrown =
        ExactDistributionOf(DiceOf(c.thrown, kStandardLabels, c.dice)).probability;
    const SumTable<double> tested =
        ExactDistributionOf(DiceOf(kFair, kStandardLabels, c.dice)).probability;
    const MultinomialDraw draw(thrown);
    const EvidenceAgainst evidence(tested);
    const EvidenceRise rise(tested);
    double slack = 0.0;
    int longLooks = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        std::mt19937_64 generator(seed);
        SumTable<std::int64_t> counts{};
        double before = evidence.log10Of(counts);
        for (std::int64_t n = 0; n < c.throws;) {
            const std::int64_t next = std::min(c.throws, std::max(n + 1, n + n / 100));
            SumTable<std::int64_t> added{};
            draw.addTo(added, next - n, generator);
            const double bound = rise.log10AtMost(counts, added);
            for (int s = 1; s <= kMaxSum; ++s) counts[s] += added[s];
            const double after = evidence.log10Of(counts);
            ASSERT_GE(bound + EvidenceReadingError(next), after - before)
                << next << " throws, seed " << seed;
            if (n >= 10'000) {
                slack += bound - (after - before);
                ++longLooks;
            }
            before = after;
            n = next;
        }
    }
    ASSERT_GT(longLooks, 0);
    EXPECT_LT(slack / longLooks, c.meanSlack);
}

constexpr double kLoaded = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    EvidenceRise, EvidenceRiseBound,
    ::testing::Values(RiseCase{"TwoFairDice", kFair, 2, 300'000, 0.05},
                      RiseCase{"TenFairDice", kFair, 10, 1'000'000, 0.2},
                      RiseCase{
                          "TenDiceSlightlyLoaded", {11, 10, 10, 10, 10, 10}, 10, 300'000, kLoaded},
                      RiseCase{"TwoDiceHeavilyLoaded", {10, 1, 1, 1, 1, 1}, 2, 100'000, kLoaded},
                      RiseCase{"OneDieLoaded", {1, 1, 1, 1, 1, 3}, 1, 100'000, kLoaded}),
    testing::CaseName());

// Nothing added cannot raise the evidence; one throw of a sum the dice tested against cannot
// throw makes it infinite, and the bound says so.
TEST(EvidenceRise, IsNothingForNothingAddedAndInfiniteForAnImpossibleSum) {
    const SumTable<double> tested =
        ExactDistributionOf(DiceOf(kFair, kStandardLabels, 2)).probability;
    const EvidenceRise rise(tested);
    SumTable<std::int64_t> before{};
    before[7] = 40;
    before[2] = 3;
    EXPECT_EQ(rise.log10AtMost(before, SumTable<std::int64_t>{}), 0.0);
    SumTable<std::int64_t> impossible{};
    impossible[7] = 5;
    impossible[13] = 1;
    EXPECT_EQ(rise.log10AtMost(before, impossible), std::numeric_limits<double>::infinity());
}

// A sum of small chance thrown again and again is where the tangent of the bound is furthest
// from the logarithm, and where the evidence rises most steeply: ten sixes, over and over.
TEST(EvidenceRise, HoldsForASumOfSmallChanceThrownOverAndOver) {
    const SumTable<double> tested =
        ExactDistributionOf(DiceOf(kFair, kStandardLabels, 10)).probability;
    const EvidenceAgainst evidence(tested);
    const EvidenceRise rise(tested);
    SumTable<std::int64_t> counts{};
    counts[35] = 1'000;
    counts[60] = 1;  // from the second on, each throw of it raises the evidence
    double before = evidence.log10Of(counts);
    for (std::int64_t step : {1, 2, 5, 50, 500}) {
        SumTable<std::int64_t> added{};
        added[60] = step;
        const double bound = rise.log10AtMost(counts, added);
        counts[60] += step;
        const double after = evidence.log10Of(counts);
        EXPECT_GE(bound + EvidenceReadingError(counts[35] + counts[60]), after - before)
            << step << " more";
        EXPECT_GT(after, before) << step << " more";
        before = after;
    }
}

}  // namespace
}  // namespace rollwick
