// SPDX-License-Identifier: MIT
// The runner draws the throws between two looks as one multinomial of the sums. Here its
// experiments are held against a reference that throws every die, as the window does, and
// tests the counts afresh at each of the running record's checkpoints: 1,000 experiments of
// each, of two and ten dice, loaded and fair, give the same three shares within their binomial
// spread, and final chi-squares of the same distribution by a two-sample Kolmogorov-Smirnov
// test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sim/experiments.h"
#include "sim/running_record.h"
#include "sim/tested_dice.h"
#include "sim/throw_plan.h"
#include "sim/uniform_source.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/significance.h"
#include "support/case_name.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

constexpr std::int64_t kExperiments = 1'000;

/// z of a two-sided 99.9% test: two counts of 1,000 that differ by more are not the same share
/// but one time in a thousand.
constexpr double kZ999 = 3.2905;
/// The Kolmogorov-Smirnov coefficient c(alpha) of the two-sample test at alpha = 0.001: two
/// samples of n each from one law lie further apart than c sqrt(2 / n) one time in a thousand.
constexpr double kKolmogorovSmirnov999 = 1.9495;

/// One experiment of `plan` thrown die by die from `seed`, with the engine's throwing routine,
/// and tested at every checkpoint of the running record and at its last throw by the fit and
/// the evidence formed afresh for the counts there: all it shares with the runner is the
/// statistics.
ExperimentOutcome DieByDieOutcomeOf(const ExperimentPlan& plan, std::uint64_t seed) {
    const ThrowPlan dice = PlanThrows(plan.thrown);
    const SumTable<double> tested = ExactDistributionOf(plan.tested).probability;
    const EvidenceAgainst evidence(tested);
    Pcg64Source source(seed);
    SumTable<std::int64_t> counts{};
    std::array<std::int16_t, kMaxDice> shown{};
    ExperimentOutcome outcome;
    std::int64_t thrown = 0;
    for (std::int64_t look = 1;; look = std::min(NextCheckpointAfter(look), plan.throws)) {
        for (; thrown < look; ++thrown) ++counts[ThrowDice(source, dice, shown.data(), [](int) {})];
        const std::optional<GoodnessOfFit> fit = FitOf(counts, tested);
        if (fit && fit->pValue < kTestLevel) outcome.rejectedWhenPeeking = true;
        outcome.log10EvidenceMax = std::max(outcome.log10EvidenceMax, evidence.log10Of(counts));
        if (thrown < plan.throws) continue;
        if (fit) {
            outcome.chiSquare = fit->chiSquare;
            outcome.rejectedAtEnd = fit->pValue < kTestLevel;
        }
        outcome.rejectedByEvidence = outcome.log10EvidenceMax >= std::log10(kEvidenceToReject);
        return outcome;
    }
}

/// Whether `a` and `b` of kExperiments each could be draws of one share, by the two-proportion z
/// test at 99.9%.
::testing::AssertionResult SameShare(const char* what, std::int64_t a, std::int64_t b) {
    const double n = kExperiments;
    const double pooled = static_cast<double>(a + b) / (2 * n);
    const double spread = std::sqrt(pooled * (1 - pooled) * 2 / n);
    const double gap = std::fabs(static_cast<double>(a - b)) / n;
    if (gap <= kZ999 * spread) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": " << a << " of the runner's experiments against " << b
           << " thrown die by die";
}

/// The largest gap between the empirical distributions of `a` and `b`.
double KolmogorovSmirnovDistance(std::vector<double> a, std::vector<double> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    double largest = 0.0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Every value tied at the next step is taken from both samples before the gap is read.
        const double next = std::min(a[i], b[j]);
        while (i < a.size() && a[i] == next) ++i;
        while (j < b.size() && b[j] == next) ++j;
        const double gap = std::fabs(static_cast<double>(i) / static_cast<double>(a.size()) -
                                     static_cast<double>(j) / static_cast<double>(b.size()));
        largest = std::max(largest, gap);
    }
    return largest;
}

struct ReferenceCase {
    const char* name;
    DiceInForce thrown;
    std::int64_t throws;
};

class MultinomialAgainstDieByDie : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(MultinomialAgainstDieByDie, GiveTheSameSharesAndFinalChiSquares) {
    const ReferenceCase& c = GetParam();
    const ExperimentPlan plan{c.thrown, FairDiceOf(c.thrown), c.throws, kExperiments, 20'270'102};
    const std::vector<ExperimentOutcome> runner = testing::OutcomesOfRun(plan, 0);
    std::vector<ExperimentOutcome> reference;
    // Seeds of their own, apart from the runner's: the two samples must be independent.
    for (std::int64_t i = 0; i < kExperiments; ++i) {
        reference.push_back(DieByDieOutcomeOf(plan, ExperimentSeed(plan.seed + 1, i)));
    }
    const ExperimentShares ours = SharesOf(runner);
    const ExperimentShares theirs = SharesOf(reference);
    EXPECT_TRUE(SameShare("rejected at the end", ours.atEnd, theirs.atEnd));
    EXPECT_TRUE(SameShare("rejected when peeking", ours.whenPeeking, theirs.whenPeeking));
    EXPECT_TRUE(SameShare("rejected by the evidence", ours.byEvidence, theirs.byEvidence));

    std::vector<double> ourChiSquares;
    std::vector<double> theirChiSquares;
    for (const ExperimentOutcome& outcome : runner) ourChiSquares.push_back(outcome.chiSquare);
    for (const ExperimentOutcome& outcome : reference) theirChiSquares.push_back(outcome.chiSquare);
    EXPECT_LT(KolmogorovSmirnovDistance(ourChiSquares, theirChiSquares),
              kKolmogorovSmirnov999 * std::sqrt(2.0 / kExperiments));
}

INSTANTIATE_TEST_SUITE_P(
    ExperimentRunner, MultinomialAgainstDieByDie,
    ::testing::Values(
        ReferenceCase{"TwoFairDice", DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 2), 1'000},
        ReferenceCase{"TwoDiceLoaded211111", DiceOf({2, 1, 1, 1, 1, 1}, kStandardLabels, 2), 151},
        ReferenceCase{"TenFairDice", DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 10), 2'000},
        ReferenceCase{"TenDiceSlightlyLoaded",
                      DiceOf({11, 10, 10, 10, 10, 10}, kStandardLabels, 10), 4'084}),
    testing::CaseName());

}  // namespace
}  // namespace rollwick
