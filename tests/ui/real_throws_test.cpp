// SPDX-License-Identifier: MIT
// Real throws in the window: Open Throws… and Enter Throws… make the same run of the same
// throws, bad input is refused with nothing changed, and the throwing controls rest.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "readouts/window_view.h"
#include "sim/running_record.h"
#include "stats/statistics.h"
#include "support/file_bytes.h"
#include "support/file_dialogs.h"
#include "support/window_fixture.h"
#include "ui/enter_throws_dialog.h"

namespace rollwick {
namespace {

using testing::CancelDialogOpenedBy;
using testing::WriteBytes;

/// 150 throws of one die, the faces walking 1 to 6 with a stumble every seventh throw, so the
/// record has points past the every-count checkpoints and the counts are not all alike.
QByteArray FacesText() {
    QByteArray text = "face\n";
    for (int i = 0; i < 150; ++i) text += QByteArray::number(1 + (i + i / 7) % kFaceCount) + "\n";
    return text;
}

class RealThrowsTest : public testing::WindowTest {
  public:
    QString FileOf(const QByteArray& bytes) {
        const QString name = folder_.filePath(QStringLiteral("throws.csv"));
        WriteBytes(name, bytes);
        return name;
    }
    EnterThrowsDialog* OpenEnterThrows() const {
        Action("enterThrows")->trigger();
        auto* dialog = window_->findChild<EnterThrowsDialog*>(QStringLiteral("enterThrowsDialog"));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static void Type(EnterThrowsDialog& dialog, const QString& text) {
        auto* lines = dialog.findChild<QPlainTextEdit*>(QStringLiteral("throwsText"));
        lines->moveCursor(QTextCursor::End);
        // As typed: the characters of each line, and Return between them.
        const QStringList typedLines = text.split(u'\n');
        for (qsizetype i = 0; i < typedLines.size(); ++i) {
            if (i > 0) QTest::keyClick(lines, Qt::Key_Return);
            QTest::keyClicks(lines, typedLines[i]);
        }
    }
    static QString Typed(EnterThrowsDialog& dialog) {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("throwsText"))->toPlainText();
    }
    static QString Found(EnterThrowsDialog& dialog) {
        return dialog.findChild<QLabel*>(QStringLiteral("throwsFound"))->text();
    }
    static void UseThem(EnterThrowsDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

  private:
    QTemporaryDir folder_;
};

// The window's counts after Open Throws are the file's, its description counts them as
// entered, and Roll Once and the mode button rest and say why until Reset.
TEST_F(RealThrowsTest, OpenThrowsMakesTheFilesCountsTheRun) {
    window_->show();
    Find<QComboBox>("cmbDice")->setCurrentIndex(1);  // two dice
    ASSERT_TRUE(window_->openThrows(FileOf("3,4\n6,6\n1,2\n6,5\n")));
    SumTable<std::int64_t> counts{};
    counts[7] = 1;
    counts[12] = 1;
    counts[3] = 1;
    counts[11] = 1;
    EXPECT_EQ(window_->state().sumCounts, counts);
    EXPECT_EQ(window_->state().faceTallies,
              (std::array<std::int64_t, kFaceCount>{1, 1, 1, 1, 1, 3}));
    EXPECT_TRUE(Find("chart")->accessibleDescription().startsWith(
        "Histogram of the sums of 4 entered throws of two dice."))
        << Find("chart")->accessibleDescription().toStdString();
    for (const char* name : {"Command1", "Command2"}) {
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
        EXPECT_EQ(Find(name)->toolTip().toStdString(), kEnteredThrowsTip) << name;
    }
    Click("Command3");
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);
    EXPECT_TRUE(Find("Command1")->isEnabled());
}

// Bad input, once through the window: the sentence in a message box, and nothing changed.
TEST_F(RealThrowsTest, ABadFileIsRefusedAndChangesNothing) {
    Open({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    RollOnce();
    const DiceState before = window_->state();
    EXPECT_FALSE(window_->openThrows(FileOf("1\n2\n7\n")));
    QMessageBox* box = window_->findChild<QMessageBox*>(QStringLiteral("throwsRefused"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Line 3: the face 7 is not one of 1 to 6.");
    EXPECT_EQ(window_->state().sumCounts, before.sumCounts);
    EXPECT_EQ(window_->state().runNumber, before.runNumber);
    EXPECT_EQ(window_->state().throwsFrom, ThrowsFrom::Engine);
    EXPECT_TRUE(Find("Command1")->isEnabled());
    box->close();
}

// Open Throws… asks for the file in a dialog of its own.
TEST_F(RealThrowsTest, OpenThrowsAsksForTheFile) {
    const testing::SeenDialog seen =
        CancelDialogOpenedBy(*window_, [&] { Action("openThrows")->trigger(); });
    EXPECT_EQ(seen.title, "Open Throws");
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);
}

// The same throws typed in the dialog and opened from a file make the same run: counts,
// tallies, bars and the record point for point.
TEST_F(RealThrowsTest, EnteredAndOpenedThrowsGiveTheSameRecord) {
    const QByteArray text = FacesText();
    auto opened = testing::OpenWindow();
    ASSERT_TRUE(opened.window->openThrows(FileOf(text)));

    window_->show();
    EnterThrowsDialog* dialog = OpenEnterThrows();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    Type(*dialog, QString::fromLatin1(text));
    EXPECT_EQ(Found(*dialog), "150 throws of one die, each as its face.");
    UseThem(*dialog);

    const DiceState& typed = window_->state();
    const DiceState& read = opened.window->state();
    EXPECT_EQ(ThrowCount(typed.sumCounts), 150);
    EXPECT_EQ(typed.sumCounts, read.sumCounts);
    EXPECT_EQ(typed.faceTallies, read.faceTallies);
    EXPECT_EQ(typed.controls.shpBar, read.controls.shpBar);
    EXPECT_EQ(RecordRowsOf(typed), RecordRowsOf(read));
    EXPECT_GT(RecordRowsOf(typed).size(), 100U);
}

// Undo Last Line takes away the last throw typed, and only that; the dialog says what is left.
TEST_F(RealThrowsTest, UndoTakesAwayTheLastLine) {
    window_->show();
    EnterThrowsDialog* dialog = OpenEnterThrows();
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, "4\n6\n2\n\n");
    EXPECT_EQ(Found(*dialog), "3 throws of one die, each as its face.");
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("undoLastLine")),
                      Qt::LeftButton);
    EXPECT_EQ(Typed(*dialog), "4\n6\n");
    EXPECT_EQ(Found(*dialog), "2 throws of one die, each as its face.");
    dialog->undoLastLine();
    dialog->undoLastLine();
    dialog->undoLastLine();
    EXPECT_EQ(Typed(*dialog), "");
    Type(*dialog, "5");
    UseThem(*dialog);
    EXPECT_EQ(window_->state().sumCounts[5], 1);
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 1);
}

// A bad line typed keeps the dialog open with the sentence, and changes nothing in the window.
TEST_F(RealThrowsTest, ABadLineTypedIsRefusedAndTheDialogStays) {
    window_->show();
    EnterThrowsDialog* dialog = OpenEnterThrows();
    ASSERT_NE(dialog, nullptr);
    Type(*dialog, "4\nsix\n");
    EXPECT_EQ(Found(*dialog), "Line 2: \"six\" is not a whole number.");
    UseThem(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);
    EXPECT_EQ(window_->state().throwsFrom, ThrowsFrom::Engine);
    dialog->reject();
}

}  // namespace
}  // namespace rollwick
