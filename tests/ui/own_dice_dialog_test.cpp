// SPDX-License-Identifier: MIT
// Test Against's Dice of My Own…: the dialog it opens, what the dialog shows and refuses, and
// what its OK and Cancel do to the window, driven as a user would without waiting on anyone.
#include "ui/own_dice_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <cstdint>

#include "readouts/own_dice_texts.h"
#include "sim/tested_dice.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

using Weights = std::array<std::int16_t, kFaceCount>;

class OwnDiceDialogTest : public testing::WindowTest {
  protected:
    /// Chooses Dice of My Own… and returns the dialog it opened, which must be the only one.
    OwnDiceDialog* Ask() const {
        Action("testAgainstOwnDice")->trigger();
        const auto dialogs = window_->findChildren<OwnDiceDialog*>();
        EXPECT_EQ(dialogs.size(), 1);
        return dialogs.isEmpty() ? nullptr : dialogs.front();
    }
    static QSpinBox* Box(const OwnDiceDialog& dialog, int face) {
        auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("ownWeight%1").arg(face));
        EXPECT_NE(box, nullptr) << "no box for face " << face;
        return box;
    }
    static void Give(const OwnDiceDialog& dialog, const Weights& weights) {
        for (int k = 0; k < kFaceCount; ++k) Box(dialog, k + 1)->setValue(weights[k]);
    }
    /// Presses the dialog's OK button as a user would.
    static void PressOk(const OwnDiceDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    /// Lets the dialogs closed since deleted, as they delete themselves once the loop runs.
    static void DeleteClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The dialog belongs to the window, blocks only it, and opens without waiting; it shows the
// labels and the number of the dice in force, and boxes from 0 to the most a weight can be.
TEST_F(OwnDiceDialogTest, OpensWindowModalOverTheDiceInForce) {
    window_->show();
    Click("btnEx1");
    Find<QComboBox>("cmbDice")->setCurrentIndex(2);
    ASSERT_EQ(window_->state().diceCount, 3);
    OwnDiceDialog* dialog = Ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    const auto& labels = window_->state().faceLabels;
    const QString heading = QString::fromStdString(OwnDiceHeading(labels, 3));
    EXPECT_TRUE(heading.contains(QStringLiteral("3 dice labelled"))) << heading.toStdString();
    bool headingShown = false;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        headingShown = headingShown || label->text() == heading;
    }
    EXPECT_TRUE(headingShown);
    for (int face = 1; face <= kFaceCount; ++face) {
        EXPECT_EQ(Box(*dialog, face)->minimum(), 0);
        EXPECT_EQ(Box(*dialog, face)->maximum(), kMaxWeight);
        EXPECT_EQ(Box(*dialog, face)->value(), 1) << "the weights start fair";
    }
    dialog->reject();
}

// OK tests against the weights given: the state holds them, the entry shows checked, and the
// chart's description names them; asked again, the dialog opens at them.
TEST_F(OwnDiceDialogTest, OkTestsAgainstTheWeightsAndRemembersThem) {
    OwnDiceDialog* dialog = Ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Action("testAgainstOwnDice")->isChecked()) << "checked before any are given";
    EXPECT_TRUE(Action("testAgainstDiceInForce")->isChecked());
    Give(*dialog, {0, 5, 32'767, 1, 0, 2});
    PressOk(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window_->state().testAgainst, TestAgainst::OwnDice);
    EXPECT_EQ(window_->state().ownWeights, (Weights{0, 5, 32'767, 1, 0, 2}));
    EXPECT_TRUE(Action("testAgainstOwnDice")->isChecked());
    // The mean of those weights: (2 x 5 + 3 x 32,767 + 4 + 6 x 2) / 32,775 = 3.00006.
    const QString tip = Find("lblMean")->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("Exact mean of the sum of the dice you gave: 3.0001")))
        << tip.toStdString();
    DeleteClosed();

    Action("testAgainstFairDice")->trigger();
    EXPECT_EQ(TestedAgainstOf(window_->state()), TestAgainst::FairDice);
    OwnDiceDialog* again = Ask();
    ASSERT_NE(again, nullptr);
    for (int face = 1; face <= kFaceCount; ++face) {
        EXPECT_EQ(Box(*again, face)->value(), window_->state().ownWeights[face - 1]);
    }
    EXPECT_TRUE(Action("testAgainstFairDice")->isChecked()) << "until the weights are given";
    again->reject();
}

// Weights that are all 0 are refused in the dialog, which stays open and says why, and nothing
// changes; Cancel changes nothing either.
TEST_F(OwnDiceDialogTest, RefusesWeightsAllZeroAndCancelChangesNothing) {
    const DiceState before = window_->state();
    OwnDiceDialog* dialog = Ask();
    ASSERT_NE(dialog, nullptr);
    window_->show();
    dialog->show();
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("ownDiceRefusal"));
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->isVisible());
    Give(*dialog, {0, 0, 0, 0, 0, 0});
    PressOk(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text(), QString::fromUtf8(kAllWeightsZero));
    EXPECT_EQ(window_->state().testAgainst, before.testAgainst);
    EXPECT_EQ(window_->state().ownWeights, before.ownWeights);
    EXPECT_EQ(window_->state().diceChanges, before.diceChanges);

    Give(*dialog, {3, 1, 1, 1, 1, 1});
    dialog->reject();
    EXPECT_EQ(window_->state().testAgainst, before.testAgainst);
    EXPECT_EQ(window_->state().ownWeights, before.ownWeights);
    EXPECT_TRUE(Action("testAgainstDiceInForce")->isChecked());
}

}  // namespace
}  // namespace rollwick
