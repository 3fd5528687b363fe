// SPDX-License-Identifier: MIT
#include "stats/multinomial_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using Counts = std::vector<std::int64_t>;

/// The chances of the sums of `count` dice of `weights`, standard labels.
std::vector<double> SumChancesOf(const std::array<std::int16_t, kFaceCount>& weights, int count) {
    const SumTable<double> probability =
        ExactDistributionOf(DiceOf(weights, kStandardLabels, count)).probability;
    return {probability.begin(), probability.end()};
}

struct TotalCase {
    const char* name;
    std::vector<double> chances;
    std::int64_t throws;
};

class AddsEveryThrow : public ::testing::TestWithParam<TotalCase> {};

// Every throw lands on an outcome with a chance, none on one without, and the counts already
// there are added to, not replaced.
TEST_P(AddsEveryThrow, ToTheOutcomesWithAChance) {
    const TotalCase& c = GetParam();
    const MultinomialDraw draw(c.chances);
    std::mt19937_64 generator(20'270'102);
    Counts counts(c.chances.size(), 3);
    draw.addTo(counts, c.throws, generator);
    std::int64_t total = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        total += counts[k] - 3;
        if (c.chances[k] == 0.0) {
            EXPECT_EQ(counts[k], 3) << "outcome " << k << " has no chance";
        }
        EXPECT_GE(counts[k], 3) << "outcome " << k;
    }
    EXPECT_EQ(total, c.throws);
}

INSTANTIATE_TEST_SUITE_P(
    MultinomialDraw, AddsEveryThrow,
    ::testing::Values(TotalCase{"NoThrows", {0.0, 0.5, 0.5}, 0},
                      TotalCase{"OneCertainOutcome", {0.0, 1.0, 0.0}, 1'000},
                      TotalCase{"OneThrowOfTwoDice", SumChancesOf({1, 1, 1, 1, 1, 1}, 2), 1},
                      TotalCase{"OutcomesWithoutAChanceBetween", {0.5, 0.0, 0.25, 0.0, 0.25}, 99},
                      TotalCase{"ABillionThrowsOfTenLoadedDice",
                                SumChancesOf({11, 10, 10, 10, 10, 10}, 10), 1'000'000'000}),
    testing::CaseName());

TEST(MultinomialDraw, GivesTheSameCountsForTheSameGenerator) {
    const MultinomialDraw draw(SumChancesOf({2, 1, 1, 1, 1, 1}, 2));
    std::mt19937_64 first(7);
    std::mt19937_64 second(7);
    Counts one(13);
    Counts other(13);
    draw.addTo(one, 10'000, first);
    draw.addTo(other, 10'000, second);
    EXPECT_EQ(one, other);
}

struct WaysCase {
    const char* name;
    std::array<double, 3> chances;
    std::int64_t throws;
    int draws;
    std::uint64_t seed;
    int leastCells;  ///< the cells of Pearson's test, at least, once the ways are pooled
};

class FallsTheWaysTheMultinomialLawGives : public ::testing::TestWithParam<WaysCase> {};

// n throws of three outcomes fall in (n + 1)(n + 2) / 2 ways, each with its multinomial chance
// n! / (a! b! c!) p^a q^b r^c. The draws fit those chances: Pearson's test over the ways, those
// expecting fewer than five pooled, rejects at 0.1%, which a right sampler does once in a
// thousand seeds. A sampler that drew each outcome's count apart, or spent the throws in the
// wrong order, is far outside. Three and twelve throws fall one by one through the alias table;
// 23 take a binomial for the first outcome and fall one by one over the other two, where a
// tail's table that kept the chances of the whole chain, or a binomial drawn from the wrong
// throws left, is far outside; 60 take binomials alone.
TEST_P(FallsTheWaysTheMultinomialLawGives, OverTheFirstOutcomeAndTheRest) {
    const WaysCase& c = GetParam();
    const std::int64_t n = c.throws;
    const MultinomialDraw draw(c.chances);
    std::mt19937_64 generator(c.seed);
    std::map<std::pair<std::int64_t, std::int64_t>, int> ways;
    for (int i = 0; i < c.draws; ++i) {
        Counts counts(3);
        draw.addTo(counts, n, generator);
        ++ways[{counts[0], counts[1]}];
    }
    double chiSquare = 0.0;
    int cells = 0;
    double pooledExpected = 0.0;
    int pooledSeen = 0;
    for (std::int64_t a = 0; a <= n; ++a) {
        for (std::int64_t b = 0; a + b <= n; ++b) {
            const std::int64_t rest = n - a - b;
            const double logChance = std::lgamma(n + 1.0) - std::lgamma(a + 1.0) -
                                     std::lgamma(b + 1.0) - std::lgamma(rest + 1.0) +
                                     a * std::log(c.chances[0]) + b * std::log(c.chances[1]) +
                                     rest * std::log(c.chances[2]);
            const double expected = c.draws * std::exp(logChance);
            const auto seen = ways.find({a, b});
            const int count = seen == ways.end() ? 0 : seen->second;
            if (expected < 5.0) {
                pooledExpected += expected;
                pooledSeen += count;
                continue;
            }
            chiSquare += (count - expected) * (count - expected) / expected;
            ++cells;
        }
    }
    if (pooledExpected > 0.0) {
        chiSquare += (pooledSeen - pooledExpected) * (pooledSeen - pooledExpected) / pooledExpected;
        ++cells;
    }
    ASSERT_GE(cells, c.leastCells);
    EXPECT_LT(chiSquare, ChiSquareCriticalValue(cells - 1, 0.001)) << cells << " cells";
}

INSTANTIATE_TEST_SUITE_P(
    MultinomialDraw, FallsTheWaysTheMultinomialLawGives,
    ::testing::Values(WaysCase{"ThreeThrows", {0.6, 0.3, 0.1}, 3, 30'000, 424'242, 10},
                      WaysCase{"OneByOne", {0.5, 0.3, 0.2}, 12, 200'000, 20'270'102, 10},
                      WaysCase{
                          "ABinomialAndThenOneByOne", {0.5, 0.3, 0.2}, 23, 200'000, 20'270'102, 10},
                      WaysCase{"BinomialsAlone", {0.5, 0.3, 0.2}, 60, 200'000, 20'270'102, 10}),
    testing::CaseName());

struct MomentsCase {
    const char* name;
    std::int64_t throws;
};

class HasTheMultinomialMoments : public ::testing::TestWithParam<MomentsCase> {};

// Over 10,000 draws of the sums of two loaded dice, each sum's count has the mean n p and the
// variance n p (1 - p) of its binomial, and the two likeliest sums the covariance -n p q that
// binds the counts to their total. The bounds are at least four standard errors wide (the mean's
// error is sqrt(n p (1 - p) / 10,000), the variance's about 1.4% of it, the covariance's about
// 5%), so a right sampler passes them on nearly every seed; a count drawn without regard to the
// others has no covariance at all. Twenty throws fall one by one through the alias table, a
// million take Boost's BTRD for every sum.
TEST_P(HasTheMultinomialMoments, ForEverySum) {
    const std::int64_t n = GetParam().throws;
    const std::vector<double> chances = SumChancesOf({2, 1, 1, 1, 1, 1}, 2);
    const MultinomialDraw draw(chances);
    std::mt19937_64 generator(20'261'222);
    constexpr int kDraws = 10'000;
    const std::size_t outcomes = chances.size();
    std::vector<double> sum(outcomes), squares(outcomes);
    double products = 0.0;  // of the counts of the sums 6 and 7, the likeliest two
    for (int i = 0; i < kDraws; ++i) {
        Counts counts(outcomes);
        draw.addTo(counts, n, generator);
        for (std::size_t s = 0; s < outcomes; ++s) {
            sum[s] += static_cast<double>(counts[s]);
            squares[s] += static_cast<double>(counts[s]) * static_cast<double>(counts[s]);
        }
        products += static_cast<double>(counts[6]) * static_cast<double>(counts[7]);
    }
    const auto throws = static_cast<double>(n);
    for (std::size_t s = 2; s <= 12; ++s) {
        const double p = chances[s];
        const double mean = sum[s] / kDraws;
        const double variance = squares[s] / kDraws - mean * mean;
        const double binomialVariance = throws * p * (1 - p);
        EXPECT_NEAR(mean, throws * p, 4.5 * std::sqrt(binomialVariance / kDraws)) << "sum " << s;
        EXPECT_NEAR(variance / binomialVariance, 1.0, 0.08) << "sum " << s;
    }
    const double covariance = products / kDraws - (sum[6] / kDraws) * (sum[7] / kDraws);
    EXPECT_NEAR(covariance / (-throws * chances[6] * chances[7]), 1.0, 0.2);
}

INSTANTIATE_TEST_SUITE_P(MultinomialDraw, HasTheMultinomialMoments,
                         ::testing::Values(MomentsCase{"TwentyThrows", 20},
                                           MomentsCase{"AMillionThrows", 1'000'000}),
                         testing::CaseName());

}  // namespace
}  // namespace rollwick
