// SPDX-License-Identifier: MIT
#include "stats/face_estimates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "support/case_name.h"

namespace rollwick {
namespace {

using Tallies = std::array<std::int64_t, kFaceCount>;

/// The share of the level each face's simultaneous interval may miss by: 0.05 over six faces.
constexpr double kFaceLevel = (1.0 - kFaceEstimateConfidence) / kFaceCount;

/// z with P(|Z| > z) = kFaceLevel for a standard normal Z, found by halving on std::erfc: the
/// square of a standard normal is the chi-square with 1 degree of freedom, so z^2 is its
/// quantile at 1 - kFaceLevel, found here without Boost.
double TwoSidedNormalQuantile() {
    double below = 0.0;
    double above = 10.0;
    for (int step = 0; step < 200; ++step) {
        const double middle = (below + above) / 2.0;
        (std::erfc(middle / std::sqrt(2.0)) > kFaceLevel ? below : above) = middle;
    }
    return below;
}

/// Goodman's interval as its definition says, the chances p with n (share - p)^2 <= A p (1 - p),
/// each bound found by halving on the sign of the difference, where the code solves the
/// quadratic in closed form.
ShareInterval GoodmanByHalving(std::int64_t count, std::int64_t shown) {
    if (shown == 0) return {0.0, 1.0};  // A p (1 - p) >= 0 holds for every chance
    const double a = std::pow(TwoSidedNormalQuantile(), 2);
    const double n = static_cast<double>(shown);
    const double share = static_cast<double>(count) / n;
    auto outside = [&](double p) { return n * (share - p) * (share - p) > a * p * (1.0 - p); };
    auto edge = [&](double inside, double beyond) {
        for (int step = 0; step < 200; ++step) {
            const double middle = (inside + beyond) / 2.0;
            (outside(middle) ? beyond : inside) = middle;
        }
        return inside;
    };
    return {edge(share, 0.0), edge(share, 1.0)};
}

/// The Beta(a, b) distribution function at x, for whole a and b, as the chance that a binomial
/// of a + b - 1 trials at x has at least a successes: the binomial's terms summed by their ratio
/// outwards from its mode, over 60 standard deviations either side, and divided by their own
/// total, so that no special function of the code is used.
double BetaCdfByBinomialSum(std::int64_t a, std::int64_t b, double x) {
    const std::int64_t trials = a + b - 1;
    const double sd = std::sqrt(static_cast<double>(trials) * x * (1.0 - x)) + 1.0;
    const auto mode = static_cast<std::int64_t>(std::floor((trials + 1) * x));
    const std::int64_t first = std::max<std::int64_t>(0, mode - static_cast<std::int64_t>(60 * sd));
    const std::int64_t last =
        std::min<std::int64_t>(trials, mode + static_cast<std::int64_t>(60 * sd));
    const double odds = x / (1.0 - x);
    double total = 0.0;
    double atLeastA = 0.0;
    auto add = [&](std::int64_t k, double term) {
        total += term;
        if (k >= a) atLeastA += term;
    };
    // Each term relative to the mode's: t(k + 1) / t(k) = (trials - k) / (k + 1) * x / (1 - x).
    double term = 1.0;
    add(mode, term);
    for (std::int64_t k = mode; k < last; ++k) {
        term *= static_cast<double>(trials - k) / static_cast<double>(k + 1) * odds;
        add(k + 1, term);
    }
    term = 1.0;
    for (std::int64_t k = mode; k > first; --k) {
        term *= static_cast<double>(k) / static_cast<double>(trials - k + 1) / odds;
        add(k - 1, term);
    }
    return atLeastA / total;
}

struct TalliesCase {
    const char* name;
    Tallies tallies;
};

class FaceEstimatesOfTest : public ::testing::TestWithParam<TalliesCase> {};

TEST(FaceEstimateQuantile, IsTheSquareOfTheNormalQuantileOfTheTables) {
    // z at 1 - 0.05 / 12 is 2.6383 in the normal tables, so A is about 6.9604.
    EXPECT_NEAR(TwoSidedNormalQuantile(), 2.6383, 1e-4);
}

// The simultaneous intervals against their definition, solved by halving with a quantile found
// without Boost; a bound off by a rounding of the quantile, or solved from a wrong quadratic,
// is out by far more than the tolerance.
TEST_P(FaceEstimatesOfTest, SimultaneousIntervalsAreGoodmans) {
    const Tallies& tallies = GetParam().tallies;
    const std::int64_t shown = std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0});
    const std::array<FaceEstimate, kFaceCount> estimates = FaceEstimatesOf(tallies);
    for (int k = 0; k < kFaceCount; ++k) {
        const ShareInterval reference = GoodmanByHalving(tallies[k], shown);
        const ShareInterval& interval = estimates[k].simultaneous;
        EXPECT_NEAR(interval.low, reference.low, 1e-12 + 1e-9 * reference.low) << "face " << k + 1;
        EXPECT_NEAR(interval.high, reference.high, 1e-12) << "face " << k + 1;
        EXPECT_LE(0.0, interval.low) << "face " << k + 1;
        EXPECT_LE(interval.high, 1.0) << "face " << k + 1;
        if (tallies[k] == 0) {
            EXPECT_EQ(interval.low, 0.0) << "face " << k + 1 << " never shown";
        }
    }
}

// The posterior under the flat prior: its mean as the ratio of pseudo-counts, and each bound
// where the Beta distribution function, summed by hand, leaves 2.5% beyond it.
TEST_P(FaceEstimatesOfTest, PosteriorIsTheFlatPriorsBeta) {
    const Tallies& tallies = GetParam().tallies;
    const std::int64_t shown = std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0});
    const std::array<FaceEstimate, kFaceCount> estimates = FaceEstimatesOf(tallies);
    for (int k = 0; k < kFaceCount; ++k) {
        const std::int64_t a = tallies[k] + 1;
        const std::int64_t b = shown - tallies[k] + 5;
        const FaceEstimate& estimate = estimates[k];
        EXPECT_DOUBLE_EQ(estimate.posteriorMean,
                         static_cast<double>(a) / static_cast<double>(a + b))
            << "face " << k + 1;
        EXPECT_NEAR(BetaCdfByBinomialSum(a, b, estimate.posterior.low), 0.025, 1e-9)
            << "face " << k + 1;
        EXPECT_NEAR(BetaCdfByBinomialSum(a, b, estimate.posterior.high), 0.975, 1e-9)
            << "face " << k + 1;
        EXPECT_LT(estimate.posterior.low, estimate.posteriorMean) << "face " << k + 1;
        EXPECT_LT(estimate.posteriorMean, estimate.posterior.high) << "face " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tallies, FaceEstimatesOfTest,
    ::testing::Values(TalliesCase{"NothingShown", {0, 0, 0, 0, 0, 0}},
                      TalliesCase{"OneFaceShownOnce", {0, 0, 1, 0, 0, 0}},
                      TalliesCase{"SixtyEvenly", {10, 10, 10, 10, 10, 10}},
                      TalliesCase{"TwoDiceThrownEightyTimes", {50, 20, 25, 15, 20, 30}},
                      TalliesCase{"OnlyTheSixOfSixHundred", {0, 0, 0, 0, 0, 600}},
                      TalliesCase{"LoadedThreeToTwoToOne", {203, 61, 70, 64, 72, 130}},
                      TalliesCase{"AMillionWithOneFaceRare",
                                  {3, 250'000, 250'000, 200'000, 150'000, 149'997}}),
    testing::CaseName());

// With nothing shown nothing is known: every chance may be anything, and the posterior is the
// prior, Beta(1, 5), whose distribution function 1 - (1 - x)^5 puts its bounds in closed form.
TEST(FaceEstimatesOf, NothingShownGivesTheWholeRangeAndThePrior) {
    for (const FaceEstimate& estimate : FaceEstimatesOf({})) {
        EXPECT_EQ(estimate.simultaneous, (ShareInterval{0.0, 1.0}));
        EXPECT_DOUBLE_EQ(estimate.posteriorMean, 1.0 / 6);
        EXPECT_NEAR(estimate.posterior.low, 1.0 - std::pow(0.975, 0.2), 1e-14);
        EXPECT_NEAR(estimate.posterior.high, 1.0 - std::pow(0.025, 0.2), 1e-14);
    }
}

// Counts a long run reaches, where Boost's Beta quantile can run out of iterations: the
// estimates still come, the simultaneous bounds as their definition puts them, and the
// posterior's bounds where the normal law puts them, as a Beta of such parameters all but is.
TEST(FaceEstimatesOf, HoldForTheTalliesOfALongRun) {
    const Tallies tallies = {300'000'000'000, 100'000'000'000, 100'000'000'000,
                             100'000'000'000, 100'000'000'001, 200'000'000'000};
    const std::int64_t shown = std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0});
    const std::array<FaceEstimate, kFaceCount> estimates = FaceEstimatesOf(tallies);
    for (int k = 0; k < kFaceCount; ++k) {
        const ShareInterval reference = GoodmanByHalving(tallies[k], shown);
        EXPECT_NEAR(estimates[k].simultaneous.low, reference.low, 1e-12) << "face " << k + 1;
        EXPECT_NEAR(estimates[k].simultaneous.high, reference.high, 1e-12) << "face " << k + 1;
        const double a = static_cast<double>(tallies[k] + 1);
        const double b = static_cast<double>(shown - tallies[k] + 5);
        const double sd = std::sqrt(a * b / ((a + b) * (a + b) * (a + b + 1.0)));
        const double mean = a / (a + b);
        const double z = 1.959963984540054;  // the normal's quantile at 0.975
        EXPECT_NEAR(estimates[k].posterior.low, mean - z * sd, 0.01 * sd) << "face " << k + 1;
        EXPECT_NEAR(estimates[k].posterior.high, mean + z * sd, 0.01 * sd) << "face " << k + 1;
    }
}

/// The die loaded 3:1:1:1:1:2, its chances.
constexpr std::array<double, kFaceCount> kLoaded = {3.0 / 9, 1.0 / 9, 1.0 / 9,
                                                    1.0 / 9, 1.0 / 9, 2.0 / 9};

/// The faces of `throws` throws of the loaded die, drawn from `bits`.
Tallies ThrownLoaded(std::mt19937_64& bits, int throws) {
    Tallies tallies{};
    for (int t = 0; t < throws; ++t) {
        const double u = static_cast<double>(bits() >> 11) * 0x1p-53;
        double below = 0.0;
        int face = 0;
        while (face < kFaceCount - 1 && u >= below + kLoaded[face]) below += kLoaded[face++];
        ++tallies[face];
    }
    return tallies;
}

// Goodman's intervals aim at 95% for all six chances at once, but they rest on the normal law
// of each count: each face's interval is Wilson's score interval at the quantile A, which covers
// a little less than its own share (1 - 0.05 / 6) of a binomial here: summed exactly over the
// binomial of 600 throws, a face of chance 1/9 falls outside its interval 0.945% of the time,
// not 0.833%. For this die at 600 throws the
// six together hold about 94.9% (a million experiments), a shade under their aim, so the share of
// 2,000 experiments (a standard error of 0.49%) is held between 94% and 96%: the method's own
// figure lies within two standard errors of either end, while intervals a tenth too narrow (about
// 89.6%) or split the level among twelve rather than six (about 97.1%) fall outside. The seed is
// fixed, so the share repeats: 94.65% under the code as written.
TEST(FaceEstimatesOf, AllSixChancesLieInsideTheirIntervalsInAbout95PercentOfExperiments) {
    constexpr int kExperiments = 2'000;
    constexpr int kThrows = 600;
    std::mt19937_64 bits(20'270'102);
    int allInside = 0;
    for (int experiment = 0; experiment < kExperiments; ++experiment) {
        const std::array<FaceEstimate, kFaceCount> estimates =
            FaceEstimatesOf(ThrownLoaded(bits, kThrows));
        bool inside = true;
        for (int k = 0; k < kFaceCount; ++k) {
            inside = inside && Within(estimates[k].simultaneous, kLoaded[k]);
        }
        allInside += inside ? 1 : 0;
    }
    const double share = static_cast<double>(allInside) / kExperiments;
    RecordProperty("share_all_inside", std::to_string(share));
    EXPECT_GE(share, 0.94) << allInside << " of " << kExperiments << " experiments";
    EXPECT_LE(share, 0.96) << allInside << " of " << kExperiments << " experiments";
}

}  // namespace
}  // namespace rollwick
