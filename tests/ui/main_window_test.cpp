// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "pictures/dice_pictures.h"
#include "sim/dice_count.h"
#include "sim/histogram.h"
#include "support/case_name.h"
#include "support/roll_once.h"
#include "support/unknown_dice_texts.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"
#include "ui/press_watcher.h"
#include "ui/twips.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Name;
using testing::PaintCounter;
using testing::Pictures;
using testing::Showing;
using testing::ThreeSixesTest;
using testing::WindowTest;

// The window is read as the fixture opens it, before any press or tick. With every weight at 1 the
// six chances read 1/6, and the statistics stand at 0, written with two blanks after the equals
// sign, so a change to that spacing fails here. Axis label k carries k + 1, because the sums of
// one die begin at 1; lblGraph(6) lies outside that rule and starts with the caption 1.
TEST_F(WindowTest, StartsWithTheCaptionsOfStartUp) {
    EXPECT_EQ(window_->windowTitle(), "Rollwick");
    EXPECT_EQ(Caption("Command1"), "Roll Once");
    EXPECT_EQ(Caption("Command2"), "Keep Rolling");
    EXPECT_EQ(Caption("Command3"), "Reset");
    EXPECT_EQ(Caption("btnEx1"), "Set to Example 1");
    EXPECT_EQ(Caption("Label1"), "p(x)");
    EXPECT_EQ(Caption("lblMean"), "Mean =  0");
    EXPECT_EQ(Caption("lblMedian"), "Median =  0");
    EXPECT_EQ(Caption("lblMode"), "Mode =  0");
    EXPECT_EQ(Caption("lblVariance"), "Variance =  0");
    EXPECT_EQ(Caption("lblStdDev"), "StdDev =  0");
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(Caption(Name("btnProbs", k)), QStringLiteral("p(%1) = 1/6").arg(k + 1));
        EXPECT_EQ(Caption(Name("lblGraph", k)), QString::number(k + 1));
    }
    EXPECT_EQ(Caption("lblGraph(6)"), "1");

    auto* combo = Find<QComboBox>("cmbDice");
    EXPECT_EQ(combo->currentText(), "One Die");
    // This has to be an ASSERT: the loop below uses the box's own count to index choiceNames, so a
    // box with more entries than names would read past the end.
    ASSERT_EQ(combo->count(), static_cast<int>(choiceNames.size()));
    for (int i = 0; i < combo->count(); ++i) {
        EXPECT_EQ(combo->itemText(i).toStdString(), choiceNames[static_cast<std::size_t>(i)]);
    }
}

// Pictures are compared as well as accessible names, since the two are separate properties of the
// label and one could change without the other. Small die k starts with label k + 1, so index 0
// shows 1 and index 5 shows 6.
TEST_F(WindowTest, StartsWithOneBigDieAndTheSmallDiceOneToSix) {
    const DicePictures& pictures = Pictures();
    EXPECT_TRUE(Shown("Image1(0)"));
    EXPECT_EQ(Showing(Find("Image1(0)")), pictures.bigPicture(1));
    EXPECT_EQ(Find("Image1(0)")->accessibleName(), "Die showing 1");
    for (int k = 1; k < kBigDieCount; ++k) EXPECT_FALSE(Shown(Name("Image1", k))) << k;
    for (int k = 0; k < kDotCount; ++k) EXPECT_FALSE(Shown(Name("Shape2", k))) << k;
    for (int k = 0; k < kFaceCount; ++k) {
        auto* die = Find<QLabel>(Name("imgSmall", k));
        EXPECT_TRUE(Shown(Name("imgSmall", k)));
        EXPECT_EQ(Showing(die), pictures.smallPicture(k + 1)) << k;
        EXPECT_EQ(die->accessibleName(), QStringLiteral("Die showing %1").arg(k + 1));
    }
}

TEST_F(WindowTest, OpensWithFocusOnRollOnceAndTabsInTheOrderOfTheControls) {
    ShowAndActivate();
    // The combo box hands its focus to its line edit; name the control that holds the focus.
    const auto focused = [this] {
        // Climbs from the focused widget to the ancestor that is a direct child of the window. The
        // line edit inside cmbDice therefore reports cmbDice. If the focus is on the window itself
        // or outside it, the climb runs out of parents and the result is an empty name, which
        // matches no entry of the list.
        QWidget* widget = QApplication::focusWidget();
        while (widget != nullptr && widget->parentWidget() != window_.get()) {
            widget = widget->parentWidget();
        }
        return widget != nullptr ? widget->objectName() : QString();
    };
    // Command1 stands at both ends, so eleven Tabs visit the other controls and then prove that
    // the chain closes on itself. A control added to the window that takes the focus by Tab needs
    // its place here.
    const QStringList order{"Command1",    "Command2",    "Command3",    "cmbDice",
                            "btnProbs(0)", "btnProbs(1)", "btnProbs(2)", "btnProbs(3)",
                            "btnProbs(4)", "btnProbs(5)", "btnEx1",      "Command1"};
    // Checked before any key is sent: this is the focus the window opens with.
    EXPECT_EQ(focused(), order.front());
    for (qsizetype i = 1; i < order.size(); ++i) {
        // The target is looked up afresh on every turn, because the Tab before has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), order[i]) << "Tab number " << i;
    }
}

// Places and sizes in twips from the table of controls, and the font size in points (0 where
// the control shows no text).
struct PlaceCase {
    // Spelt with an underscore where the control has brackets, since GoogleTest accepts only
    // letters, digits and underscores in the name of a case.
    const char* name;
    const char* control;
    double left, top, width, height;
    // Point sizes may be fractional, such as 13.5 and 16.5, which is why the test compares
    // pointSizeF and not the whole-number size.
    double points;
};

class ControlPlace : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ControlPlace, StandsWhereTheTableSays) {
    const PlaceCase& c = GetParam();
    QWidget* control = Find(c.control);
    // At 96 dots per inch a pixel is 15 twips, so cmbDice at 7680, 300 stands at pixel 512, 20 and
    // measures 169 by 37. Values that don't divide evenly are rounded by toRect: lblGraph(0)
    // starts at about 1250.6 twips, or 83.37 pixels, and is expected at 83.
    EXPECT_EQ(control->geometry(),
              QRectF(c.left / 15, c.top / 15, c.width / 15, c.height / 15).toRect());
    if (c.points > 0) {
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
        // QFontInfo tells which font was really matched, while QFont would only repeat the family
        // asked for. Either of the two families passes, as the match depends on the fonts
        // installed.
        const QString family = QFontInfo(control->font()).family();
        EXPECT_TRUE(family == "MS Sans Serif" || family == "Liberation Sans")
            << family.toStdString();
    }
}

// The label places come from the middle of a bar: bar s starts at 10s - 7 units and is 7 wide, so
// its middle is at 10s - 3.5, which gives 6.5 for sum 1 and 56.5 for sum 6. The 187.5 taken off is
// half the label's width of 375.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ControlPlace,
    ::testing::Values(PlaceCase{"Image1_3", "Image1(3)", 120, 240, 1200, 1200, 0},
                      PlaceCase{"Image1_0", "Image1(0)", 1440, 240, 1200, 1200, 0},
                      PlaceCase{"Image1_2", "Image1(2)", 2760, 240, 1200, 1200, 0},
                      PlaceCase{"Image1_1", "Image1(1)", 4080, 240, 1200, 1200, 0},
                      PlaceCase{"Shape2_0", "Shape2(0)", 2760, 600, 375, 375, 0},
                      PlaceCase{"Shape2_1", "Shape2(1)", 3210, 600, 375, 375, 0},
                      PlaceCase{"Shape2_2", "Shape2(2)", 3660, 600, 375, 375, 0},
                      PlaceCase{"cmbDice", "cmbDice", 7680, 300, 2535, 555, 18},
                      PlaceCase{"Command1", "Command1", 5640, 960, 2055, 735, 18},
                      PlaceCase{"Command2", "Command2", 7800, 960, 2415, 735, 18},
                      PlaceCase{"Command3", "Command3", 10320, 960, 1575, 735, 18},
                      PlaceCase{"lblMean", "lblMean", 840, 2040, 3015, 495, 18},
                      PlaceCase{"lblMedian", "lblMedian", 840, 2580, 3015, 495, 18},
                      PlaceCase{"lblMode", "lblMode", 840, 3120, 3015, 495, 18},
                      PlaceCase{"lblVariance", "lblVariance", 4560, 2220, 2895, 495, 18},
                      PlaceCase{"lblStdDev", "lblStdDev", 4560, 2880, 2655, 495, 18},
                      PlaceCase{"Label1", "Label1", 240, 3720, 525, 375, 13.5},
                      PlaceCase{"imgSmall_0", "imgSmall(0)", 8460, 2520, 750, 750, 0},
                      PlaceCase{"imgSmall_5", "imgSmall(5)", 8460, 6720, 750, 750, 0},
                      PlaceCase{"btnProbs_0", "btnProbs(0)", 9420, 2640, 1935, 495, 13.5},
                      PlaceCase{"btnProbs_5", "btnProbs(5)", 9420, 6840, 1935, 495, 13.5},
                      PlaceCase{"btnEx1", "btnEx1", 8520, 7800, 2955, 495, 12},
                      // One die, u = 6960 / 63 twips: bar s stands at 720 + (10s - 7)u, 7u
                      // wide, and its label is centred under it.
                      PlaceCase{"lblGraph_0", "lblGraph(0)", 720 + 6.5 * (6960.0 / 63) - 187.5,
                                9180, 375, 375, 16.5},
                      PlaceCase{"lblGraph_5", "lblGraph(5)", 720 + 56.5 * (6960.0 / 63) - 187.5,
                                9180, 375, 375, 16.5}),
    CaseName());

TEST_F(WindowTest, HasTheFixedClientAreaAndBackgroundOfTheTable) {
    EXPECT_EQ(window_->size(), QSize(kClientWidth, kClientHeight));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// A mouse press on a weight button or a small die, and what it leaves.
struct PressCase {
    const char* name;
    const char* control;
    Qt::MouseButton button;
    // Both arrays are compared whole, so a press that also touched a neighbouring face, or changed
    // a label in place of a weight, fails the case.
    std::array<std::int16_t, kFaceCount> weights;
    std::array<std::int16_t, kFaceCount> labels;
    const char* text;  ///< the caption of a weight button, the accessible name of a die
};

class MousePress : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MousePress, ActsOnThePressWithItsButton) {
    const PressCase& c = GetParam();
    QWidget* control = Find(c.control);
    // Sends the press without its release, so the state can be read between the two. A handler
    // tied to a completed click would still show the old values at the first pair of checks.
    QTest::mousePress(control, c.button);
    // The press alone acts; the release must add nothing.
    EXPECT_EQ(window_->state().faceWeights, c.weights);
    EXPECT_EQ(window_->state().faceLabels, c.labels);
    QTest::mouseRelease(control, c.button);
    EXPECT_EQ(window_->state().faceWeights, c.weights);
    EXPECT_EQ(window_->state().faceLabels, c.labels);
    // The type of the control decides where its text is: a weight button has a caption, a small
    // die is a label with a picture and an accessible name.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        EXPECT_EQ(button->text(), c.text);
    } else {
        EXPECT_EQ(control->accessibleName(), c.text);
        // Character 9 of a name such as imgSmall(4) is the digit in the brackets. For LabelLeft
        // that is 4, labels[4] is 6, and the die must show the small picture of 6. This relies on
        // the name having exactly that form with a single digit.
        const int label = c.labels[static_cast<std::size_t>(QString(c.control).at(9).digitValue())];
        EXPECT_EQ(Showing(control), Pictures().smallPicture(label));
    }
}

// Left adds one and right takes one away; the middle button is ignored. Raising face 3 to weight 2
// makes the total 7, hence 2/7, while a weight of 0 is written as a plain 0 and not as 0/5.
// LabelLeftAtSix fixes the upper end of the labels: 6 stays 6 and does not wrap round to 1.
INSTANTIATE_TEST_SUITE_P(MainWindow, MousePress,
                         ::testing::Values(PressCase{"WeightLeft",
                                                     "btnProbs(2)",
                                                     Qt::LeftButton,
                                                     {1, 1, 2, 1, 1, 1},
                                                     {1, 2, 3, 4, 5, 6},
                                                     "p(3) = 2/7"},
                                           PressCase{"WeightRight",
                                                     "btnProbs(2)",
                                                     Qt::RightButton,
                                                     {1, 1, 0, 1, 1, 1},
                                                     {1, 2, 3, 4, 5, 6},
                                                     "p(3) = 0"},
                                           PressCase{"WeightMiddle",
                                                     "btnProbs(2)",
                                                     Qt::MiddleButton,
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 2, 3, 4, 5, 6},
                                                     "p(3) = 1/6"},
                                           PressCase{"LabelLeft",
                                                     "imgSmall(4)",
                                                     Qt::LeftButton,
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 2, 3, 4, 6, 6},
                                                     "Die showing 6"},
                                           PressCase{"LabelRight",
                                                     "imgSmall(4)",
                                                     Qt::RightButton,
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 2, 3, 4, 4, 6},
                                                     "Die showing 4"},
                                           PressCase{"LabelMiddle",
                                                     "imgSmall(4)",
                                                     Qt::MiddleButton,
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 2, 3, 4, 5, 6},
                                                     "Die showing 5"},
                                           PressCase{"LabelLeftAtSix",
                                                     "imgSmall(5)",
                                                     Qt::LeftButton,
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 2, 3, 4, 5, 6},
                                                     "Die showing 6"}),
                         CaseName());

// A chance is a weight over the total of all weights, so one press alters every fraction. With
// face 1 at weight 2 the total goes from 6 to 7, and the untouched face 6 drops from 1/6 to 1/7.
TEST_F(WindowTest, WeightPressChangesTheOtherCaptionsToo) {
    Press("btnProbs(0)", Qt::LeftButton);
    EXPECT_EQ(Caption("btnProbs(0)"), "p(1) = 2/7");
    EXPECT_EQ(Caption("btnProbs(5)"), "p(6) = 1/7");
}

TEST_F(WindowTest, EveryPressOfADoubleClickCounts) {
    // A display delivers a double click as a press and its release, then the second press as
    // a double-click event.
    QTest::mouseClick(Find("btnProbs(1)"), Qt::LeftButton);
    // Weight 2 starts at 1, the click makes it 2 and the double-click event makes it 3. A window
    // that handled only ordinary press events would stop at 2.
    QTest::mouseDClick(Find("btnProbs(1)"), Qt::LeftButton);
    EXPECT_EQ(window_->state().faceWeights[1], 3);
}

TEST_F(WindowTest, KeyboardActivationOfAWeightButtonChangesNothing) {
    // A widget has the focus only while its window is active, so the window must be shown and
    // activated before setFocus can pass the ASSERT below.
    ShowAndActivate();
    auto* button = Find<QPushButton>("btnProbs(3)");
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        QTest::keyClick(button, key);
        EXPECT_EQ(window_->state().faceWeights, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}))
            << QTest::toString(key);
    }
    // This makes the button emit its pressed, released and clicked signals with no mouse event
    // behind them, so a weight change hooked to any of those signals would show up here.
    button->animateClick();  // as an accessibility tool would press it
    // The release of animateClick comes about 100 ms after the press, through the event loop. The
    // wait has to outlast it, or the check would run before the click is complete.
    QTest::qWait(200);
    EXPECT_EQ(window_->state().faceWeights, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(button->text(), "p(4) = 1/6");
}

// The first caption is seen only until the first click; from then on the button alternates between
// Ex1 and Std. The example labels are read after the second click, while the caption says Std.
TEST_F(WindowTest, ExampleOneButtonCyclesItsCaptionAndRelabelsTheSmallDice) {
    Click("btnEx1");
    EXPECT_EQ(Caption("btnEx1"), "Ex1");
    Click("btnEx1");
    EXPECT_EQ(Caption("btnEx1"), "Std");
    // Indexed by face, from 0: faces 1 to 3 are relabelled 1, faces 4 and 5 become 4, and face 6
    // becomes 5.
    const std::array<int, kFaceCount> example{1, 1, 1, 4, 4, 5};
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(Find(Name("imgSmall", k))->accessibleName(),
                  QStringLiteral("Die showing %1").arg(example[static_cast<std::size_t>(k)]));
    }
    Click("btnEx1");
    EXPECT_EQ(Caption("btnEx1"), "Ex1");
    EXPECT_EQ(Find("imgSmall(3)")->accessibleName(), "Die showing 4");
}

// Clicks on the three command buttons, and the mode they leave.
struct CommandCase {
    const char* name;
    // Clicked in this order on one window with no timer tick between them, so the expected values
    // are those left by the clicks alone.
    std::vector<const char*> clicks;
    RollMode rollMode;
    // Roll Once leaves 10 here, before any tick has run; 0 means that no single throw is under
    // way.
    std::int16_t rollState;
    // The caption offers the next step and does not name the mode in force: while the mode is
    // KeepRolling the button reads Roll Flat Out.
    const char* modeCaption;
};

class Commands : public WindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, SteerTheEngine) {
    const CommandCase& c = GetParam();
    for (const char* name : c.clicks) Click(name);
    EXPECT_EQ(window_->state().rollMode, c.rollMode);
    EXPECT_EQ(window_->state().rollState, c.rollState);
    EXPECT_EQ(Caption("Command2"), c.modeCaption);
}

// Three clicks on Command2 go once round the modes and end at SingleThrows. Reset and Roll Once
// both leave continuous rolling too, but they differ in rollState: only Roll Once has a throw
// waiting, so its case expects 10.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, Commands,
    ::testing::Values(
        CommandCase{"KeepRolling", {"Command2"}, RollMode::KeepRolling, 0, "Roll Flat Out"},
        CommandCase{"FlatOut", {"Command2", "Command2"}, RollMode::FlatOut, 0, "Stop Rolling"},
        CommandCase{"Stop",
                    {"Command2", "Command2", "Command2"},
                    RollMode::SingleThrows,
                    0,
                    "Keep Rolling"},
        CommandCase{
            "ResetStops", {"Command2", "Command3"}, RollMode::SingleThrows, 0, "Keep Rolling"},
        CommandCase{
            "RollOnceStops", {"Command2", "Command1"}, RollMode::SingleThrows, 10, "Keep Rolling"}),
    CaseName());

// Something typed or chosen in the dice choice box, and what the window then shows.
struct ComboCase {
    const char* name;
    // A function rather than a text, because the cases reach the box by different routes: a text
    // set in one go, a typed key, and arrow keys.
    std::function<void(QComboBox*)> enter;
    const char* text;
    int diceCount;
    // The complete list of big dice on view; any die not named here must be hidden.
    std::vector<const char*> bigDiceShown;
    // The caption of lblGraph(5), which in these cases is the highest sum, six times the number of
    // dice: 6, 12 or 60.
    const char* lastAxisLabel;
};

class DiceChoice : public WindowTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(DiceChoice, ShowsTheChoiceInForce) {
    const ComboCase& c = GetParam();
    auto* combo = Find<QComboBox>("cmbDice");
    c.enter(combo);
    EXPECT_EQ(combo->currentText(), c.text);
    EXPECT_EQ(combo->count(), 8) << "the box must insert nothing into its list";
    EXPECT_EQ(window_->state().diceCount, c.diceCount);
    for (int k = 0; k < kBigDieCount; ++k) {
        const QString name = Name("Image1", k);
        // The search compares a C string with a std::string, so it compares characters and not
        // addresses. Every big die is looked up, which catches one left showing as well as one
        // that is absent.
        const bool expected = std::find(c.bigDiceShown.begin(), c.bigDiceShown.end(),
                                        name.toStdString()) != c.bigDiceShown.end();
        EXPECT_EQ(Shown(name), expected) << name.toStdString();
    }
    EXPECT_EQ(Caption("lblGraph(5)"), c.lastAxisLabel);
}

// FullName and StrayLetter are the two sides of typing: a text that names an entry takes effect
// without Return, while one that names none is put back to the choice in force. For ten dice three
// big dice are expected, with Image1(2) hidden as it is for five.
INSTANTIATE_TEST_SUITE_P(MainWindow, DiceChoice,
                         ::testing::Values(
                             // A whole name arrives at once when it is pasted.
                             ComboCase{"FullName",
                                       [](QComboBox* box) { box->lineEdit()->setText("Two Dice"); },
                                       "Two Dice",
                                       2,
                                       {"Image1(0)", "Image1(1)"},
                                       "12"},
                             ComboCase{"StrayLetter",
                                       [](QComboBox* box) {
                                           box->setFocus();
                                           QTest::keyClick(box->lineEdit(), Qt::Key_X);
                                       },
                                       "One Die",
                                       1,
                                       {"Image1(0)"},
                                       "6"},
                             ComboCase{"ChosenFromTheList",
                                       [](QComboBox* box) {
                                           // The box starts on the first of its 8 entries, so
                                           // seven Down keys end on the last. The list stays
                                           // closed, which means that each key changes the choice
                                           // itself and the window passes through the choices
                                           // between.
                                           for (int i = 0; i < 7; ++i)
                                               QTest::keyClick(box, Qt::Key_Down);
                                       },
                                       "Ten Dice",
                                       10,
                                       {"Image1(0)", "Image1(1)", "Image1(3)"},
                                       "60"}),
                         CaseName());

class UnknownDiceText : public WindowTest,
                        public ::testing::WithParamInterface<testing::UnknownTextCase> {};

// Pasted whole, as a text arrives at once: the box shows the choice in force again, and the
// chart is cleared as by any change of the box.
TEST_P(UnknownDiceText, ShowsTheChoiceInForceAndClearsTheChart) {
    // One throw of 6 is put on the chart first, so that there is something to clear.
    Open(testing::RollOnceNumbers({6}));
    RollOnce();
    // Without this the check for 0 further down would also pass if nothing had been thrown. The
    // counts are indexed by the sum itself, so a 6 is found at index 6.
    ASSERT_EQ(window_->state().sumCounts[6], 1);
    auto* combo = Find<QComboBox>("cmbDice");
    // Replaces the whole text in a single change, unlike typed keys, which would bring it in
    // letter by letter.
    combo->lineEdit()->setText(QString::fromStdString(GetParam().text));
    EXPECT_EQ(combo->currentText(), "One Die");
    EXPECT_EQ(combo->count(), 8) << "the box must insert nothing into its list";
    EXPECT_EQ(window_->state().diceCount, 1);
    EXPECT_TRUE(Shown("Image1(0)"));
    EXPECT_FALSE(Shown("Image1(1)"));
    EXPECT_EQ(Caption("lblGraph(5)"), "6");
    EXPECT_EQ(window_->state().sumCounts[6], 0);
    EXPECT_EQ(Caption("lblMean"), "Mean =  0");
}

INSTANTIATE_TEST_SUITE_P(MainWindow, UnknownDiceText,
                         ::testing::ValuesIn(testing::UnknownDiceTexts()), CaseName());

// Image1(2) covers 2760 to 3960 twips and the dots run from 2760 to 4035 in the same row, so
// showing both would draw one over the other.
TEST_F(WindowTest, FiveDiceShowTheDotsInPlaceOfTheThirdDie) {
    Find<QComboBox>("cmbDice")->lineEdit()->setText("Five Dice");
    EXPECT_FALSE(Shown("Image1(2)"));
    for (int k = 0; k < kDotCount; ++k) EXPECT_TRUE(Shown(Name("Shape2", k))) << k;
}

// Face 6 alone has weight; the animation frames draw the first nine numbers (face
// floor(6u) + 1 whatever the weights), the throw draws the tenth.
constexpr std::initializer_list<double> kOneThrowOfSix{0.0,  0.2, 0.4, 0.6, 0.8,
                                                       0.99, 0.1, 0.3, 0.5, 0.0};

// Opens the window on a fixed list of numbers and leaves it with one throw of six started but no
// tick made. The tests drive timer1Tick by hand, so they don't depend on real time.
class ThrowTest : public WindowTest {
  protected:
    void SetUp() override {
        Open(kOneThrowOfSix);
        // Right presses take the weights of faces 1 to 5 from 1 to 0. This must come before Roll
        // Once, so that the throw can give nothing but 6 whatever number it draws.
        for (int k = 0; k < 5; ++k) Press(Name("btnProbs", k), Qt::RightButton);
        // A failure here ends the set-up and GoogleTest skips the test body, so no test runs with
        // the wrong weights. A certain face is captioned 1, not 1/1.
        ASSERT_EQ(Caption("btnProbs(5)"), "p(6) = 1");
        Click("Command1");
    }
    QString BigDie() const { return Find("Image1(0)")->accessibleName(); }
};

TEST_F(ThrowTest, AnimatesThenShowsTheThrowOnDieAndChart) {
    // From the first eight numbers: 0.0 gives floor(0) + 1 = 1, 0.2 gives floor(1.2) + 1 = 2, 0.99
    // gives floor(5.94) + 1 = 6, and 0.1 and 0.3 give 1 and 2 again.
    const std::array<const char*, 8> frames{"Die showing 1", "Die showing 2", "Die showing 3",
                                            "Die showing 4", "Die showing 5", "Die showing 6",
                                            "Die showing 1", "Die showing 2"};
    for (const char* frame : frames) {
        window_->timer1Tick();
        EXPECT_EQ(BigDie(), frame);
    }
    EXPECT_EQ(Caption("lblMean"), "Mean =  0");
    // The frame draws 0.5, which would show 4, and in the same tick the throw draws 0.0 and
    // replaces it with 6. So the 4 can't be observed from outside, and the statistics move from 0
    // to 6 in this one call.
    window_->timer1Tick();  // the ninth frame also throws
    // All ten numbers are used: nine by the frames and one by the throw. An extra draw anywhere
    // would upset this sum.
    EXPECT_EQ(source_->left(), 0u);
    EXPECT_EQ(BigDie(), "Die showing 6");
    EXPECT_EQ(Showing(Find("Image1(0)")), Pictures().bigPicture(6));
    EXPECT_EQ(Caption("lblMean"), "Mean =  6");
    EXPECT_EQ(Caption("lblMedian"), "Median =  6");
    EXPECT_EQ(Caption("lblMode"), "Mode =  6");
    EXPECT_EQ(Caption("lblVariance"), "Variance =  0");
    EXPECT_EQ(Caption("Command2"), "Keep Rolling");
    // A single count gives the bar a height of one step. The array is indexed by the sum, as the
    // counts are.
    EXPECT_EQ(window_->state().controls.shpBar[6].height, kFirstBarStep);
    window_->timer1Tick();  // idle: draws nothing more from the source
    EXPECT_EQ(window_->state().rollState, 0);
}

// Pixels of the window after one throw of six with one die, at 96 dots per inch.
TEST_F(ThrowTest, GrabShowsTheBarAndTheAxes) {
    for (int tick = 0; tick < 9; ++tick) window_->timer1Tick();
    window_->show();
    const QImage image = window_->grab().toImage();
    ASSERT_EQ(image.size(), QSize(kClientWidth, kClientHeight));
    // Positions are cut down to whole pixels, not rounded, so 439.35 reads pixel 439. The sample
    // points below keep a margin from the edges to allow for that.
    const auto at = [&image](double x, double y) {
        return QColor(image.pixel(static_cast<int>(x), static_cast<int>(y)));
    };
    const QColor background(224, 224, 224);
    // Taken from the window's palette, so the check follows the text colour of the platform in
    // place of assuming black.
    const QColor ink = window_->palette().color(QPalette::WindowText);

    // Bar 6 of one die: left 720 + 53u, width 7u with u = 6960 / 63 twips; 336 twips high.
    const double u = 6960.0 / 63;
    // Bar s starts at 10s - 7 units, so bar 6 runs from 53 to 60. With u about 110.48 twips that
    // is from pixel 438.35 to 489.90, and the height of 336 twips puts its top at 585.6 above the
    // axis at 608.
    const double left = (kAxisLeft + 53 * u) / 15, right = (kAxisLeft + 60 * u) / 15;
    const double top = (kAxisBottom - kFirstBarStep) / 15, bottom = kAxisBottom / 15;
    for (double x : {left + 1, (left + right) / 2, right - 1}) {
        // The lowest sample stops 3 pixels short of the bottom, to stay off the line of the x
        // axis.
        for (double y : {top + 1, (top + bottom) / 2, bottom - 3}) {
            EXPECT_EQ(at(x, y), kTodaysColours.bar) << "inside the bar at " << x << ", " << y;
        }
        EXPECT_EQ(at(x, top - 2), background) << "above the bar at " << x;
    }
    // Two pixels to the left falls in the gap of 3 units between bars 5 and 6. The next check uses
    // 48 units, which lies inside the place of bar 5, from 43 to 50.
    EXPECT_EQ(at(left - 2, (top + bottom) / 2), background) << "left of the bar";
    // Bar 5 is empty.
    EXPECT_EQ(at((kAxisLeft + 48 * u) / 15, (top + bottom) / 2), background);

    // The y axis at x = 48 from 272 down to 608, the x axis at y = 608 out to 536.
    for (double y : {280.0, 450.0, 600.0}) EXPECT_EQ(at(48, y), ink) << "y axis at " << y;
    for (double x : {60.0, 300.0, 530.0}) EXPECT_EQ(at(x, 608), ink) << "x axis at " << x;
    EXPECT_EQ(at(36, 450), background) << "nothing left of the y axis";
    EXPECT_EQ(at(544, 608), background) << "nothing right of the x axis";
    // One stroke of each arrowhead, halfway back from its tip: the smoothed line is dark in
    // at least one pixel around that point.
    const auto inkNear = [&image](int x, int y) {
        // Looks at a block of three by three pixels. The points passed in are 4 pixels away from
        // the axis, so the block doesn't reach the axis line at x = 48 or y = 608, which would
        // otherwise count as ink. The background has a grey of 224, far above the limit of 64.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (qGray(image.pixel(x + dx, y + dy)) < 64) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkNear(44, 280)) << "Line1, from (48, 272) to (40, 288)";
    EXPECT_TRUE(inkNear(52, 280)) << "Line2, from (48, 272) to (56, 288)";
    EXPECT_TRUE(inkNear(528, 612)) << "Line3, from (536, 608) to (520, 616)";
    EXPECT_TRUE(inkNear(528, 604)) << "Line4, from (536, 608) to (520, 600)";
}

struct RepaintCase {
    const char* name;
    // Receives the fixture, so it can use its helpers to bring the window into the state wanted;
    // the paints it causes are not counted.
    std::function<void(WindowTest&)> prepare;
    std::function<void(MainWindow&)> act;
    bool repaints;
};

class Repaint : public WindowTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(Repaint, HappensOnlyWhenTheStateChanges) {
    const RepaintCase& c = GetParam();
    // A hidden window gets no paint events, and the cases that expect none would then pass without
    // proving anything.
    ShowAndActivate();
    c.prepare(*this);
    QTest::qWait(100);  // let every paint asked for so far finish
    // Created after the wait, so that the paints from showing and preparing the window stay out of
    // the count. Moving it up would make the quiet cases fail.
    PaintCounter paints;
    c.act(*window_);
    QTest::qWait(100);
    if (c.repaints) {
        // No exact number is asked for, because Qt may merge several update requests into one
        // paint event and a change may touch several widgets.
        EXPECT_GT(paints.count, 0);
    } else {
        EXPECT_EQ(paints.count, 0);
    }
}

const auto kNothing = [](WindowTest&) {};
// Calls the tick directly, which spares the test the 2000 ms interval of the timer.
const auto kReduce = [](MainWindow& window) { window.divideTimerTick(); };

// The two quiet cases start from a fresh window: no throw is under way for timer1Tick to advance,
// and weights of 1 have nothing to reduce.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, Repaint,
    ::testing::Values(
        RepaintCase{"IdleTick", kNothing, [](MainWindow& window) { window.timer1Tick(); }, false},
        RepaintCase{"ReductionThatChangesNothing", kNothing, kReduce, false},
        // Weights all 2 read 2/12 until the reduction makes them 1/6.
        RepaintCase{"ReductionThatChangesTheCaptions",
                    [](WindowTest& test) { test.PressEveryWeight(); }, kReduce, true}),
    CaseName());

/// The sums (1 to 6) whose slots on the chart of one die answer with a tip.
std::vector<int> SumsAnswering(const MainWindow& window) {
    const auto* chart = window.findChild<ChartView*>(QStringLiteral("chart"));
    std::vector<int> sums;
    for (int s = 1; s <= kFaceCount; ++s) {
        const SumSlot slot = SlotOf(1, s);
        // The middle of the area from the left edge of the slot to the right edge of its bar, over
        // the full height of the axis. A point that high is normally above the bar, so the slot
        // must answer even where no bar is drawn.
        const QPoint middle =
            TwipsRect(slot.left, kAxisTop, slot.barLeft + slot.barWidth - slot.left,
                      kAxisBottom - kAxisTop, 1.0)
                .center();
        // The chart must answer with this very sum; a tip for a neighbouring sum does not count.
        if (chart->tipSumAt(middle) == s) sums.push_back(s);
    }
    return sums;
}

// The slots that answer are formed again only when the dice tested against change or a reset
// starts a run; a window that kept them longer would give a tip for a sum nobody can throw,
// and one that dropped a thrown sum at a change of the dice would hide its count.
TEST_F(ThreeSixesTest, SlotsAnswerForSumsTheDiceCanThrowOrThatWereThrown) {
    ThrowThreeSixes();
    EXPECT_EQ(SumsAnswering(*window_), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Turns the label 6 into 5, so the dice can no longer give 6. The slot must still answer,
    // because the three sixes are on the chart.
    Press("imgSmall(5)", Qt::RightButton);
    EXPECT_EQ(SumsAnswering(*window_), (std::vector<int>{1, 2, 3, 4, 5, 6})) << "six was thrown";
    // Reset clears the counts, and with them the reason to keep 6. The labels are now 1, 2, 3, 4,
    // 5, 5.
    Click("Command3");
    EXPECT_EQ(SumsAnswering(*window_), (std::vector<int>{1, 2, 3, 4, 5}));
    // Face 1 becomes a 2, so 1 can't be thrown. Nothing has been thrown since the reset, so its
    // slot goes at once, with no second reset.
    Press("imgSmall(0)", Qt::LeftButton);
    EXPECT_EQ(SumsAnswering(*window_), (std::vector<int>{2, 3, 4, 5}));
    // Turns the last die back from 5 to 6, which shows that a change of the dice can add a slot as
    // well as remove one.
    Press("imgSmall(5)", Qt::LeftButton);
    EXPECT_EQ(SumsAnswering(*window_), (std::vector<int>{2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace rollwick
