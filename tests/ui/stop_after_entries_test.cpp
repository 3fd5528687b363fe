// SPDX-License-Identifier: MIT
// Stop After beyond its fixed numbers, in the window: Other…, whose dialog takes any whole
// number of throws and refuses the rest without changing anything, and The Throws Needed, which
// offers the number the chart's description gives, follows the dice and goes with the weights.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "readouts/numbers.h"
#include "readouts/stop_after_texts.h"
#include "readouts/words.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/charts_module_file.h"
#include "support/window_fixture.h"
#include "ui/stop_after_dialog.h"

namespace rollwick {
namespace {

using testing::CaseName;

class StopAfterEntriesTest : public testing::WindowTest {
  protected:
    /// The dialog Other… opened last; none before.
    StopAfterDialog* Dialog() const {
        // A dialog closed is deleted once the event loop comes round: the open one is the last.
        const auto all = window_->findChildren<StopAfterDialog*>(QStringLiteral("stopAfterDialog"));
        EXPECT_FALSE(all.isEmpty());
        return all.isEmpty() ? nullptr : all.back();
    }
    /// The dialog Other… opens, with the text `typed` in its line.
    StopAfterDialog* OtherTyped(const QString& typed) const {
        Action("stopAfterOther")->trigger();
        StopAfterDialog* dialog = Dialog();
        if (!dialog) return nullptr;
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QLineEdit*>(QStringLiteral("stopAfterNumber"))->setText(typed);
        return dialog;
    }
    static QPushButton* Ok(const StopAfterDialog& dialog) {
        return dialog.findChild<QDialogButtonBox*>(QStringLiteral("stopAfterButtons"))
            ->button(QDialogButtonBox::Ok);
    }
    static QString Why(const StopAfterDialog& dialog) {
        return dialog.findChild<QLabel*>(QStringLiteral("stopAfterWhy"))->text();
    }
    /// The number the chart's description gives as the throws needed for the dice in force.
    std::int64_t DescribedNeeded() const {
        const DiceInForce inForce = DiceInForceOf(window_->state());
        const std::optional<std::int64_t> needed =
            ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                           ExactDistributionOf(FairDiceOf(inForce)).probability);
        EXPECT_TRUE(needed.has_value());
        return AboutThrows(needed.value_or(1));
    }
};

// A number typed and taken is the number in force, and Other… shows it checked; opened again,
// the dialog starts from it.
TEST_F(StopAfterEntriesTest, OtherTakesAnyWholeNumberOfThrows) {
    StopAfterDialog* dialog = OtherTyped(QStringLiteral("2,500"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Ok(*dialog)->isEnabled());
    EXPECT_EQ(Why(*dialog), "");
    QTest::mouseClick(Ok(*dialog), Qt::LeftButton);
    EXPECT_EQ(window_->state().stopAfter, 2'500);
    EXPECT_TRUE(Action("stopAfterOther")->isChecked());
    EXPECT_FALSE(Action("stopAfterNever")->isChecked());
    EXPECT_EQ(Action("repeatExperiment100")->text(), "100 experiments of 2,500 throws");
    Action("stopAfterOther")->trigger();
    StopAfterDialog* again = Dialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("stopAfterNumber"))->text(), "2500");
    again->reject();
}

// A number that one of the fixed entries offers checks that entry, not Other….
TEST_F(StopAfterEntriesTest, ANumberOfAFixedEntryChecksThatEntry) {
    StopAfterDialog* dialog = OtherTyped(QStringLiteral("1000"));
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    EXPECT_EQ(window_->state().stopAfter, 1'000);
    EXPECT_TRUE(Action("stopAfter1000")->isChecked());
    EXPECT_FALSE(Action("stopAfterOther")->isChecked());
}

struct RefusedCase {
    const char* name;
    const char* typed;
};

class StopAfterRefusedTest : public StopAfterEntriesTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

// A text that is no number of throws leaves OK grey, says why in the dialog, and even when OK's
// key is pressed changes nothing: the number in force and its checked entry stay.
TEST_P(StopAfterRefusedTest, RefusesInTheDialogAndChangesNothing) {
    Action("stopAfter1000")->trigger();
    const QString typed = QString::fromUtf8(GetParam().typed);
    StopAfterDialog* dialog = OtherTyped(typed);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Ok(*dialog)->isEnabled());
    EXPECT_EQ(Why(*dialog).toStdString(),
              std::get<std::string>(StopAfterTypedOf(typed.toStdString())));
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("stopAfterNumber")),
                    Qt::Key_Return);
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ(window_->state().stopAfter, 1'000);
    EXPECT_TRUE(Action("stopAfter1000")->isChecked());
    dialog->reject();
    EXPECT_EQ(window_->state().stopAfter, 1'000);
    EXPECT_TRUE(Action("stopAfter1000")->isChecked()) << "Cancel leaves the number as it was";
}

INSTANTIATE_TEST_SUITE_P(StopAfter, StopAfterRefusedTest,
                         ::testing::Values(RefusedCase{"Zero", "0"}, RefusedCase{"ALetter", "x"},
                                           RefusedCase{"AboveTheLimit", "1000000001"},
                                           RefusedCase{"Negative", "-3"}),
                         CaseName());

// Fair dice need no throws to be told from fair ones: the entry waits for a loaded die, then
// names the number the description gives, follows each change of the dice, and goes with the
// weights and comes back with them. Chosen, it is the number in force.
TEST_F(StopAfterEntriesTest, TheThrowsNeededFollowTheDiceAndHideWithTheWeights) {
    QAction* needed = Action("stopAfterThrowsNeeded");
    EXPECT_FALSE(needed->isVisible()) << "fair dice at start-up";
    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:2
    ASSERT_TRUE(needed->isVisible());
    const std::int64_t oneDie = DescribedNeeded();
    EXPECT_EQ(needed->text().toStdString(), ThrowsNeededEntryText(oneDie));
    const std::string description = Find("chart")->accessibleDescription().toStdString();
    EXPECT_NE(description.find("About " + GroupedCount(oneDie) + " throws tell"), std::string::npos)
        << description;

    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:3
    const std::int64_t heavier = DescribedNeeded();
    EXPECT_LT(heavier, oneDie);
    EXPECT_EQ(needed->text().toStdString(), ThrowsNeededEntryText(heavier));

    Action("hideTheWeights")->trigger();
    EXPECT_FALSE(needed->isVisible());
    Action("hideTheWeights")->trigger();
    EXPECT_TRUE(needed->isVisible());

    needed->trigger();
    EXPECT_EQ(window_->state().stopAfter, heavier);
    EXPECT_TRUE(needed->isChecked());
    Press("btnProbs(5)", Qt::RightButton);  // back to 1:1:1:1:1:2: the number stays, as Other…
    EXPECT_EQ(window_->state().stopAfter, heavier);
    EXPECT_TRUE(Action("stopAfterOther")->isChecked());
}

// Repeat the Experiment throws whichever number is in force, one typed into Other… among them.
TEST_F(StopAfterEntriesTest, RepeatTheExperimentThrowsTheNumberTyped) {
    window_->setChartsModule(testing::kModule);
    StopAfterDialog* dialog = OtherTyped(QStringLiteral("37"));
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
    Action("repeatExperiment100")->trigger();
    const auto all = window_->findChildren<QWidget*>(QStringLiteral("experimentResultsWindow"),
                                                     Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(all.isEmpty());
    auto* atEnd = all.back()->findChild<QLabel*>(QStringLiteral("atEnd"));
    ASSERT_NE(atEnd, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return atEnd->text().contains(QStringLiteral("100 experiments of 37 throws")); },
        60'000))
        << atEnd->text().toStdString();
    all.back()->close();
}

}  // namespace
}  // namespace rollwick
