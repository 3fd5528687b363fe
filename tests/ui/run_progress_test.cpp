// SPDX-License-Identifier: MIT
// The progress of a run in its window: the bar stands at the share of the work done, from which
// the time left is reckoned, while the line counts the experiments.
#include "ui/charts/run_progress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <cstdint>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct BarCase {
    const char* name;
    std::int64_t experiments;
    RunState run;
    int bar;           ///< where the bar stands, of `experiments`
    const char* line;  ///< how the progress line begins
};

class ProgressBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgressBar, StandsAtTheShareOfTheWorkAndTheLineCountsTheExperiments) {
    const BarCase& c = GetParam();
    QWidget window;
    RunProgress progress(
        window, c.experiments, [] {}, [] {});
    progress.start();
    const QString line = QString::fromStdString(progress.show(c.run));
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), c.experiments);
    EXPECT_EQ(bar->value(), c.bar);
    EXPECT_TRUE(line.startsWith(QLatin1String(c.line))) << line.toStdString();
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("progressText"))->text(), line);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressBar,
    ::testing::Values(
        // Experiments alike are their own work: the bar counts them, as it always has.
        BarCase{"AlikeUnderWay",
                1'000,
                {.done = 371, .work = {.done = 371, .total = 1'000}},
                371,
                "371 of 1,000 experiments done, about "},
        // Half the experiments, but the cheap half: a tenth of the work.
        BarCase{"CheapHalfOfACurve",
                12'000,
                {.done = 6'000, .work = {.done = 1'000, .total = 10'000}},
                1'200,
                "6,000 of 12,000 experiments done, about "},
        // A quarter of the experiments, but the dear quarter: 60% of the work.
        BarCase{"DearQuarterOfACurve",
                12'000,
                {.done = 3'000, .work = {.done = 6, .total = 10}},
                7'200,
                "3,000 of 12,000 experiments done, about "},
        BarCase{"NothingDoneYet",
                12'000,
                {.done = 0, .work = {.done = 0, .total = 5'000'000}},
                0,
                "0 of 12,000 experiments done."},
        BarCase{"AllDone",
                12'000,
                {.done = 12'000, .work = {.done = 7'000, .total = 7'000}, .finished = true},
                12'000,
                "12,000 experiments done in "},
        BarCase{
            "CancelledPartWay",
            12'000,
            {.done = 40, .work = {.done = 5, .total = 100}, .finished = true, .cancelled = true},
            600,
            "Cancelled after 40 of 12,000 experiments."}),
    CaseName());

}  // namespace
}  // namespace rollwick
