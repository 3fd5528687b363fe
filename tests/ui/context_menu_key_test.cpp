// SPDX-License-Identifier: MIT
// Shift+F10 as a second Menu key, on a plain window and on the program's two windows.
#include "ui/context_menu_key.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace rollwick {
namespace {

/// A window that notes the context menu requests that reach it, with a button that leaves them
/// to the window as a push button does.
class RequestNotingWindow final : public QWidget {
  public:
    RequestNotingWindow() : button(new QPushButton(QStringLiteral("Button"), this)) {
        resize(300, 200);
        button->setGeometry(200, 150, 80, 30);
        OpenContextMenuOnShiftF10(*this);
    }

    struct Request {
        QContextMenuEvent::Reason reason;
        QPoint globalPos;
    };
    std::optional<Request> noted;
    QPushButton* button;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        noted = Request{event->reason(), event->globalPos()};
    }
};

class ContextMenuKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    RequestNotingWindow window_;
};

TEST_F(ContextMenuKeyTest, AsksFromTheKeyboardAtTheFocusedControl) {
    window_.button->setFocus();
    QTest::keyClick(window_.button, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(window_.noted) << "the request goes up from the button to the window";
    EXPECT_EQ(window_.noted->reason, QContextMenuEvent::Keyboard);
    EXPECT_EQ(window_.noted->globalPos,
              window_.button->mapToGlobal(window_.button->rect().center()));
}

TEST_F(ContextMenuKeyTest, AsksAtTheWindowWhenNoControlHasTheFocus) {
    window_.button->clearFocus();
    ASSERT_EQ(window_.focusWidget(), nullptr);
    QTest::keyClick(&window_, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(window_.noted);
    EXPECT_EQ(window_.noted->reason, QContextMenuEvent::Keyboard);
    EXPECT_EQ(window_.noted->globalPos, window_.mapToGlobal(window_.rect().center()));
}

TEST_F(ContextMenuKeyTest, F10AloneAsksNothing) {
    window_.button->setFocus();
    QTest::keyClick(window_.button, Qt::Key_F10);
    EXPECT_FALSE(window_.noted);
}

}  // namespace
}  // namespace rollwick
