// SPDX-License-Identifier: MIT
// Every second window at every step of the zoom, on a screen with room for each of them at its
// greatest: the window and each of its controls scale by the zoom, its charts draw their texts,
// lines and marks at the zoom, nothing is cut short, and Actual Size restores it exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>
#include <tuple>

#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/charts_module_file.h"
#include "support/second_window_kinds.h"
#include "support/window_fixture.h"
#include "support/zoom_measures.h"
#include "ui/following_window.h"
#include "ui/main_window.h"
#include "ui/viewing.h"
#include "ui/zoomed.h"

namespace rollwick {
namespace {

using testing::PlacedControl;

/// How far each edge of a control may lie from the zoom times where it lies at actual size: a
/// pixel, as each edge is rounded on its own.
constexpr double kSlack = 1.0;

/// How much more than that a control's text at the zoomed font may need, along its width or
/// height, that it takes from the room after it: the Cancel button's height at 175% (1.5 px),
/// the faces table's width at 125% (2.25 px), both sized to their text. It is never given more
/// than it asks for.
constexpr double kTextRoom = 3.0;

/// How far a part a control places within itself (a table's headers, corner and viewport) may
/// lie from the zoom times where it lies: the control rounds its own lengths, a table the
/// height of each row, and the part follows its control's size.
constexpr double kPartSlack = 3.0;

/// Whether `now`, the rectangle of `control` at `zoom`, lies where `actual` at `zoom` lies.
bool ScaledWithin(const QRect& actual, const QRect& now, double zoom, const QWidget& control) {
    const bool part = !control.parentWidget()->isWindow();
    const auto near = [zoom, part](int was, int is) {
        return std::abs(is - was * zoom) <= (part ? kPartSlack : kSlack);
    };
    // A length the control's text needs more of: more than the zoom times it, no more than it
    // asks for.
    const auto length = [&](int was, int is, int asks) {
        const double scaled = was * zoom;
        return near(was, is) ||
               (!part && is > scaled && is <= scaled + kSlack + kTextRoom && is <= asks);
    };
    const QSize asks = control.sizeHint();
    return near(actual.left(), now.left()) && near(actual.top(), now.top()) &&
           length(actual.width(), now.width(), asks.width()) &&
           length(actual.height(), now.height(), asks.height());
}

std::string Text(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

using ZoomCase = std::tuple<testing::WindowCase, int>;

class SecondWindowZoom : public testing::WindowTest,
                         public ::testing::WithParamInterface<ZoomCase> {
  protected:
    /// The window of the case's kind, shown at actual size beside the main window.
    SecondWindow& Shown() {
        ShowAndActivate();
        SecondWindow* window = std::get<0>(GetParam()).made(*window_);
        window->view(Viewing{});
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        return *window;
    }
    static int Percent() { return std::get<1>(GetParam()); }
    static void View(SecondWindow& window, int percent) {
        window.view(Viewing{.zoomPercent = percent});
        QApplication::processEvents();
    }
    /// Views the program at `percent` as the main window does, with the application's font at
    /// the zoom, which a window made meanwhile starts from.
    void ViewTheProgram(int percent) const { window_->view(Viewing{.zoomPercent = percent}); }
    /// The application's font back at actual size, for the next test.
    void TearDown() override { ZoomApplicationFont(Viewing{}); }
};

TEST_P(SecondWindowZoom, ScalesTheWindowAndEachControlByTheZoom) {
    SecondWindow& window = Shown();
    const QSize actual = window.size();
    const QSize actualMinimum = window.minimumSize();
    const std::vector<PlacedControl> controls = testing::PlacedControls(window);
    ASSERT_FALSE(controls.empty());
    View(window, Percent());
    const double zoom = Percent() / 100.0;
    EXPECT_NEAR(window.width(), actual.width() * zoom, 1.0);
    EXPECT_NEAR(window.height(), actual.height() * zoom, 1.0);
    EXPECT_NEAR(window.minimumWidth(), actualMinimum.width() * zoom, 1.0);
    EXPECT_NEAR(window.minimumHeight(), actualMinimum.height() * zoom, 1.0);
    const std::vector<PlacedControl> zoomed = testing::PlacedControls(window);
    ASSERT_EQ(zoomed.size(), controls.size()) << "the same controls show at every step";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(ScaledWithin(controls[i].rect, zoomed[i].rect, zoom, *zoomed[i].control))
            << controls[i].name.toStdString() << " at " << Text(controls[i].rect) << " lies at "
            << Text(zoomed[i].rect);
    }
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

TEST_P(SecondWindowZoom, CutsNoTextShort) {
    SecondWindow& window = Shown();
    View(window, Percent());
    EXPECT_FALSE(testing::ChartTexts(window).isEmpty());
    EXPECT_EQ(testing::CutShort(window), "");
    // At its least size too, which grows with the zoom.
    window.resize(window.minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(testing::CutShort(window), "") << "at its least size";
}

TEST_P(SecondWindowZoom, DrawsItsChartsTextsLinesAndMarksAtTheZoom) {
    SecondWindow& window = Shown();
    const std::vector<testing::ChartSize> actual = testing::ChartSizes(window);
    ASSERT_FALSE(actual.empty());
    View(window, Percent());
    const std::vector<testing::ChartSize> zoomed = testing::ChartSizes(window);
    ASSERT_EQ(zoomed.size(), actual.size());
    const double zoom = Percent() / 100.0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Margins are whole pixels; the rest is drawn at any size.
        EXPECT_NEAR(zoomed[i].size, actual[i].size * zoom, 0.5) << actual[i].what.toStdString();
    }
}

// Back at Actual Size from the step, every control, font, line and mark is exactly as it was:
// each step scales from the actual sizes, not from the step before.
TEST_P(SecondWindowZoom, ActualSizeRestoresTheWindowExactly) {
    SecondWindow& window = Shown();
    const QSize actual = window.size();
    const std::vector<PlacedControl> controls = testing::PlacedControls(window);
    const std::vector<testing::ChartSize> sizes = testing::ChartSizes(window);
    const QFont font = window.font();
    View(window, Percent());
    View(window, ZoomedIn(Percent()));
    View(window, 100);
    EXPECT_EQ(window.size(), actual);
    EXPECT_EQ(window.font(), font);
    EXPECT_EQ(testing::PlacedControls(window), controls);
    EXPECT_EQ(testing::ChartSizes(window), sizes);
}

// The size the user leaves the window at is the one each step scales.
TEST_P(SecondWindowZoom, ScalesTheSizeTheUserLeftItAt) {
    SecondWindow& window = Shown();
    const QSize left = window.size() + QSize(31, 17);
    window.resize(left);
    QApplication::processEvents();
    View(window, Percent());
    const double zoom = Percent() / 100.0;
    EXPECT_NEAR(window.width(), left.width() * zoom, 1.0);
    EXPECT_NEAR(window.height(), left.height() * zoom, 1.0);
    View(window, 100);
    EXPECT_EQ(window.size(), left);
}

// A size given while the window is hidden, before it is first shown, counts as the user's too.
TEST_P(SecondWindowZoom, ScalesASizeGivenWhileHidden) {
    ShowAndActivate();
    SecondWindow* window = std::get<0>(GetParam()).made(*window_);
    window->view(Viewing{});
    const QSize given = window->size() + QSize(29, 13);
    window->resize(given);
    View(*window, Percent());
    const double zoom = Percent() / 100.0;
    EXPECT_NEAR(window->width(), given.width() * zoom, 1.0);
    EXPECT_NEAR(window->height(), given.height() * zoom, 1.0);
    View(*window, 100);
    EXPECT_EQ(window->size(), given);
}

/// What a window looks like at its zoom: its size and least size, its font, where each of its
/// controls lies and the sizes its charts draw at.
struct Look {
    QSize size;
    QSize minimum;
    QFont font;
    std::vector<PlacedControl> controls;
    std::vector<testing::ChartSize> chartSizes;
};

Look LookOf(const SecondWindow& window) {
    return {window.size(), window.minimumSize(), window.font(), testing::PlacedControls(window),
            testing::ChartSizes(window)};
}

/// Expects `is` to be `was` to the pixel, control by control and size by size, saying which.
void ExpectTheSame(const Look& is, const Look& was) {
    EXPECT_EQ(Text(QRect({}, is.size)), Text(QRect({}, was.size))) << "the window's size";
    EXPECT_EQ(Text(QRect({}, is.minimum)), Text(QRect({}, was.minimum))) << "its least size";
    EXPECT_EQ(is.font.toString().toStdString(), was.font.toString().toStdString());
    ASSERT_EQ(is.controls.size(), was.controls.size()) << "the same controls show";
    for (std::size_t i = 0; i < was.controls.size(); ++i) {
        EXPECT_EQ(is.controls[i].name, was.controls[i].name);
        EXPECT_EQ(Text(is.controls[i].rect), Text(was.controls[i].rect))
            << was.controls[i].name.toStdString();
    }
    ASSERT_EQ(is.chartSizes.size(), was.chartSizes.size());
    for (std::size_t i = 0; i < was.chartSizes.size(); ++i) {
        EXPECT_EQ(is.chartSizes[i].what, was.chartSizes[i].what);
        EXPECT_EQ(is.chartSizes[i].size, was.chartSizes[i].size)
            << was.chartSizes[i].what.toStdString();
    }
}

// A window opened while the program is at the step (started at it, or zoomed in before the
// window was first asked for) looks exactly as one opened at actual size and then zoomed to the
// step; at Actual Size it looks as one never zoomed, and back at the step as it first opened.
TEST_P(SecondWindowZoom, OpenedAtTheStepLooksAsOneZoomedAfterOpening) {
    SecondWindow& zoomedLater = Shown();
    const Look actual = LookOf(zoomedLater);
    ViewTheProgram(Percent());
    View(zoomedLater, Percent());
    const Look zoomed = LookOf(zoomedLater);
    SecondWindow* openedZoomed = std::get<0>(GetParam()).made(*window_);
    View(*openedZoomed, Percent());
    openedZoomed->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(openedZoomed));
    QApplication::processEvents();
    {
        SCOPED_TRACE("opened at the step");
        ExpectTheSame(LookOf(*openedZoomed), zoomed);
    }
    ViewTheProgram(100);
    View(*openedZoomed, 100);
    {
        SCOPED_TRACE("at Actual Size");
        ExpectTheSame(LookOf(*openedZoomed), actual);
    }
    ViewTheProgram(Percent());
    View(*openedZoomed, Percent());
    {
        SCOPED_TRACE("back at the step");
        ExpectTheSame(LookOf(*openedZoomed), zoomed);
    }
}

/// A case of a window and a step named by both, as "FaceTalliesAt150".
template <typename Case>
std::string WindowAndStepName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(std::get<0>(info.param).name) + "At" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndStep, SecondWindowZoom,
                         ::testing::Combine(::testing::ValuesIn(testing::kEveryKind),
                                            ::testing::ValuesIn(kZoomSteps)),
                         WindowAndStepName<ZoomCase>);

/// A window the main window opens from its menu, from the charts' module as the program loads
/// it, and gives what it shows after the window is first viewed.
struct MenuWindowCase {
    const char* name;
    const char* action;      ///< the main window's action that opens it
    const char* objectName;  ///< the window's
};

constexpr MenuWindowCase kMenuWindows[] = {
    {"Convergence", "showConvergence", "convergenceWindow"},
    {"FaceTallies", "showFaceTallies", "facesWindow"},
};

using MenuZoomCase = std::tuple<MenuWindowCase, int>;

class MenuWindowZoom : public testing::WindowTest,
                       public ::testing::WithParamInterface<MenuZoomCase> {
  protected:
    static int Percent() { return std::get<1>(GetParam()); }
    /// Opens a main window of its own, throws a flat-out burst from the program's generators,
    /// views the program at `percent` and opens the case's window from the menu: that window,
    /// shown, or none.
    SecondWindow* OpenedAt(int percent) {
        OpenSeeded(testing::kKindsSeed);
        window_->setChartsModule(testing::kModule);
        ShowAndActivate();
        ThrowFlatOut();
        window_->view(Viewing{.zoomPercent = percent});
        Action(std::get<0>(GetParam()).action)->trigger();
        auto* opened =
            window_->findChild<FollowingWindow*>(QLatin1String(std::get<0>(GetParam()).objectName));
        if (opened == nullptr || !QTest::qWaitForWindowExposed(opened)) return nullptr;
        QApplication::processEvents();
        return opened;
    }
    /// The application's font back at actual size, for the next test.
    void TearDown() override { ZoomApplicationFont(Viewing{}); }
};

// The program's own path: a window opened while the program is at the step, made in the charts'
// module and given what it shows after the main window first views it, looks exactly as one
// opened at actual size and then zoomed. Opened first, it is the module's first window, which
// may be the first thing the module asks the application's font of actual size for.
TEST_P(MenuWindowZoom, OpenedAtTheStepLooksAsOneZoomedAfterOpening) {
    SecondWindow* openedZoomed = OpenedAt(Percent());
    ASSERT_NE(openedZoomed, nullptr);
    EXPECT_EQ(openedZoomed->font(), Zoomed(ActualApplicationFont(), Percent() / 100.0));
    const Look opened = LookOf(*openedZoomed);
    SecondWindow* zoomedLater = OpenedAt(100);
    ASSERT_NE(zoomedLater, nullptr);
    window_->view(Viewing{.zoomPercent = Percent()});
    QApplication::processEvents();
    ExpectTheSame(opened, LookOf(*zoomedLater));
}

INSTANTIATE_TEST_SUITE_P(EveryMenuWindowAndStep, MenuWindowZoom,
                         ::testing::Combine(::testing::ValuesIn(kMenuWindows),
                                            ::testing::ValuesIn(kZoomSteps)),
                         WindowAndStepName<MenuZoomCase>);

/// The pen widths of the power curve's intervals, which it adds once its run has finished.
std::vector<double> IntervalWidths(const QWidget& window) {
    std::vector<double> widths;
    for (const auto* view : window.findChildren<QChartView*>()) {
        for (const QAbstractSeries* series : view->chart()->series()) {
            const auto* line = qobject_cast<const QLineSeries*>(series);
            if (line && line->objectName().endsWith(QStringLiteral("Interval"))) {
                widths.push_back(line->pen().widthF());
            }
        }
    }
    return widths;
}

using SeriesAddedLater = testing::WindowTest;

// A series a window adds after it was zoomed is drawn at the zoom too.
TEST_F(SeriesAddedLater, IsDrawnAtTheZoom) {
    SecondWindow* actual = testing::FinishedPowerCurve(*window_);
    const std::vector<double> widths = IntervalWidths(*actual);
    ASSERT_FALSE(widths.empty());
    const DiceState state = testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1});
    static ExperimentPool pool(2);
    auto* zoomed = new ChartedPowerCurveWindow(
        *window_, *PlanPowerCurve(state, 100, testing::kKindsSeed), pool);
    zoomed->view(Viewing{.zoomPercent = 175});
    ASSERT_TRUE(QTest::qWaitFor([zoomed] { return zoomed->finished(); }, 60'000));
    zoomed->showProgress();
    const std::vector<double> zoomedWidths = IntervalWidths(*zoomed);
    ASSERT_EQ(zoomedWidths.size(), widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        EXPECT_DOUBLE_EQ(zoomedWidths[i], widths[i] * 1.75);
    }
}

}  // namespace
}  // namespace rollwick
