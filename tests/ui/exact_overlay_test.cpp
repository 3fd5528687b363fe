// SPDX-License-Identifier: MIT
// The exact distribution in the window: where its marks at the expected counts stand (when
// they show: tests/ui/overlays_test.cpp), and its words in the tooltips and the chart's
// description.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "sim/histogram.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"
#include "ui/twips.h"

namespace rollwick {
namespace {

using ExactOverlay = testing::ThreeSixesTest;

TEST_F(ExactOverlay, MarksStandAtTheExpectedHeight) {
    window_->show();
    Action("showExactDistribution")->trigger();
    ThrowThreeSixes();
    // Three throws of a fair die expect half a throw of each sum: 168 twips above the x axis
    // at 9120, so the mark covers y = 596.8 +- 1 pixel. Sum 2's slot, with no bar in it, runs
    // from 720 + 10u to 720 + 20u twips, u = 6960 / 63.
    const double u = 6960.0 / 63;
    const int x = static_cast<int>((kAxisLeft + 15 * u) / 15);
    const QImage image = window_->grab().toImage();
    EXPECT_EQ(image.pixelColor(x, 596), kTodaysColours.expected);
    EXPECT_EQ(image.pixelColor(x, 597), kTodaysColours.expected);
    EXPECT_EQ(image.pixelColor(x, 593), QColor(224, 224, 224)) << "above the mark";
    EXPECT_EQ(image.pixelColor(x, 600), QColor(224, 224, 224)) << "below the mark";
}

TEST_F(ExactOverlay, StatisticsTooltipsAndChartDescriptionFollowTheThrows) {
    ThrowThreeSixes();
    EXPECT_EQ(Find("lblMean")->toolTip(), "Mean of the throws: 6\nExact mean of the sum: 3.5");
    EXPECT_EQ(Find("lblVariance")->toolTip(),
              "Variance of the throws: 0\nExact variance of the sum: 2.9167");

    QWidget* chart = Find("chart");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Histogram of the sums");
    // The seed of the run follows what the chart shows, so that the run can be repeated. Three
    // sixes give each prior size c the evidence 6^3 a (a + 1) (a + 2) / (c (c + 1) (c + 2)),
    // a = c / 6: 1.524, 1.152 and 1.005 for 30, 100 and 3,000, whose average is 1.227.
    const QString description =
        "Histogram of the sums of 3 throws of one die. Most frequent sum: 6 (3 throws). Too few "
        "throws yet to test the fit to the exact distribution. Evidence against these dice: 1.2 "
        "to 1; at 20 to 1 or more they are rejected at the 5% level, however often you look. "
        "Seed of this run: " +
        QString::number(testing::kWindowSeed) + ".";
    EXPECT_EQ(accessible->text(QAccessible::Description), description);

    window_->show();
    // Among the axis numbers: on the chart, but in no sum's slot.
    const QPoint inChart(ChartArea(1.0).center().x(), ChartArea(1.0).bottom() - 2);
    QHelpEvent hover(QEvent::ToolTip, inChart, window_->mapToGlobal(inChart));
    QApplication::sendEvent(window_.get(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), description);
    QToolTip::hideText();
}

/// The tooltip the window shows when `at`, in its pixels, is pointed at; hidden again after.
QString TooltipAt(QWidget& window, const QPoint& at) {
    QHelpEvent hover(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &hover);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

/// The middle of the slot of the sum `s` on the chart of one die, in pixels.
QPoint SlotMiddle(int s) {
    const SumSlot slot = SlotOf(1, s);
    const double right = slot.barLeft + slot.barWidth;
    return TwipsRectF(slot.left, kAxisTop, right - slot.left, kAxisBottom - kAxisTop, 1.0)
        .center()
        .toPoint();
}

// A bar and an empty slot answer with their sum's tip; the slot's top, far above a short bar,
// answers as the bar does.
TEST_F(ExactOverlay, EachSlotTellsWhatItsSumStandsFor) {
    ThrowThreeSixes();
    window_->show();
    EXPECT_EQ(TooltipAt(*window_, SlotMiddle(6)),
              "Sum 6\nCount: 3 of 3 throws, 100.00%\nExact probability: 1/6, 16.67%\n"
              "Expected count: 0.5\nP(sum \u2264 6): 1, 100.00%\nP(sum \u2265 6): 1/6, 16.67%");
    const QPoint topOfTwo =
        SlotMiddle(2) - QPoint(0, FromTwips(kAxisBottom - kAxisTop, 1.0) / 2 - 2);
    EXPECT_EQ(TooltipAt(*window_, topOfTwo),
              "Sum 2\nCount: 0 of 3 throws, 0.00%\nExact probability: 1/6, 16.67%\n"
              "Expected count: 0.5\nP(sum \u2264 2): 1/3, 33.33%\nP(sum \u2265 2): 5/6, 83.33%");
}

// Guards against a statistic's label carrying another statistic's tooltip.
TEST_F(ExactOverlay, EachStatisticsLabelCarriesItsOwnTooltip) {
    ThrowThreeSixes();
    const struct {
        const char* label;
        const char* thrown;  // the tooltip's first line
        const char* exact;   // how its second line starts
    } cases[] = {
        {"lblMean", "Mean of the throws: 6", "Exact mean of the sum: "},
        {"lblMedian", "Median of the throws: 6", "Exact median of the sum: "},
        {"lblMode", "Mode of the throws: 6", "Exact mode of the sum: "},
        {"lblVariance", "Variance of the throws: 0", "Exact variance of the sum: "},
        {"lblStdDev", "Standard deviation of the throws: 0",
         "Exact standard deviation of the sum: "},
    };
    for (const auto& c : cases) {
        const QStringList lines = Find(QLatin1String(c.label))->toolTip().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << c.label;
        EXPECT_EQ(lines[0], QLatin1String(c.thrown)) << c.label;
        EXPECT_TRUE(lines[1].startsWith(QLatin1String(c.exact)))
            << c.label << ": " << lines[1].toStdString();
    }
}

}  // namespace
}  // namespace rollwick
