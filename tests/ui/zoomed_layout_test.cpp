// SPDX-License-Identifier: MIT
// A window laid out through a ZoomedLayout: at actual size exactly as its own layout alone would
// lay it out; at each step every control at the zoom times each of its edges, to within a
// pixel, however many controls lie before it; a control whose text grows given room for it; and
// a resized window still stretching the control that stretches.
#include "ui/zoomed_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/viewing.h"
#include "ui/zoomed.h"

namespace rollwick {
namespace {

constexpr int kRows = 12;
constexpr int kColumns = 5;

/// A window of a column of labels, a row of labels in a grid below them, and a frame that
/// stretches between: made with `layOut`, which makes its layout out of the one it is given.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::vector<QWidget*> controls;
    QFrame* stretching = nullptr;
    QLabel* last = nullptr;
};

/// The window laid out by a QVBoxLayout of its own, or (`zoomed`) under a ZoomedLayout.
Window Made(bool zoomed) {
    Window made;
    QWidget& window = *made.window;
    auto* column = zoomed ? new QVBoxLayout : new QVBoxLayout(&window);
    if (zoomed) new ZoomedLayout(window, column);
    for (int i = 0; i < kRows; ++i) {
        auto* label = new QLabel(QStringLiteral("Row %1 of the column").arg(i), &window);
        column->addWidget(label);
        made.controls.push_back(label);
    }
    made.stretching = new QFrame(&window);
    column->addWidget(made.stretching, 1);
    made.controls.push_back(made.stretching);
    auto* row = new QGridLayout;
    for (int i = 0; i < kColumns; ++i) {
        made.last = new QLabel(QStringLiteral("Column %1").arg(i), &window);
        row->addWidget(made.last, 0, i);
        made.controls.push_back(made.last);
    }
    column->addLayout(row);
    window.resize(520, 640);
    window.show();
    QApplication::processEvents();
    return made;
}

/// Views `made`, which is under a ZoomedLayout, at `percent`, as a second window does.
void View(Window& made, int percent) {
    const double zoom = percent / 100.0;
    static_cast<ZoomedLayout*>(made.window->layout())->setZoom(zoom);
    made.window->setFont(Zoomed(ActualApplicationFont(), zoom));
    // The window's least size follows its layout's: at the step, before the window is resized.
    made.window->layout()->activate();
    made.window->resize(Zoomed(QSizeF(520, 640), zoom));
    QApplication::processEvents();
}

std::vector<QRect> Rects(const Window& made) {
    std::vector<QRect> rects;
    for (const QWidget* control : made.controls) rects.push_back(control->geometry());
    return rects;
}

std::string Text(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

TEST(ZoomedLayoutAtActualSize, LaysOutAsTheWindowsOwnLayoutAlone) {
    const Window own = Made(false);
    Window zoomed = Made(true);
    EXPECT_EQ(Rects(zoomed), Rects(own));
    View(zoomed, 175);
    View(zoomed, 100);
    EXPECT_EQ(Rects(zoomed), Rects(own)) << "back at actual size";
}

class ZoomedLayoutAtAStep : public ::testing::TestWithParam<int> {};

// Each edge within a pixel of the zoom times where it lies at actual size. Rounded each margin,
// gap and line in turn, the lowest of a dozen labels would lie several pixels off.
TEST_P(ZoomedLayoutAtAStep, PlacesEveryControlAtTheZoomTimesEachEdge) {
    Window made = Made(true);
    const std::vector<QRect> actual = Rects(made);
    View(made, GetParam());
    const double zoom = GetParam() / 100.0;
    const std::vector<QRect> rects = Rects(made);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const QRect& was = actual[i];
        const QRect& is = rects[i];
        const auto near = [zoom](int before, int now) {
            return std::abs(now - before * zoom) <= 1.0;
        };
        EXPECT_TRUE(near(was.left(), is.left()) && near(was.top(), is.top()) &&
                    near(was.right() + 1, is.right() + 1))
            << "control " << i << " at " << Text(was) << " lies at " << Text(is);
        // Taller only where its text at the zoomed font needs it, never shorter.
        EXPECT_GE(is.height() + 1.0, was.height() * zoom) << "control " << i;
        EXPECT_LE(is.height(), std::max(was.height() * zoom + 1.0,
                                        double(made.controls[i]->sizeHint().height())))
            << "control " << i;
    }
}

std::string StepName(const ::testing::TestParamInfo<int>& step) {
    return "At" + std::to_string(step.param);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ZoomedLayoutAtAStep, ::testing::ValuesIn(kZoomSteps), StepName);

TEST(ZoomedLayoutAt150, GivesATextThatGrewTheRoomItNeeds) {
    Window made = Made(true);
    View(made, 150);
    made.last->setText(QStringLiteral("The last column, now with a good deal more to say"));
    QApplication::processEvents();
    EXPECT_GE(made.last->width(), made.last->sizeHint().width());
    EXPECT_LE(made.last->geometry().right(), made.window->width());
}

TEST(ZoomedLayoutAt150, StretchesTheStretchingControlInAResizedWindow) {
    Window made = Made(true);
    View(made, 150);
    const int before = made.stretching->height();
    made.window->resize(made.window->width(), made.window->height() + 150);
    QApplication::processEvents();
    EXPECT_NEAR(made.stretching->height(), before + 150, 1.0);
    EXPECT_NEAR(made.last->geometry().bottom(), made.window->height() - 1 - 11 * 1.5, 2.0);
}

}  // namespace
}  // namespace rollwick
