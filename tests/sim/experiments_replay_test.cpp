// SPDX-License-Identifier: MIT
// The runner reads the chi-square and the evidence at only some of its looks: the chi-square
// only until peeking has rejected, and then at the last look; the evidence, once its stretches
// are long, only where a bound leaves room for it to reach the largest so far. Here each
// experiment is replayed from its own seed, with the same multinomial draws at the same looks,
// by a reference that reads both at every look: the outcomes are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <pcg_random.hpp>
#include <vector>

#include "sim/experiment_looks.h"
#include "sim/experiments.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/multinomial_draw.h"
#include "stats/significance.h"
#include "support/case_name.h"
#include "support/dice_of.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

using testing::Faces;

/// Experiment `experiment` of `plan` drawn as the runner draws it, and tested at every look.
ExperimentOutcome ReplayedOutcomeOf(const ExperimentPlan& plan, std::int64_t experiment) {
    const MultinomialDraw draw(ExactDistributionOf(plan.thrown).probability);
    const SumTable<double> tested = ExactDistributionOf(plan.tested).probability;
    const EvidenceAgainst evidence(tested);
    const ExperimentLooks looks = LooksOf(tested, plan.throws);
    ExperimentOutcome outcome;
    outcome.seed = ExperimentSeed(plan.seed, experiment);
    pcg64 generator(outcome.seed);
    SumTable<std::int64_t> counts{};
    std::int64_t thrown = 0;
    for (const Look& look : looks.looks) {
        draw.addTo(counts, look.throws - thrown, generator);
        thrown = look.throws;
        const LookPooling& pooled = looks.poolings[look.pooling];
        if (pooled.pooling.cells >= 2) {
            const double chiSquare =
                PearsonChiSquare(counts, tested, pooled.pooling, static_cast<double>(thrown));
            outcome.rejectedWhenPeeking =
                outcome.rejectedWhenPeeking || chiSquare > pooled.critical;
            outcome.chiSquare = chiSquare;
            outcome.degreesOfFreedom = pooled.pooling.cells - 1;
        }
        outcome.log10EvidenceMax = std::max(outcome.log10EvidenceMax, evidence.log10Of(counts));
    }
    outcome.pValue = ChiSquarePValue(outcome.chiSquare, outcome.degreesOfFreedom);
    outcome.rejectedAtEnd = outcome.pValue < kTestLevel;
    outcome.rejectedWhenPeeking = outcome.rejectedWhenPeeking || outcome.rejectedAtEnd;
    outcome.rejectedByEvidence = outcome.log10EvidenceMax >= std::log10(kEvidenceToReject);
    return outcome;
}

struct ReplayCase {
    const char* name;
    Faces weights;
    int dice;
    std::int64_t throws;
    std::int64_t experiments;
};

class RunnerAgainstReplay : public ::testing::TestWithParam<ReplayCase> {};

// The largest evidence is the same to rounding (the runner keeps it up throw by throw while its
// stretches are short), and everything else is the same exactly.
TEST_P(RunnerAgainstReplay, GivesTheOutcomesOfReadingEveryLook) {
    const ReplayCase& c = GetParam();
    const DiceInForce thrown = DiceOf(c.weights, kStandardLabels, c.dice);
    const ExperimentPlan plan{thrown, FairDiceOf(thrown), c.throws, c.experiments, 20'270'102};
    const std::vector<ExperimentOutcome> outcomes = testing::OutcomesOfRun(plan, 0);
    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(c.experiments));
    for (std::int64_t i = 0; i < c.experiments; ++i) {
        const ExperimentOutcome& ours = outcomes[static_cast<std::size_t>(i)];
        ExperimentOutcome replayed = ReplayedOutcomeOf(plan, i);
        ASSERT_NEAR(ours.log10EvidenceMax, replayed.log10EvidenceMax,
                    1e-9 * std::max(1.0, std::fabs(replayed.log10EvidenceMax)))
            << "experiment " << i;
        replayed.log10EvidenceMax = ours.log10EvidenceMax;
        ASSERT_EQ(ours, replayed) << "experiment " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExperimentRunner, RunnerAgainstReplay,
    ::testing::Values(ReplayCase{"TwoFairDice", {1, 1, 1, 1, 1, 1}, 2, 200'000, 100},
                      ReplayCase{"TenFairDice", {1, 1, 1, 1, 1, 1}, 10, 300'000, 100},
                      ReplayCase{
                          "TenDiceSlightlyLoaded", {11, 10, 10, 10, 10, 10}, 10, 100'000, 50},
                      ReplayCase{"TwoDiceLoaded211111", {2, 1, 1, 1, 1, 1}, 2, 5'000, 200}),
    testing::CaseName());

}  // namespace
}  // namespace rollwick
