// SPDX-License-Identifier: MIT
#include "sim/experiments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "sim/tested_dice.h"
#include "stats/goodness_of_fit.h"
#include "support/case_name.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

using testing::OutcomesOfRun;

// Checks seeded dice experiments at two levels: a single call of RunExperiment, and an
// ExperimentRunner that works through a whole plan in the background. LoadedPlan builds the shared
// plan, and RunAll starts a runner and polls it until it has finished before it reads the
// outcomes. Outcomes are compared whole, so a plan has to give equal results however many threads
// run it. The last tests cover a cancelled run and the counting of verdicts.
DiceInForce DiceOf(const std::array<std::int16_t, kFaceCount>& weights, int count) {
    return rollwick::DiceOf(weights, {1, 2, 3, 4, 5, 6}, count);
}

// Two dice whose face 1 has weight 2 of 7, with a fixed seed, so equal arguments describe the same
// experiments on every call.
ExperimentPlan LoadedPlan(std::int64_t throws, std::int64_t experiments) {
    const DiceInForce loaded = DiceOf({2, 1, 1, 1, 1, 1}, 2);
    return {loaded, FairDiceOf(loaded), throws, experiments, 20'261'222};
}

/// Ten dice, a billion throws each in 100,000 experiments: some minutes of work on every core,
/// far longer than any test runs, unless cancelled.
ExperimentPlan EndlessPlan() {
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, 10);
    return {fair, fair, 1'000'000'000, 100'000, 1};
}

/// The one outcome of a run of experiment 0 alone.
ExperimentOutcome FirstOutcomeOf(const ExperimentPlan& plan) {
    const auto outcomes = OutcomesOfRun(plan, 1);
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.empty() ? ExperimentOutcome{} : outcomes[0];
}

TEST(ExperimentSeed, DiffersFromExperimentToExperimentAndFromRunToRun) {
    EXPECT_NE(ExperimentSeed(1, 0), ExperimentSeed(1, 1));
    EXPECT_NE(ExperimentSeed(1, 0), ExperimentSeed(2, 0));
    EXPECT_EQ(ExperimentSeed(1, 5), ExperimentSeed(1, 5));
}

TEST(ExperimentOutcome, EndsWithTheFitOfItsThrows) {
    // The final chi-square is the fit's own: the same pooling and the same p-value.
    const ExperimentOutcome outcome = FirstOutcomeOf(LoadedPlan(500, 1));
    EXPECT_GT(outcome.degreesOfFreedom, 0);
    EXPECT_DOUBLE_EQ(outcome.pValue, ChiSquarePValue(outcome.chiSquare, outcome.degreesOfFreedom));
    EXPECT_EQ(outcome.rejectedAtEnd, outcome.pValue < 0.05);
    EXPECT_TRUE(!outcome.rejectedAtEnd || outcome.rejectedWhenPeeking)
        << "a rejection at the end is a rejection when peeking";
    EXPECT_EQ(outcome.seed, ExperimentSeed(20'261'222, 0));
}

TEST(ExperimentOutcome, OneThrowHasNoTestAndOneLook) {
    const ExperimentOutcome outcome = FirstOutcomeOf(LoadedPlan(1, 1));
    EXPECT_EQ(outcome.degreesOfFreedom, 0);
    EXPECT_EQ(outcome.pValue, 1.0);
    EXPECT_FALSE(outcome.rejectedAtEnd);
    EXPECT_FALSE(outcome.rejectedWhenPeeking);
    EXPECT_FALSE(outcome.rejectedByEvidence);
    EXPECT_GT(outcome.log10EvidenceMax, -1.0);
    EXPECT_LT(outcome.log10EvidenceMax, 1.0);
}

TEST(ExperimentRunner, OneExperimentGivesOneOutcome) {
    const auto outcomes = OutcomesOfRun(LoadedPlan(50, 1), 0);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0], OutcomesOfRun(LoadedPlan(50, 5), 2)[0])
        << "experiment 0 is the same however many follow it";
}

struct ThreadsCase {
    const char* name;
    ExperimentPlan plan;
};

class ExperimentsOnAnyThreads : public ::testing::TestWithParam<ThreadsCase> {};

// Each experiment draws from its own generator, so the outcomes are the same on one thread, on
// three and on every core, and experiment i's is the same however many experiments follow it.
TEST_P(ExperimentsOnAnyThreads, GiveTheSameOutcomes) {
    const ExperimentPlan& plan = GetParam().plan;
    const auto one = OutcomesOfRun(plan, 1);
    ASSERT_EQ(one.size(), static_cast<std::size_t>(plan.experiments));
    EXPECT_EQ(one, OutcomesOfRun(plan, 3));
    EXPECT_EQ(one, OutcomesOfRun(plan, 0));
    ExperimentPlan fewer = plan;
    fewer.experiments = plan.experiments / 2 + 1;
    EXPECT_EQ(one[static_cast<std::size_t>(fewer.experiments - 1)], OutcomesOfRun(fewer, 2).back())
        << "experiment i depends on i alone";
}

INSTANTIATE_TEST_SUITE_P(ExperimentRunner, ExperimentsOnAnyThreads,
                         ::testing::Values(ThreadsCase{"TwoLoadedDice", LoadedPlan(140, 64)},
                                           ThreadsCase{
                                               "TenLoadedDice",
                                               {DiceOf({11, 10, 10, 10, 10, 10}, 10),
                                                FairDiceOf(DiceOf({11, 10, 10, 10, 10, 10}, 10)),
                                                30'000, 24, 5}}),
                         testing::CaseName());

TEST(ExperimentRunner, StopsOnCancelAndSaysItFinished) {
    ExperimentPool pool(2);
    ExperimentRunner runner(EndlessPlan(), pool);
    runner.cancel();
    runner.wait();
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(runner.cancelled());
    EXPECT_LT(runner.done(), 100'000);
}

// One experiment of 2 x 10^8 throws of ten dice, cancelled as it begins, has stopped within the
// 100 ms a cancel promises: the experiment looks at the cancel at each of its looks, and its
// throws between two looks are one draw, so neither a long experiment nor a long stretch of it
// keeps a cancel waiting.
TEST(ExperimentRunner, ACancelStopsOneLongExperimentWithin100Ms) {
    ExperimentPlan plan = EndlessPlan();
    plan.throws = 200'000'000;
    plan.experiments = 1;
    ExperimentPool pool(1);
    ExperimentRunner runner(plan, pool);
    const auto cancelled = std::chrono::steady_clock::now();
    runner.cancel();
    runner.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::milliseconds(100));
}

// After a cancel, done() counts the experiments that finished, and only those: neither the one
// that each thread had under way nor the rest of its range. Each that it counts has the outcome
// that a run to the end gives it; every other has none.
TEST(ExperimentRunner, AfterACancelCountsOnlyTheFinishedExperiments) {
    const ExperimentPlan plan = LoadedPlan(5'000, 200);
    ExperimentPool pool(3);
    ExperimentRunner runner(plan, pool);
    while (runner.done() < 6) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner.cancel();
    runner.wait();
    const std::int64_t done = runner.done();
    const std::vector<ExperimentOutcome>& outcomes = runner.outcomes();
    ASSERT_EQ(outcomes.size(), 200U);
    std::vector<std::int64_t> finished;
    for (std::int64_t i = 0; i < 200; ++i) {
        if (outcomes[static_cast<std::size_t>(i)] != ExperimentOutcome{}) finished.push_back(i);
    }
    EXPECT_EQ(static_cast<std::int64_t>(finished.size()), done);
    EXPECT_LT(done, 200) << "the run ended before the cancel; nothing was tested";
    const auto whole = OutcomesOfRun(plan, 1);
    for (const std::int64_t i : finished) {
        EXPECT_EQ(outcomes[static_cast<std::size_t>(i)], whole[static_cast<std::size_t>(i)])
            << "experiment " << i << " was counted cut short";
    }
}

// Two runs on one pool at once each finish with the outcomes they give alone, whichever thread
// took up which experiment.
TEST(ExperimentRunner, TwoRunsSharingAPoolBothFinishAsTheyWouldAlone) {
    const ExperimentPlan first = LoadedPlan(140, 24);
    ExperimentPlan second = LoadedPlan(90, 16);
    second.seed = 7;
    ExperimentPool pool(2);
    const ExperimentRunner one(first, pool);
    const ExperimentRunner other(second, pool);
    other.wait();
    one.wait();
    EXPECT_FALSE(one.cancelled());
    EXPECT_FALSE(other.cancelled());
    EXPECT_EQ(one.outcomes(), OutcomesOfRun(first, 1));
    EXPECT_EQ(other.outcomes(), OutcomesOfRun(second, 1));
}

// A cancel stops its own run alone, whether that run was under way or still waiting for a
// thread: the run beside it goes on to the end.
TEST(ExperimentRunner, ACancelStopsItsOwnRunAndNoOther) {
    const ExperimentPlan small = LoadedPlan(140, 24);
    ExperimentPool pool(1);
    ExperimentRunner endless(EndlessPlan(), pool);
    const ExperimentRunner finishing(small, pool);
    endless.cancel();
    finishing.wait();
    endless.wait();
    EXPECT_TRUE(endless.cancelled());
    EXPECT_LT(endless.done(), 100'000);
    EXPECT_FALSE(finishing.cancelled());
    EXPECT_EQ(finishing.done(), 24);
    EXPECT_EQ(finishing.outcomes(), OutcomesOfRun(small, 2));
}

// While one run holds every thread of its pool, a second one cancelled before it began
// finishes at once, without waiting for a thread.
TEST(ExperimentRunner, ARunCancelledBeforeItBeganFinishesWhileTheOtherRuns) {
    ExperimentPool pool(1);
    ExperimentRunner endless(EndlessPlan(), pool);
    ExperimentRunner waiting(EndlessPlan(), pool);
    waiting.cancel();
    waiting.wait();
    EXPECT_TRUE(waiting.finished());
    EXPECT_LT(waiting.done(), 100'000);
    EXPECT_FALSE(endless.finished()) << "a cancel of one run stopped the other";
}

TEST(ExperimentPool, HasTheThreadsAskedForOrOnePerCore) {
    EXPECT_EQ(ExperimentPool(3).threads(), 3);
    EXPECT_GE(ExperimentPool(0).threads(), 1);
    EXPECT_GE(ThreadsBesideTheWindow(), 1);
    EXPECT_EQ(ThreadsBesideTheWindow(), std::max(1, ExperimentPool(0).threads() - 1));
}

// Work still queued when the pool ends runs all the same, and what it holds is freed before the
// pool is gone: a run cancelled before a thread took it up leaves nothing behind.
TEST(ExperimentPool, RunsAndFreesTheWorkStillQueuedWhenItEnds) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    std::atomic<bool> ran{false};
    std::atomic<bool> released{false};
    {
        ExperimentPool pool(1);
        pool.hand([&released] {
            while (!released.load()) std::this_thread::yield();
        });
        pool.hand([held = std::move(held), &ran] { ran = true; });
        released = true;
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(watched.expired());
}

TEST(SharesOf, CountsEachVerdict) {
    std::vector<ExperimentOutcome> outcomes(3);
    // One outcome can count in several shares: the first adds to two, the second to two and the
    // third to none, which gives 1, 2 and 1.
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
