// SPDX-License-Identifier: MIT
#include "sim/experiments.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim/tested_dice.h"
#include "stats/goodness_of_fit.h"

namespace rollwick {
namespace {

DiceInForce DiceOf(const std::array<std::int16_t, kFaceCount>& weights, int count) {
    return rollwick::DiceOf(weights, {1, 2, 3, 4, 5, 6}, count);
}

ExperimentPlan LoadedPlan(std::int64_t throws, std::int64_t experiments) {
    const DiceInForce loaded = DiceOf({2, 1, 1, 1, 1, 1}, 2);
    return {loaded, FairDiceOf(loaded), throws, experiments, 20'261'222};
}

std::vector<ExperimentOutcome> RunAll(const ExperimentPlan& plan, int threads) {
    const ExperimentRunner runner(plan, threads);
    while (!runner.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(runner.cancelled());
    EXPECT_EQ(runner.done(), plan.experiments);
    return runner.outcomes();
}

TEST(ExperimentSeed, DiffersFromExperimentToExperimentAndFromRunToRun) {
    EXPECT_NE(ExperimentSeed(1, 0), ExperimentSeed(1, 1));
    EXPECT_NE(ExperimentSeed(1, 0), ExperimentSeed(2, 0));
    EXPECT_EQ(ExperimentSeed(1, 5), ExperimentSeed(1, 5));
}

TEST(RunExperiment, EndsWithTheFitOfItsThrows) {
    // The final chi-square is the fit's own: the same pooling and the same p-value.
    const ExperimentOutcome outcome = RunExperiment(LoadedPlan(500, 1), 0);
    EXPECT_GT(outcome.degreesOfFreedom, 0);
    EXPECT_DOUBLE_EQ(outcome.pValue, ChiSquarePValue(outcome.chiSquare, outcome.degreesOfFreedom));
    EXPECT_EQ(outcome.rejectedAtEnd, outcome.pValue < 0.05);
    EXPECT_TRUE(!outcome.rejectedAtEnd || outcome.rejectedWhenPeeking)
        << "a rejection at the end is a rejection when peeking";
    EXPECT_EQ(outcome.seed, ExperimentSeed(20'261'222, 0));
}

TEST(RunExperiment, OneThrowHasNoTestAndOneLook) {
    const ExperimentOutcome outcome = RunExperiment(LoadedPlan(1, 1), 0);
    EXPECT_EQ(outcome.degreesOfFreedom, 0);
    EXPECT_EQ(outcome.pValue, 1.0);
    EXPECT_FALSE(outcome.rejectedAtEnd);
    EXPECT_FALSE(outcome.rejectedWhenPeeking);
    EXPECT_FALSE(outcome.rejectedByEvidence);
    EXPECT_GT(outcome.log10EvidenceMax, -1.0);
    EXPECT_LT(outcome.log10EvidenceMax, 1.0);
}

TEST(ExperimentRunner, OneExperimentGivesOneOutcome) {
    const auto outcomes = RunAll(LoadedPlan(50, 1), 0);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0], RunExperiment(LoadedPlan(50, 1), 0));
}

TEST(ExperimentRunner, GivesTheSameOutcomesOnOneThreadAsOnEveryCore) {
    const ExperimentPlan plan = LoadedPlan(140, 64);
    const auto one = RunAll(plan, 1);
    const auto every = RunAll(plan, 0);
    EXPECT_EQ(one, every);
    EXPECT_EQ(one[17], RunExperiment(plan, 17)) << "experiment i depends on i alone";
}

TEST(ExperimentRunner, StopsOnCancelAndSaysItFinished) {
    // Ten dice, a million throws each: far longer than the test runs, unless the cancel is heard.
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, 10);
    ExperimentRunner runner({fair, fair, 1'000'000, 1'000, 1}, 2);
    runner.cancel();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!runner.finished() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(runner.finished()) << "a cancelled run never stopped";
    EXPECT_TRUE(runner.cancelled());
    EXPECT_LT(runner.done(), 1'000);
}

TEST(SharesOf, CountsEachVerdict) {
    std::vector<ExperimentOutcome> outcomes(3);
    outcomes[0].rejectedAtEnd = outcomes[0].rejectedWhenPeeking = true;
    outcomes[1].rejectedWhenPeeking = outcomes[1].rejectedByEvidence = true;
    const ExperimentShares shares = SharesOf(outcomes);
    EXPECT_EQ(shares.experiments, 3);
    EXPECT_EQ(shares.atEnd, 1);
    EXPECT_EQ(shares.whenPeeking, 2);
    EXPECT_EQ(shares.byEvidence, 1);
}

}  // namespace
}  // namespace rollwick
