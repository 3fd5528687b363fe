// SPDX-License-Identifier: MIT
// What the evidence finds over a thousand seeded experiments of the runner, looked at at the
// checkpoints of the record: slight and heavy loads as often as its prior sizes were chosen
// for, and fair dice no more often than its level allows. Each share is held, too, to the share
// of runs the test draws itself, sum by sum from the exact distribution, so that a verdict
// taken from the wrong look or against the wrong line shows whatever the dice. Too long for
// valgrind's run of the model's tests, so an executable of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "sim/experiments.h"
#include "sim/running_record.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/share_interval.h"
#include "support/case_name.h"
#include "support/dice_of.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Faces;

constexpr std::int64_t kExperiments = 1'000;
/// The runs the test draws itself: four times the runner's, so that its share is the surer.
constexpr int kReferenceRuns = 4'000;
/// The normal quantile two shares of the same chance stray apart by, at most, all but one time
/// in a thousand.
constexpr double kTwoSidedZ999 = 3.2905;
constexpr double kCheckConfidence = 0.999;

struct TargetCase {
    const char* name;
    Faces weights;
    Faces labels;
    int dice;
    std::int64_t throws;
    double leastShare;  ///< for loaded dice: the share the evidence must reject at least
};

/// The share of `runs` runs of `throws` throws of sums falling as `thrown` whose evidence
/// against `tested` reaches 20 to 1 at one of the runner's looks: every count up to a hundred,
/// then each checkpoint of the record, and the last throw.
double ReferenceShare(const SumTable<double>& thrown, const SumTable<double>& tested,
                      std::int64_t throws, int runs, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::discrete_distribution<int> sums(thrown.begin(), thrown.end());
    const EvidenceAgainst against(tested);
    int rejected = 0;
    for (int run = 0; run < runs; ++run) {
        RunningEvidence evidence(against);
        SumTable<std::int64_t> counts{};
        double largest = -INFINITY;
        for (std::int64_t n = 1, look = 1; n <= throws; ++n) {
            const int s = sums(generator);
            evidence.add(s, counts[s]++);
            if (n != look && n != throws) continue;
            largest = std::max(largest, evidence.log10Of(counts));
            look = NextCheckpointAfter(n);
        }
        rejected += largest >= std::log10(20.0) ? 1 : 0;
    }
    return static_cast<double>(rejected) / runs;
}

class EvidenceTarget : public ::testing::TestWithParam<TargetCase> {};

// Against fair dice of the same labels, the runner's share of rejections by the evidence meets
// the case's target: at least its least share for loaded dice; for fair ones at most 5% within
// the share's 99.9% interval, which Ville's inequality promises however often one looks. And it
// lies within a two-sample 99.9% bound of the share the test draws itself.
TEST_P(EvidenceTarget, RejectsAsOftenAsTheSizesWereChosenFor) {
    const TargetCase& c = GetParam();
    const DiceInForce thrown = DiceOf(c.weights, c.labels, c.dice);
    const DiceInForce fair = FairDiceOf(thrown);
    const ExperimentShares shares =
        SharesOf(testing::OutcomesOfRun({thrown, fair, c.throws, kExperiments, 31'415}, 0));
    ASSERT_EQ(shares.experiments, kExperiments);
    const double share = static_cast<double>(shares.byEvidence) / kExperiments;
    const double reference =
        ReferenceShare(ExactDistributionOf(thrown).probability,
                       ExactDistributionOf(fair).probability, c.throws, kReferenceRuns, 2'718);
    std::printf("%s: the evidence rejected %lld of %lld by %lld throws; the test's own runs %.4f\n",
                c.name, static_cast<long long>(shares.byEvidence),
                static_cast<long long>(kExperiments), static_cast<long long>(c.throws), reference);
    if (c.leastShare > 0.0) {
        EXPECT_GE(share, c.leastShare);
    } else {
        EXPECT_LE(ShareIntervalOf(shares.byEvidence, kExperiments, kCheckConfidence).low, 0.05);
    }
    const double pooled = (share * kExperiments + reference * kReferenceRuns) /
                          static_cast<double>(kExperiments + kReferenceRuns);
    const double spread =
        std::sqrt(pooled * (1.0 - pooled) * (1.0 / kExperiments + 1.0 / kReferenceRuns));
    EXPECT_LE(std::fabs(share - reference), kTwoSidedZ999 * spread);
}

constexpr Faces kEven{1, 1, 1, 1, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Evidence, EvidenceTarget,
    ::testing::Values(
        TargetCase{
            "TenDiceATenthHeavier", {11, 10, 10, 10, 10, 10}, kStandardLabels, 10, 4'084, 0.15},
        TargetCase{"TwoDiceOneFaceDouble", {2, 1, 1, 1, 1, 1}, kStandardLabels, 2, 151, 0.50},
        TargetCase{"OneFairDie", kEven, kStandardLabels, 1, 10'000, 0.0},
        TargetCase{"TwoFairDice", kEven, kStandardLabels, 2, 10'000, 0.0},
        TargetCase{"TenFairDice", kEven, kStandardLabels, 10, 10'000, 0.0},
        TargetCase{
            "OneFairDieLabelledOneOneOneTwoTwoThree", kEven, {1, 1, 1, 2, 2, 3}, 1, 10'000, 0.0}),
    CaseName());

}  // namespace
}  // namespace rollwick
