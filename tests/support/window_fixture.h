// SPDX-License-Identifier: MIT
// The window as the widget tests open it, all in one way: at start-up, with the pictures the
// build copies next to the program (ROLLWICK_PICTURES_DIR), its timers stopped and a scripted
// source.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "pictures/dice_pictures.h"
#include "sim/run_sources.h"
#include "support/roll_once.h"
#include "support/scripted_source.h"
#include "ui/main_window.h"

namespace rollwick::testing {

// The pictures the build copies next to the program.
inline const DicePictures& Pictures() {
    static const auto loaded = DicePictures::load(QDir(QStringLiteral(ROLLWICK_PICTURES_DIR)));
    if (const auto* error = std::get_if<PictureError>(&loaded)) {
        ADD_FAILURE() << error->message().toStdString();
        std::abort();
    }
    return std::get<DicePictures>(loaded);
}

// What a picture control shows, to compare with the picture it should show.
inline QImage Showing(QWidget* picture) {
    return static_cast<QLabel*>(picture)->pixmap().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
}

/// How many pixels of `widget`, as it paints itself now, have exactly the colour `colour`.
inline int PixelsOfColour(QWidget& widget, const QColor& colour) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

/// Finds the control `name` among the direct children of `window`, failing the test if there
/// is none.
template <typename Widget = QWidget>
Widget* Find(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
    EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
    return widget;
}

/// A window at start-up, and the scripted source it draws from.
struct OpenedWindow {
    std::unique_ptr<MainWindow> window;
    ScriptedSource* source;  ///< owned by the window
};

/// The seed of the first run of every window a test opens.
inline constexpr std::uint64_t kWindowSeed = 1;

/// Opens a window at start-up whose timers never run: a test drives the ticks itself, and the
/// scripted source, from which the throws and the frames alike draw, fails it if the window
/// draws a number beyond `numbers`.
inline OpenedWindow OpenWindow(std::vector<double> numbers = {}) {
    auto source = std::make_unique<ScriptedSource>(std::move(numbers));
    ScriptedSource* held = source.get();
    return {std::make_unique<MainWindow>(Pictures(), std::make_unique<OneSource>(std::move(source)),
                                         kWindowSeed),
            held};
}

/// Opens a window at start-up, as the program does, that throws from the program's own
/// generators with a first run of `seed`; its timers never run.
inline std::unique_ptr<MainWindow> OpenSeededWindow(std::uint64_t seed) {
    return std::make_unique<MainWindow>(Pictures(), std::make_unique<SeededSources>(), seed);
}

/// A test of the window that OpenWindow() gives, opened afresh by Open() where the test needs
/// numbers to throw, or by OpenSeeded() where it needs the program's generators.
class WindowTest : public ::testing::Test {
  public:
    void Open(std::vector<double> numbers = {}) {
        OpenedWindow opened = OpenWindow(std::move(numbers));
        window_ = std::move(opened.window);
        source_ = opened.source;
    }
    void OpenSeeded(std::uint64_t seed) {
        window_ = OpenSeededWindow(seed);
        source_ = nullptr;
    }
    void SetUp() override { Open(); }

    template <typename Widget = QWidget>
    Widget* Find(const QString& name) const {
        return testing::Find<Widget>(*window_, name);
    }
    QString Caption(const QString& name) const {
        if (auto* button = qobject_cast<QPushButton*>(Find(name))) return button->text();
        return Find<QLabel>(name)->text();
    }
    bool Shown(const QString& name) const { return Find(name)->isVisibleTo(window_.get()); }
    void Press(const QString& name, Qt::MouseButton button) const {
        QTest::mousePress(Find(name), button);
        QTest::mouseRelease(Find(name), button);
    }
    void Click(const QString& name) const {
        QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
    }
    /// Presses Roll Once `times` over and runs the nine frames of each, the last of which
    /// throws.
    void RollOnce(int times = 1) const {
        for (int t = 0; t < times; ++t) {
            Click("Command1");
            for (int tick = 0; tick < 9; ++tick) window_->timer1Tick();
        }
    }
    /// Throws one flat-out burst of the dice in force, then goes back to single throws.
    void ThrowFlatOut() const {
        const std::int64_t before = ThrowCount(window_->state().sumCounts);
        Click("Command2");
        Click("Command2");  // flat out
        // After a burst the engine pauses a few ticks before the next.
        for (int tick = 0; tick < 10 && ThrowCount(window_->state().sumCounts) == before; ++tick) {
            window_->timer1Tick();
        }
        Click("Command2");  // back to single throws
        ASSERT_EQ(ThrowCount(window_->state().sumCounts), before + kBurstThrows);
    }
    /// The window's action `name`, such as "showExactDistribution".
    QAction* Action(const char* name) const {
        auto* action = window_->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << "no action " << name;
        return action;
    }
    void PressEveryWeight() const {
        for (int k = 0; k < kFaceCount; ++k)
            Press(QStringLiteral("btnProbs(%1)").arg(k), Qt::LeftButton);
    }
    void ShowAndActivate() const {
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    ScriptedSource* source_ = nullptr;  ///< none in a window OpenSeeded() opened
    std::unique_ptr<MainWindow> window_;
};

/// A window whose source holds three Roll Once throws of a six with one die, for tests of what
/// the window makes of throws gathered.
class ThreeSixesTest : public WindowTest {
  public:
    void SetUp() override { Open(RollOnceNumbers({6}, 3)); }
    void ThrowThreeSixes() const {
        RollOnce(3);
        ASSERT_EQ(window_->state().sumCounts[6], 3);
    }
};

/// The object name of control `index` of a control array, as in "btnProbs(2)".
inline QString Name(const char* group, int index) {
    return QStringLiteral("%1(%2)").arg(group).arg(index);
}

// Counts the paint events of every widget while it is installed.
class PaintCounter final : public QObject {
  public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace rollwick::testing
