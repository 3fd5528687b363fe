// SPDX-License-Identifier: MIT
// The window as the widget tests open it: at start-up, with the pictures the build copies next
// to the program (ROLLWICK_PICTURES_DIR), its timers stopped and a scripted source.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <variant>

#include "pictures/dice_pictures.h"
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

/// A window at start-up whose timers never run: each test drives the ticks itself, and the
/// scripted source fails the test if the window draws a number the test did not hand it.
class WindowTest : public ::testing::Test {
  public:
    void Open(std::initializer_list<double> numbers = {}) {
        auto source = std::make_unique<ScriptedSource>(numbers);
        source_ = source.get();
        window_ = std::make_unique<MainWindow>(Pictures(), std::move(source));
    }
    void SetUp() override { Open(); }

    template <typename Widget = QWidget>
    Widget* Find(const QString& name) const {
        auto* widget = window_->findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
        EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
        return widget;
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
    void PressEveryWeight() const {
        for (int k = 0; k < kFaceCount; ++k)
            Press(QStringLiteral("btnProbs(%1)").arg(k), Qt::LeftButton);
    }
    void ShowAndActivate() const {
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    ScriptedSource* source_ = nullptr;
    std::unique_ptr<MainWindow> window_;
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
