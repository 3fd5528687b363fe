// SPDX-License-Identifier: MIT
// What the levels and the power promise, over a thousand experiments each: of fair dice thrown
// ten thousand times, and of loaded dice thrown as often as the test needs to tell them from
// fair ones. Too long for valgrind's run of the model's tests, so an executable of its own.
#include <gtest/gtest.h>

#include <cstdio>

#include "sim/experiments.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/share_interval.h"
#include "stats/throws_needed.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

/// The interval a share of 1,000 experiments falls outside by chance once in a thousand runs.
constexpr double kCheckConfidence = 0.999;

ExperimentShares SharesOfRun(const ExperimentPlan& plan) {
    return SharesOf(testing::OutcomesOfRun(plan, 0));
}

TEST(ExperimentPromise, FairDiceAreRejectedOneTimeInTwentyAtTheEndButFarMoreWhenPeeking) {
    DiceInForce fair{{}, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 2};
    fair.probs.fill(1.0 / kFaceCount);
    const ExperimentShares shares = SharesOfRun({fair, fair, 10'000, 1'000, 424'242});
    const double k = static_cast<double>(shares.experiments);
    std::printf(
        "Of %lld experiments of fair dice: %lld rejected at the end, %lld when peeking, "
        "%lld by the evidence\n",
        static_cast<long long>(shares.experiments), static_cast<long long>(shares.atEnd),
        static_cast<long long>(shares.whenPeeking), static_cast<long long>(shares.byEvidence));

    // At the end the test holds its level: the count lies within the binomial 99.9% range of a
    // 5% chance, that is the 5% lies within the share's 99.9% interval.
    EXPECT_TRUE(Within(ShareIntervalOf(shares.atEnd, shares.experiments, kCheckConfidence), 0.05))
        << shares.atEnd << " of 1,000 rejected at the end";
    // Peeking at some 560 looks rejects fair dice far more often: well above the 99.9% range
    // of 5%, whose top lies near 7.5%; a quarter is still far below what it gives. Yet some
    // runs never stray past the test's line: about two in three reject (674 of these 1,000,
    // with a spread of 15). Nine in ten or more is what a line taken from the lower tail gives,
    // where nearly every look rejects.
    EXPECT_GT(static_cast<double>(shares.whenPeeking) / k, 0.25)
        << shares.whenPeeking << " of 1,000 rejected when peeking";
    EXPECT_LT(static_cast<double>(shares.whenPeeking) / k, 0.9)
        << shares.whenPeeking << " of 1,000 rejected when peeking";
    // Ville's inequality bounds the evidence's rejections at 5% however often it is looked at:
    // at most 5% within the share's 99.9% interval. The bound is not reached, but the largest
    // evidence of a run still passes 20 to 1 in some 3% of fair runs (36 of these); fewer than
    // one in a hundred is what a verdict read at the last look alone gives, or a line at
    // 1,000 to 1 (ln 20 read on the log10 scale): none or one of 1,000.
    EXPECT_LE(ShareIntervalOf(shares.byEvidence, shares.experiments, kCheckConfidence).low, 0.05)
        << shares.byEvidence << " of 1,000 rejected by the evidence";
    EXPECT_GE(static_cast<double>(shares.byEvidence) / k, 0.01)
        << shares.byEvidence << " of 1,000 rejected by the evidence";
}

// The power shown beside the share at the end is the chance that one experiment rejects, so
// the count of 1,000 lies within its binomial 99.9% range. For these dice the usual noncentral
// law promises 81.8% at their 140 throws, where 20,000 experiments reject 77.1%: a count drawn
// around that falls below the range around 81.8% more often than not.
TEST(ExperimentPromise, LoadedDiceAreRejectedAsOftenAsThePowerAtTheThrowsNeeded) {
    const DiceInForce loaded = DiceOf({2, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 2);
    const DiceInForce fair = FairDiceOf(loaded);
    const SumTable<double> thrown = ExactDistributionOf(loaded).probability;
    const SumTable<double> tested = ExactDistributionOf(fair).probability;
    const std::optional<std::int64_t> needed = ThrowsNeededOf(thrown, tested);
    ASSERT_TRUE(needed.has_value());
    const double power = PowerOf(thrown, tested, *needed);

    const ExperimentShares shares = SharesOfRun({loaded, fair, *needed, 1'000, 20'261'225});
    EXPECT_TRUE(Within(ShareIntervalOf(shares.atEnd, shares.experiments, kCheckConfidence), power))
        << shares.atEnd << " of 1,000 experiments of " << *needed << " throws rejected, against "
        << "a power of " << power;
}

}  // namespace
}  // namespace rollwick
