// SPDX-License-Identifier: MIT
// The dialogs and warning boxes open at the zoom the main window is viewed at: their fonts, and
// with them their sizes, scale by the zoom, and every text reads whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>

#include "readouts/throws_text.h"
#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/window_fixture.h"
#include "ui/enter_throws_dialog.h"
#include "ui/own_dice_dialog.h"
#include "ui/password_dialog.h"
#include "ui/stop_after_dialog.h"
#include "ui/viewing.h"
#include "ui/warning_box.h"
#include "ui/zoomed.h"

namespace rollwick {
namespace {

/// A dialog of the program, opened over the main window as the program opens it.
struct DialogCase {
    const char* name;
    std::function<QDialog*(MainWindow& window)> opened;
};

const DialogCase kDialogs[] = {
    {"StopAfterOther",
     [](MainWindow& window) { return StopAfterDialog::open(window, 0, [](std::int64_t) {}); }},
    {"DiceOfMyOwn",
     [](MainWindow& window) {
         const DiceState& state = window.state();
         auto* dialog =
             new OwnDiceDialog(window, state.ownWeights, state.faceLabels, state.diceCount);
         dialog->setAttribute(Qt::WA_DeleteOnClose);
         dialog->open();
         return dialog;
     }},
    {"EnterThrows",
     [](MainWindow& window) {
         auto* dialog = new EnterThrowsDialog(window, ThrownDiceOf(window.state()),
                                              [](const EnteredThrows&) {});
         dialog->open();
         return dialog;
     }},
    {"LockWithAPassword",
     [](MainWindow& window) {
         AskPassword(window, PasswordPurpose::Lock, {}, [](const QString&) {});
         return window.findChild<QDialog*>(QStringLiteral("lockWithPassword"));
     }},
    {"Warning",
     [](MainWindow& window) {
         ShowWarning(window, "zoomedWarning",
                     QStringLiteral("The file could not be written: the disc is full."));
         return window.findChild<QDialog*>(QStringLiteral("zoomedWarning"));
     }},
};

using DialogZoomCase = std::tuple<DialogCase, int>;

class ZoomedDialog : public testing::WindowTest,
                     public ::testing::WithParamInterface<DialogZoomCase> {
  protected:
    void TearDown() override { window_->view(Viewing{}); }

    /// The case's dialog, opened while the main window is viewed at `percent`, and shown.
    QDialog& OpenedAt(int percent) {
        window_->view(Viewing{.zoomPercent = percent});
        QDialog* dialog = std::get<0>(GetParam()).opened(*window_);
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QApplication::processEvents();
        return *dialog;
    }
    static void Close(QDialog& dialog) {
        dialog.reject();
        QApplication::processEvents();
    }
};

TEST_P(ZoomedDialog, OpensWithItsFontAndSizeScaledAndEveryTextWhole) {
    ShowAndActivate();
    const int percent = std::get<1>(GetParam());
    QDialog& actual = OpenedAt(100);
    const double actualPoints = actual.font().pointSizeF();
    const QSize actualSize = actual.size();
    Close(actual);
    QDialog& zoomed = OpenedAt(percent);
    const double zoom = percent / 100.0;
    EXPECT_DOUBLE_EQ(zoomed.font().pointSizeF(), actualPoints * zoom);
    for (const QWidget* child : zoomed.findChildren<QWidget*>()) {
        EXPECT_DOUBLE_EQ(child->font().pointSizeF(), actualPoints * zoom)
            << child->metaObject()->className();
    }
    // Its layout sizes it from its texts, which grow with the font, and from its fields and the
    // style's margins, which do not all grow: it is larger at
    // every step past Actual Size, and no smaller than its layout asks.
    EXPECT_GE(zoomed.width(), actualSize.width());
    EXPECT_GE(zoomed.height(), actualSize.height());
    EXPECT_EQ(zoomed.width() * zoomed.height() > actualSize.width() * actualSize.height(),
              percent > 100);
    EXPECT_TRUE(zoomed.size().expandedTo(zoomed.minimumSizeHint()) == zoomed.size());
    EXPECT_EQ(testing::LabelsCut(zoomed).join(QStringLiteral(" | ")).toStdString(), "");
    for (const auto* button : zoomed.findChildren<QPushButton*>()) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    Close(zoomed);
}

std::string DialogZoomCaseName(const ::testing::TestParamInfo<DialogZoomCase>& info) {
    return std::string(std::get<0>(info.param).name) + "At" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryDialogAndStep, ZoomedDialog,
                         ::testing::Combine(::testing::ValuesIn(kDialogs),
                                            ::testing::ValuesIn(kZoomSteps)),
                         DialogZoomCaseName);

using ApplicationFont = testing::WindowTest;

// The main window's view sets the application's font, which the dialogs take, and leaves its
// own controls to fonts of their own, which the main window zooms itself: their family stays
// theirs, and Actual Size gives them back exactly.
TEST_F(ApplicationFont, FollowsTheMainWindowsViewAndLeavesItsControlsAlone) {
    const QFont actual = QApplication::font();
    const QFont button = Find("Command1")->font();
    window_->view(Viewing{.zoomPercent = 150});
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), actual.pointSizeF() * 1.5);
    EXPECT_EQ(QApplication::font().family(), actual.family());
    EXPECT_EQ(Find("Command1")->font().family(), button.family());
    EXPECT_DOUBLE_EQ(Find("Command1")->font().pointSizeF(), button.pointSizeF() * 1.5);
    window_->view(Viewing{});
    EXPECT_EQ(Find("Command1")->font(), button);
    EXPECT_EQ(QApplication::font(), actual);
    EXPECT_EQ(ActualApplicationFont(), actual);
}

}  // namespace
}  // namespace rollwick
