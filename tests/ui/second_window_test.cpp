// SPDX-License-Identifier: MIT
// What every second window has of its frame: it opens wholly on the screen, once, and stays
// where the user leaves it, at every step of the zoom; at its smallest and at its opening size
// every text reads whole.
#include "ui/second_window.h"

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QScatterSeries>
#include <QScreen>
#include <QTest>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/second_window_kinds.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_convergence_window.h"
#include "ui/charts/charted_experiment_results_window.h"
#include "ui/charts/charted_faces_window.h"
#include "ui/charts/charted_power_curve_window.h"
#include "ui/colours.h"
#include "ui/viewing.h"

namespace rollwick {
namespace {

using testing::CaseName;

class SecondWindowTest : public testing::WindowTest,
                         public ::testing::WithParamInterface<testing::WindowCase> {
  protected:
    SecondWindow& Made() {
        SecondWindow* window = GetParam().made(*window_);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
};

// Placed once, as it is first shown: moved by the user, hidden and shown again, it opens where
// the user left it.
TEST_P(SecondWindowTest, StaysWhereTheUserLeftItWhenShownAgain) {
    ShowAndActivate();
    SecondWindow& window = Made();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    const QPoint left = available.topLeft() + QPoint(41, 17);
    ASSERT_NE(window.pos(), left);
    window.move(left);
    QApplication::processEvents();
    window.hide();
    QApplication::processEvents();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), left);
}

// Every text reads whole at the window's smallest size and at the size it opens with, and the
// smallest size fits a laptop's 1366 x 768 screen, as it fits the tests' 800 x 800 one.
TEST_P(SecondWindowTest, EveryTextReadsWholeAtItsSmallestAndOpeningSizes) {
    SecondWindow& window = Made();
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
    EXPECT_LE(window.minimumWidth(), 800);
    EXPECT_LE(window.minimumHeight(), 700);
    const QSize opening = window.size();
    for (const QSize size : {GetParam().minimum, opening}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_FALSE(testing::ChartTexts(window).isEmpty());
        EXPECT_EQ(testing::CutShort(window), "") << "at " << size.width() << " x " << size.height();
    }
}

// Zoomed in step by step on the tests' 800 x 800 screen, too small for the greater steps, the
// window grows no larger than the screen's available area and stays wholly on it, never smaller
// than its least size, which is no larger than that area either; back at Actual Size, it is
// as large as before.
TEST_P(SecondWindowTest, StaysWhollyOnTheScreenAtEveryStep) {
    ShowAndActivate();
    SecondWindow& window = Made();
    const QRect available = window.screen()->availableGeometry();
    const QSize actual = window.size();
    for (const int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        window.view(Viewing{.zoomPercent = percent});
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().width() << " x " << window.frameGeometry().height();
        EXPECT_GE(window.width(), window.minimumWidth());
        EXPECT_GE(window.height(), window.minimumHeight());
    }
    EXPECT_GT(window.minimumWidth(), GetParam().minimum.width()) << "the least size grew";
    window.view(Viewing{});
    QApplication::processEvents();
    EXPECT_EQ(window.size(), actual);
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
}
/// The colours each series of `window`'s charts is drawn in, chart by chart: a line's pen, a
/// set of points' fill, an area's fill and a set of bars' fill; and the charts' own background,
/// title, axes' labels and legend's labels.
std::vector<QColor> SeriesColours(const QWidget& window) {
    std::vector<QColor> colours;
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        const QChart& chart = *view->chart();
        colours.push_back(chart.backgroundBrush().color());
        colours.push_back(chart.titleBrush().color());
        for (const QAbstractAxis* axis : chart.axes()) colours.push_back(axis->labelsColor());
        for (const QLegendMarker* marker : chart.legend()->markers()) {
            colours.push_back(marker->labelBrush().color());
        }
        for (QAbstractSeries* series : chart.series()) {
            if (auto* points = qobject_cast<QScatterSeries*>(series)) {
                colours.push_back(points->color());
            } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
                colours.push_back(line->pen().color());
            } else if (auto* area = qobject_cast<QAreaSeries*>(series)) {
                colours.push_back(area->brush().color());
            } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
                for (QBarSet* set : bars->barSets()) colours.push_back(set->color());
            }
        }
    }
    return colours;
}

/// The colour of the projector's that stands in the role `todays` has in today's set, at the
/// same opacity; none when no role has it.
std::optional<QColor> ProjectorsFor(const QColor& todays) {
    constexpr QColor Colours::*kRoles[] = {
        &Colours::bar,      &Colours::expected,   &Colours::fit,
        &Colours::estimate, &Colours::trueChance, &Colours::level,
        &Colours::change,   &Colours::needed,     &Colours::chartBackground,
        &Colours::chartText};
    for (const auto role : kRoles) {
        QColor opaque = todays;
        opaque.setAlpha(255);
        if (kTodaysColours.*role != opaque) continue;
        QColor projectors = kProjectorColours.*role;
        projectors.setAlpha(todays.alpha());
        return projectors;
    }
    return std::nullopt;
}

/// The width of every line of `window`'s charts, in pixels.
std::vector<double> LineWidths(const QWidget& window) {
    std::vector<double> widths;
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        for (QAbstractSeries* series : view->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series)) {
                widths.push_back(line->pen().widthF());
            }
        }
    }
    return widths;
}

// Every series, every chart's background and text take the projector's colour of their role,
// every line is at least 2 pixels wide, and turned off again the window is as it was to the
// pixel.
TEST_P(SecondWindowTest, TakesProjectorColoursAndGivesThemBack) {
    SecondWindow& window = Made();
    const std::vector<QColor> todays = SeriesColours(window);
    const QImage fresh = window.grab().toImage();
    std::vector<QColor> projectors;
    for (const QColor& colour : todays) {
        const std::optional<QColor> projector = ProjectorsFor(colour);
        ASSERT_TRUE(projector) << "no role has " << colour.name(QColor::HexArgb).toStdString();
        projectors.push_back(*projector);
    }

    window.view({.projectorColours = true});
    QApplication::processEvents();
    EXPECT_EQ(SeriesColours(window), projectors);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.palette().color(QPalette::WindowText), QColor(Qt::black));
    for (const double width : LineWidths(window)) EXPECT_GE(width, 2.0);
    EXPECT_NE(window.grab().toImage(), fresh);

    window.view({});
    QApplication::processEvents();
    EXPECT_EQ(SeriesColours(window), todays);
    EXPECT_EQ(window.grab().toImage(), fresh);
}

// Viewed at Actual Size, the window looks exactly as it did before any zoom was given it.
TEST_P(SecondWindowTest, LooksTheSameAtActualSize) {
    SecondWindow& window = Made();
    QApplication::processEvents();
    const QImage before = window.grab().toImage();
    window.view(Viewing{});
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().toImage() == before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SecondWindowTest, ::testing::ValuesIn(testing::kEveryKind),
                         CaseName());

}  // namespace
}  // namespace rollwick
