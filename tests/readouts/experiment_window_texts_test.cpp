// SPDX-License-Identifier: MIT
#include "readouts/experiment_window_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "support/case_name.h"

namespace rollwick {
namespace {

using std::chrono::duration;
using testing::CaseName;

struct EntryCase {
    const char* name;
    std::int64_t experiments;
    std::int64_t stopAfter;
    const char* text;
};

class RepeatEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RepeatEntry, NamesTheExperimentsAndTheirThrows) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(RepeatEntryText(c.experiments, c.stopAfter), c.text);
}

INSTANTIATE_TEST_SUITE_P(Entries, RepeatEntry,
                         ::testing::Values(EntryCase{"Never", 1'000, 0, "1,000 experiments"},
                                           EntryCase{"Hundred", 100, 1'000,
                                                     "100 experiments of 1,000 throws"},
                                           EntryCase{"TenThousand", 10'000, 1'000'000,
                                                     "10,000 experiments of 1,000,000 throws"},
                                           EntryCase{"OneOfOne", 1, 1, "1 experiment of 1 throw"}),
                         CaseName());

TEST(RepeatUnavailable, OnlyWhileStopAfterIsNeverAndSaysWhatToChoose) {
    ASSERT_TRUE(RepeatUnavailableWhy(0).has_value());
    EXPECT_EQ(*RepeatUnavailableWhy(0),
              "Each experiment throws the Stop After number of throws: choose one under Stop After "
              "first.");
    for (const std::int64_t throws : {1, 100, 1'000'000}) {
        EXPECT_FALSE(RepeatUnavailableWhy(throws).has_value()) << throws;
    }
}

struct ProgressCase {
    const char* name;
    std::int64_t done;
    std::int64_t experiments;
    std::int64_t workDone;  ///< units done of the `work` units of the run
    std::int64_t work;
    double seconds;
    const char* text;
};

class Progress : public ::testing::TestWithParam<ProgressCase> {};

// The line counts the experiments, and reckons the time left from the work alone.
TEST_P(Progress, SaysWhatIsDoneAndTheTimeLeftAtTheRateSoFar) {
    const ProgressCase& c = GetParam();
    EXPECT_EQ(ProgressText(c.done, c.experiments, {.done = c.workDone, .total = c.work},
                           duration<double>(c.seconds)),
              c.text);
}

// Experiments all alike are their own work, and a run of them reads as it always has.
INSTANTIATE_TEST_SUITE_P(
    Texts, Progress,
    ::testing::Values(
        ProgressCase{"NoneDoneYet", 0, 1'000, 0, 1'000, 0.3, "0 of 1,000 experiments done."},
        // 100 in 2 s: 900 more take 18 s.
        ProgressCase{"SecondsLeft", 100, 1'000, 100, 1'000, 2.0,
                     "100 of 1,000 experiments done, about 18 "
                     "seconds left."},
        ProgressCase{"LastSecondRoundsUp", 999, 1'000, 999, 1'000, 10.0,
                     "999 of 1,000 experiments done, about 1 second left."},
        // 10 in 60 s: 9,990 more take 59,940 s, 999 minutes, past two hours.
        ProgressCase{"HoursLeft", 10, 10'000, 10, 10'000, 60.0,
                     "10 of 10,000 experiments done, about 17 hours left."},
        // 50 in 100 s: 50 more take 100 s, under two minutes.
        ProgressCase{"UnderTwoMinutes", 50, 100, 50, 100, 100.0,
                     "50 of 100 experiments done, about 100 seconds left."},
        // 1 in 60 s: 99 more take 5,940 s, 99 minutes.
        ProgressCase{"MinutesLeft", 1, 100, 1, 100, 60.0,
                     "1 of 100 experiments done, about 99 minutes left."},
        ProgressCase{"AllDone", 1'000, 1'000, 1'000, 1'000, 3.2,
                     "1,000 experiments done in 3.2 seconds."},
        ProgressCase{"AllDoneAtOnce", 1, 1, 1, 1, 0.04, "1 experiment done in 0 seconds."},
        // Rounded to a tenth, 0.96 s reads as one second, in the singular.
        ProgressCase{"AllDoneInASecond", 100, 100, 100, 100, 0.96,
                     "100 experiments done in 1 second."},
        ProgressCase{"AllDoneInMinutes", 100, 100, 100, 100, 150.0,
                     "100 experiments done in 3 minutes."}),
    CaseName());

// Where the experiments cost unlike amounts, the time left follows the work, not their count.
INSTANTIATE_TEST_SUITE_P(
    Weighed, Progress,
    ::testing::Values(
        // Half the experiments in 2 s, the cheap half: a tenth of the work, so 18 s more, where
        // the experiments' rate would say 2 s.
        ProgressCase{"CheapHalfDone", 6'000, 12'000, 1'000, 10'000, 2.0,
                     "6,000 of 12,000 experiments done, about 18 seconds left."},
        // 3,120 done with 60% of the work in 12 s: 40% more takes 8 s.
        ProgressCase{"DearOnesDoneFirst", 3'120, 12'000, 6, 10, 12.0,
                     "3,120 of 12,000 experiments done, about 8 seconds left."},
        // A thousandth of the work in 6 s: 5,994 s more, 100 minutes.
        ProgressCase{"MinutesOfWorkLeft", 1'000, 12'000, 1, 1'000, 6.0,
                     "1,000 of 12,000 experiments done, about 100 minutes left."},
        ProgressCase{"NoWorkDoneYet", 0, 12'000, 0, 5'000'000, 0.5,
                     "0 of 12,000 experiments done."},
        // Once all are done, only the time taken is told, whatever the work read.
        ProgressCase{"AllDone", 12'000, 12'000, 5'000'000, 5'000'000, 75.26,
                     "12,000 experiments done in 75.3 seconds."}),
    CaseName());

class RunningProgress : public ::testing::TestWithParam<ProgressCase> {};

// A run that has not finished never reads as done, nor with no time left, though its runner has
// counted its last experiment.
TEST_P(RunningProgress, ReadsTheLastExperimentAndTheLastWorkAsStillUnderWay) {
    const ProgressCase& c = GetParam();
    EXPECT_EQ(RunningProgressText(c.done, c.experiments, {.done = c.workDone, .total = c.work},
                                  duration<double>(c.seconds)),
              c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RunningProgress,
    ::testing::Values(
        // 100 in 2 s: the clamp leaves what is not yet at the end as it is.
        ProgressCase{"UnderWay", 100, 1'000, 100, 1'000, 2.0,
                     "100 of 1,000 experiments done, about 18 seconds left."},
        // All 1,000 counted in 999 s, read as 999 done: one more takes 1 s.
        ProgressCase{"LastCountedNotFinished", 1'000, 1'000, 1'000, 1'000, 999.0,
                     "999 of 1,000 experiments done, about 1 second left."},
        // All the work counted in 2 s, read as 1,999 of 2,000 looks: 1 ms more, "1 second".
        ProgressCase{"LastWorkCounted", 11'999, 12'000, 2'000, 2'000, 2.0,
                     "11,999 of 12,000 experiments done, about 1 second left."},
        ProgressCase{"OneExperimentUnderWay", 1, 1, 1, 1, 0.5, "0 of 1 experiment done."}),
    CaseName());

TEST(Cancelled, SaysHowManyWereDone) {
    EXPECT_EQ(CancelledText(120, 1'000), "Cancelled after 120 of 1,000 experiments.");
    EXPECT_EQ(CancelledText(0, 1), "Cancelled after 0 of 1 experiment.");
}

TEST(ExperimentsSeed, IsTheNumberWhole) {
    EXPECT_EQ(ExperimentsSeedText(18'446'744'073'709'551'615u),
              "Seed of these experiments: 18446744073709551615.");
}

TEST(ExperimentsDescription, ReadsEachShareWithThePowerAfterTheShareAtTheEnd) {
    ExperimentTexts texts{"At the end: a", "When peeking: b", "By the evidence: c", "Power d"};
    EXPECT_EQ(ExperimentsDescription(texts, 7),
              "At the end: a. Power d. When peeking: b. By the evidence: c. Seed of these "
              "experiments: 7.");
    texts.power.reset();
    EXPECT_EQ(ExperimentsDescription(texts, 7),
              "At the end: a. When peeking: b. By the evidence: c. Seed of these experiments: 7.");
}

}  // namespace
}  // namespace rollwick
