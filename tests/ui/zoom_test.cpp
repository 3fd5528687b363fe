// SPDX-License-Identifier: MIT
// The main window's zoom, on two offscreen screens of their own (zoom_screens.json): a large
// one, on which every step fits, and beside it one of 1280 x 1024, on which 125% is the largest.
// At each step every control's rectangle, the window's size, the fonts, the pictures, the chart's
// bars and lines scale by the factor; Actual Size restores them exactly; no text is cut. The
// View entries in every window change every window and are remembered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "files/rollwick_file.h"
#include "files/whole_file.h"
#include "sim/run_sources.h"
#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/charts_module_file.h"
#include "support/loaded_dice_state.h"
#include "support/roll_once.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"
#include "ui/colours.h"
#include "ui/following_window.h"
#include "ui/remembered_viewing.h"
#include "ui/twips.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// The offscreen screens of zoom_screens.json, by their names.
QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) return screen;
    }
    ADD_FAILURE() << "no screen " << name;
    return QGuiApplication::primaryScreen();
}

/// Every control of `window` by its name, with its rectangle; the axis numbers apart, since
/// they stand where the state says rather than where they were made.
QMap<QString, QRect> ControlRects(const QWidget& window) {
    QMap<QString, QRect> rects;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().startsWith(QLatin1String("lblGraph"))) continue;
        if (control->isWindow()) continue;
        rects.insert(control->objectName(), control->geometry());
    }
    return rects;
}

/// The size in points of the font of every control of `window` that shows a text, by its name.
QMap<QString, double> ControlPoints(const QWidget& window) {
    QMap<QString, double> points;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if ((label && !label->hasScaledContents()) || qobject_cast<const QPushButton*>(control) ||
            qobject_cast<const QComboBox*>(control)) {
            points.insert(control->objectName(), control->font().pointSizeF());
        }
    }
    return points;
}

/// Whether `scaled` is `base` times `zoom` to within `pixels` on each edge and in each size.
::testing::AssertionResult ScaledWithin(const QRect& base, const QRect& scaled, double zoom,
                                        double pixels) {
    const auto near = [=](int was, int now) { return std::abs(now - was * zoom) <= pixels; };
    if (near(base.x(), scaled.x()) && near(base.y(), scaled.y()) &&
        near(base.width(), scaled.width()) && near(base.height(), scaled.height())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << base.x() << ", " << base.y() << ", " << base.width() << " x " << base.height()
           << ") became (" << scaled.x() << ", " << scaled.y() << ", " << scaled.width() << " x "
           << scaled.height() << ") at " << zoom;
}

::testing::AssertionResult ScaledWithinAPixel(const QRect& base, const QRect& scaled, double zoom) {
    return ScaledWithin(base, scaled, zoom, 1.0);
}

/// The texts of `window`'s buttons that need more room than the style gives their captions.
QStringList ButtonsCut(const QWidget& window) {
    QStringList cut;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect area =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > area.width() || needed.height() > area.height()) {
            cut << button->text();
        }
    }
    return cut;
}

/// The box of the pixels of `image` in `colour`; empty where there are none.
QRect BoxOfColour(const QImage& image, const QColor& colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/// The distinct colours of `image`.
QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

class ZoomTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        // Three throws of one die, to stand as bars of a 2, a 5 and a 6 on the chart.
        std::vector<double> numbers;
        for (const int face : {2, 5, 6}) {
            const std::vector<double> once = testing::RollOnceNumbers({face});
            numbers.insert(numbers.end(), once.begin(), once.end());
        }
        Open(numbers);
        window_->setChartsModule(testing::kModule);
        window_->setScreen(ScreenNamed("large"));
        window_->move(ScreenNamed("large")->availableGeometry().topLeft() + QPoint(20, 20));
        ShowAndActivate();
    }
    /// Zooms in from the actual size with the Zoom In entry, step by step, to `percent`.
    void ZoomInTo(int percent) const {
        while (window_->viewing().zoomPercent < percent) {
            const int was = window_->viewing().zoomPercent;
            Action("zoomIn")->trigger();
            ASSERT_EQ(window_->viewing().zoomPercent, ZoomedIn(was));
        }
    }
    FollowingWindow* Opened(const char* action, const char* name) const {
        Action(action)->trigger();
        auto* window = window_->findChild<FollowingWindow*>(QLatin1String(name));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
};

struct StepCase {
    const char* name;
    int percent;
};

class ZoomStepTest : public ZoomTest, public ::testing::WithParamInterface<StepCase> {
  protected:
    double Zoom() const { return GetParam().percent / 100.0; }
};

// The layout keeps its proportions exactly: every control's rectangle, and the window's, is its
// rectangle at the actual size times the factor, to within a pixel.
TEST_P(ZoomStepTest, EveryRectangleScalesByTheFactor) {
    const QMap<QString, QRect> actual = ControlRects(*window_);
    const QSize actualSize = window_->size();
    ASSERT_EQ(actualSize, QSize(kClientWidth, kClientHeight));
    ZoomInTo(GetParam().percent);
    EXPECT_TRUE(ScaledWithinAPixel(QRect(QPoint(), actualSize), window_->rect(), Zoom()));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize()) << "the window keeps a fixed size";
    const QMap<QString, QRect> zoomed = ControlRects(*window_);
    ASSERT_EQ(zoomed.keys(), actual.keys());
    for (const QString& name : actual.keys()) {
        EXPECT_TRUE(ScaledWithinAPixel(actual[name], zoomed[name], Zoom())) << name.toStdString();
    }
    // The axis numbers stand where the state's twips say, at the zoom.
    for (std::size_t i = 0; i < kAxisLabelCount; ++i) {
        const AxisLabel& label = window_->state().controls.lblGraph[i];
        const QPoint at = Find(testing::Name("lblGraph", static_cast<int>(i)))->pos();
        EXPECT_LE(std::abs(at.x() - FromTwips(label.left, Zoom())), 0.5) << i;
        EXPECT_LE(std::abs(at.y() - FromTwips(label.top, Zoom())), 0.5) << i;
    }
}

TEST_P(ZoomStepTest, ActualSizeRestoresEveryRectangleExactly) {
    const QMap<QString, QRect> actual = ControlRects(*window_);
    QMap<QString, QPoint> numbers;
    for (int i = 0; i < static_cast<int>(kAxisLabelCount); ++i) {
        numbers.insert(testing::Name("lblGraph", i), Find(testing::Name("lblGraph", i))->pos());
    }
    ZoomInTo(GetParam().percent);
    Action("actualSize")->trigger();
    EXPECT_EQ(window_->viewing().zoomPercent, 100);
    EXPECT_EQ(window_->size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(ControlRects(*window_), actual);
    for (const QString& name : numbers.keys()) {
        EXPECT_EQ(Find(name)->pos(), numbers[name]) << name.toStdString();
    }
}

TEST_P(ZoomStepTest, EveryFontScalesByTheFactor) {
    const QMap<QString, double> actual = ControlPoints(*window_);
    ZoomInTo(GetParam().percent);
    const QMap<QString, double> zoomed = ControlPoints(*window_);
    ASSERT_EQ(zoomed.keys(), actual.keys());
    for (const QString& name : actual.keys()) {
        EXPECT_DOUBLE_EQ(zoomed[name], actual[name] * Zoom()) << name.toStdString();
    }
}

// No label, button or the dice box's text is cut at any step: neither the longest weight
// captions, which the window fits to their buttons, of ten loaded dice, nor any of the dice
// box's choices.
TEST_P(ZoomStepTest, EveryTextReadsWhole) {
    const QTemporaryDir folder;
    const QString die = folder.filePath(QStringLiteral("loaded.rollwick"));
    ASSERT_FALSE(WriteWholeFile(
        die, RollwickFileBytes(testing::LoadedDiceState("Ten Dice", {32762, 1, 1, 1, 1, 1}),
                               SeededSources().saved(), RollwickFileKind::Die)));
    ASSERT_TRUE(window_->openFile(die));
    ASSERT_EQ(Caption(QStringLiteral("btnProbs(0)")), QStringLiteral("p(1) = 32762/32767"));
    ZoomInTo(GetParam().percent);
    EXPECT_EQ(testing::CutShort(*window_), "");
    EXPECT_EQ(ButtonsCut(*window_), QStringList());
    auto* box = Find<QComboBox>(QStringLiteral("cmbDice"));
    for (int choice = 0; choice < box->count(); ++choice) {
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(choice)),
                  box->lineEdit()->width())
            << box->itemText(choice).toStdString();
    }
}

// The pictures fill their larger controls smoothly: scaled, they hold colours between their
// own, where a picture scaled by repeating pixels would hold only its own.
TEST_P(ZoomStepTest, ThePicturesFillTheirControlsSmoothly) {
    ZoomInTo(GetParam().percent);
    for (const char* group : {"imgSmall", "Image1"}) {
        auto* picture = Find<QLabel>(testing::Name(group, 0));
        if (!picture->isVisible()) continue;
        // The picture's own colours, and the window's behind its transparent pixels.
        QImage own(picture->pixmap().size(), QImage::Format_RGB32);
        own.fill(window_->palette().color(QPalette::Window));
        QPainter(&own).drawPixmap(0, 0, picture->pixmap());
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture->size()) << group;
        const QSet<QRgb> blended = ColoursOf(shown) - ColoursOf(own);
        if (GetParam().percent == 100) {
            EXPECT_TRUE(blended.isEmpty()) << group << ": shown as it is at the actual size";
        } else {
            EXPECT_GT(blended.size(), 0) << group << ": scaled by repeating pixels";
        }
    }
}

// The bars, the exact distribution's marks and the normal curve stand where their twips say at
// the zoom, and the axes are as many times as thick.
TEST_P(ZoomStepTest, TheChartScalesItsBarsMarksCurveAndLines) {
    RollOnce(3);
    Action("showExactDistribution")->trigger();
    Action("showNormalApproximation")->trigger();
    const auto paint = [this] { return Find(QStringLiteral("chart"))->grab().toImage(); };
    const QImage actual = paint();
    const QRect bars = BoxOfColour(actual, kTodaysColours.bar);
    const QRect marks = BoxOfColour(actual, kTodaysColours.expected);
    const QRect curve = BoxOfColour(actual, kTodaysColours.fit);
    ASSERT_FALSE(bars.isEmpty() || marks.isEmpty() || curve.isEmpty());
    ZoomInTo(GetParam().percent);
    const QImage zoomed = paint();
    EXPECT_TRUE(ScaledWithinAPixel(bars, BoxOfColour(zoomed, kTodaysColours.bar), Zoom()));
    EXPECT_TRUE(ScaledWithinAPixel(marks, BoxOfColour(zoomed, kTodaysColours.expected), Zoom()));
    // The curve is smoothed, so that only the middle of its pen is wholly its colour: its
    // edges may fall a pixel further either way.
    EXPECT_TRUE(ScaledWithin(curve, BoxOfColour(zoomed, kTodaysColours.fit), Zoom(), 2.0));
    // Across the y axis, halfway up: its ink is kAxisPixels times the zoom wide.
    const int row = static_cast<int>(FromTwips((kAxisTop + kAxisBottom) / 2, Zoom()));
    const QColor ink = window_->palette().color(QPalette::WindowText);
    int inked = 0;
    for (int x = 0; x < static_cast<int>(FromTwips(kAxisLeft, Zoom())) + 10; ++x) {
        inked += zoomed.pixelColor(x, row) == ink;
    }
    EXPECT_LE(std::abs(inked - kAxisPixels * Zoom()), 1.0) << inked;
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepTest,
                         ::testing::Values(StepCase{"Actual", 100}, StepCase{"Quarter", 125},
                                           StepCase{"Half", 150}, StepCase{"ThreeQuarters", 175},
                                           StepCase{"Double", 200}),
                         CaseName{});

TEST_F(ZoomTest, ZoomInStopsAtTheGreatestStepAndSaysWhy) {
    EXPECT_FALSE(Action("zoomOut")->isEnabled()) << "nothing is smaller than the actual size";
    ZoomInTo(200);
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
    EXPECT_EQ(Action("zoomIn")->toolTip(), "The window is at the greatest zoom.");
    EXPECT_TRUE(Action("zoomOut")->isEnabled());
    Action("zoomOut")->trigger();
    EXPECT_EQ(window_->viewing().zoomPercent, 175);
    EXPECT_TRUE(Action("zoomIn")->isEnabled());
}

// On a screen of 1280 x 1024, 150% (1253 x 1068) no longer fits: 125% is the last step offered,
// no viewing makes the window larger, and a window zoomed near the screen's corner is moved
// back wholly onto it.
TEST_F(ZoomTest, OnASmallerScreenTheLargestStepThatFitsIsTheLast) {
    QScreen* smaller = ScreenNamed("smaller");
    window_->setScreen(smaller);
    const QRect available = smaller->availableGeometry();
    window_->move(available.bottomRight() - QPoint(kClientWidth, kClientHeight));
    QApplication::processEvents();
    ASSERT_EQ(window_->screen(), smaller);
    Action("zoomIn")->trigger();
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    EXPECT_TRUE(available.contains(window_->frameGeometry()))
        << "the zoomed window lies wholly on its screen";
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
    EXPECT_EQ(Action("zoomIn")->toolTip(),
              "A larger zoom would not fit the main window on this screen.");
    window_->view({.zoomPercent = 200});
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    EXPECT_LE(window_->frameGeometry().height(), available.height());
}

// A window zoomed to 200% on the large screen and moved to the smaller one is held to 125%,
// the largest that fits there, and is wholly on it; back on the large one, Zoom In is offered.
TEST_F(ZoomTest, MovedToASmallerScreenTheZoomIsHeldToWhatFits) {
    ZoomInTo(200);
    QScreen* smaller = ScreenNamed("smaller");
    window_->setScreen(smaller);
    window_->move(smaller->availableGeometry().topLeft() + QPoint(40, 30));
    QApplication::processEvents();
    ASSERT_EQ(window_->screen(), smaller);
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    EXPECT_TRUE(
        ScaledWithinAPixel(QRect(0, 0, kClientWidth, kClientHeight), window_->rect(), 1.25));
    EXPECT_TRUE(smaller->availableGeometry().contains(window_->frameGeometry()));
    EXPECT_FALSE(Action("zoomIn")->isEnabled());
    window_->setScreen(ScreenNamed("large"));
    QApplication::processEvents();
    EXPECT_TRUE(Action("zoomIn")->isEnabled());
}

TEST_F(ZoomTest, TheKeysZoomInEveryWindow) {
    QTest::keyClick(window_.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window_->viewing().zoomPercent, 150);
    QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    QTest::keyClick(window_.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window_->viewing().zoomPercent, 100);

    FollowingWindow* faces = Opened("showFaceTallies", "facesWindow");
    ASSERT_NE(faces, nullptr);
    faces->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(faces));
    QTest::keyClick(faces, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window_->viewing().zoomPercent, 125);
    EXPECT_EQ(faces->viewing().zoomPercent, 125);
}

// A second window's entries act on the one viewing of the program: the main window and every
// other second window follow, and the choice is remembered.
TEST_F(ZoomTest, AChangeInASecondWindowReachesEveryWindow) {
    FollowingWindow* convergence = Opened("showConvergence", "convergenceWindow");
    FollowingWindow* faces = Opened("showFaceTallies", "facesWindow");
    ASSERT_TRUE(convergence && faces);
    const auto entry = [](QWidget* window, const char* name) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    };
    entry(convergence, "zoomIn")->trigger();
    entry(faces, "projectorColours")->trigger();
    const Viewing chosen{.zoomPercent = 125, .projectorColours = true};
    EXPECT_EQ(window_->viewing(), chosen);
    EXPECT_EQ(convergence->viewing(), chosen);
    EXPECT_EQ(faces->viewing(), chosen);
    EXPECT_TRUE(
        ScaledWithinAPixel(QRect(0, 0, kClientWidth, kClientHeight), window_->rect(), 1.25));
    EXPECT_TRUE(Action("projectorColours")->isChecked());
    EXPECT_TRUE(entry(convergence, "projectorColours")->isChecked());
    EXPECT_EQ(RememberedViewing(), chosen);
}

// A window opened later starts as the user last chose; a viewing not chosen from the View
// entries, as --zoom's, is not remembered.
TEST_F(ZoomTest, TheViewingChosenIsRememberedForTheNextWindow) {
    ZoomInTo(150);
    Action("projectorColours")->trigger();
    const Viewing chosen{.zoomPercent = 150, .projectorColours = true};
    EXPECT_EQ(RememberedViewing(), chosen);
    const testing::OpenedWindow next = testing::OpenWindow();
    EXPECT_EQ(next.window->viewing(), chosen);
    EXPECT_TRUE(
        ScaledWithinAPixel(QRect(0, 0, kClientWidth, kClientHeight), next.window->rect(), 1.5));
    window_->view({.zoomPercent = 200});
    EXPECT_EQ(RememberedViewing(), chosen);
}

}  // namespace
}  // namespace rollwick
