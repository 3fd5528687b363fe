// SPDX-License-Identifier: MIT
// What the window offers assistive technology and a user who hovers: the increase and decrease
// actions on the face controls, the tooltips, and weight captions that always show whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <optional>

#include "sim/dice_state.h"
#include "support/case_name.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"
#include "ui/chart_menu.h"
#include "ui/chart_view.h"
#include "ui/fitted_caption.h"
#include "ui/main_window.h"
#include "ui/own_dice_dialog.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Name;
using Faces = std::array<std::int16_t, kFaceCount>;

constexpr Faces kStartWeights{1, 1, 1, 1, 1, 1};
constexpr Faces kStartLabels{1, 2, 3, 4, 5, 6};

/// A window at start-up, built while accessibility is on, as it is when a screen reader runs
/// before the program starts: whatever the controls ask of it while they are built must not
/// leave them with the toolkit's own interfaces.
class AccessibilityTest : public testing::WindowTest {
  public:
    void SetUp() override {
        QAccessible::setActive(true);
        WindowTest::SetUp();
    }
    void TearDown() override {
        window_.reset();
        QAccessible::setActive(false);
    }

    QAccessibleInterface* Accessible(const QString& name) const {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find(name));
        EXPECT_NE(face, nullptr) << name.toStdString();
        return face;
    }
};

TEST_F(AccessibilityTest, FaceControlsOfferExactlyIncreaseAndDecrease) {
    const QStringList both{QAccessibleActionInterface::increaseAction(),
                           QAccessibleActionInterface::decreaseAction()};
    for (int k = 0; k < kFaceCount; ++k) {
        for (const QString& name : {Name("btnProbs", k), Name("imgSmall", k)}) {
            QAccessibleInterface* face = Accessible(name);
            ASSERT_NE(face, nullptr);
            ASSERT_NE(face->actionInterface(), nullptr) << name.toStdString();
            // A weight button once offered "Press", which does nothing: it reacts to the mouse
            // press alone.
            EXPECT_EQ(face->actionInterface()->actionNames(), both) << name.toStdString();
            EXPECT_EQ(face->role(), QAccessible::SpinBox) << name.toStdString();
        }
    }
}

// Assistive technology reads the chart bar by bar, each bar saying what its tooltip says.
TEST_F(AccessibilityTest, TheChartHasOneChildPerBarInOrderOfTheSums) {
    auto* chart = Find<ChartView>("chart");
    QAccessibleInterface* face = Accessible("chart");
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 6) << "one die throws 1 to 6";
    EXPECT_EQ(face->child(0)->text(QAccessible::Description),
              "Sum 1\nCount: 0, no throws yet\nExact probability: 1/6, 16.67%\n"
              "Expected count: 0\nP(sum \u2264 1): 1/6, 16.67%\nP(sum \u2265 1): 1, 100.00%");

    Find<QComboBox>("cmbDice")->setEditText(QStringLiteral("Two Dice"));
    ASSERT_EQ(face->childCount(), 11) << "two dice throw 2 to 12";
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* bar = face->child(i);
        ASSERT_NE(bar, nullptr);
        const int sum = i + 2;
        EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Sum %1").arg(sum));
        EXPECT_EQ(bar->text(QAccessible::Description), chart->tipText(sum)) << sum;
        EXPECT_EQ(bar->parent(), face);
        EXPECT_EQ(face->indexOfChild(bar), i);
    }
    EXPECT_TRUE(
        face->child(8)->text(QAccessible::Description).endsWith("P(sum \u2265 10): 1/6, 16.67%"));
}

// Neighbouring bars meet at a pixel's edge or within a pixel: at that pixel, and at every
// other across the chart, the tooltip and assistive technology name one and the same bar, and
// no two bars' rectangles share a pixel.
TEST_F(AccessibilityTest, TheTipAndTheBarsChildNameTheSameBarAtEveryPixel) {
    auto* chart = Find<ChartView>("chart");
    QAccessibleInterface* face = Accessible("chart");
    ASSERT_NE(face, nullptr);
    for (const char* dice : {"Two Dice", "Five Dice", "Ten Dice"}) {
        Find<QComboBox>("cmbDice")->setEditText(QString::fromLatin1(dice));
        ASSERT_GT(face->childCount(), 1) << dice;
        for (int i = 0; i + 1 < face->childCount(); ++i) {
            const QRect left = chart->tipRect(chart->tipSum(i));
            const QRect right = chart->tipRect(chart->tipSum(i + 1));
            EXPECT_FALSE(left.intersects(right))
                << dice << ", sums " << chart->tipSum(i) << " and " << chart->tipSum(i + 1);
            EXPECT_EQ(left.right() + 1, right.left()) << dice << ": no pixel between them";
        }
        const QRect first = chart->tipRect(chart->tipSum(0));
        const QRect last = chart->tipRect(chart->tipSum(face->childCount() - 1));
        const int y = first.center().y();
        for (int x = first.left() - 1; x <= last.right() + 1; ++x) {
            const std::optional<int> tipped = chart->tipSumAt(QPoint(x, y));
            QAccessibleInterface* bar = face->childAt(chart->mapToGlobal(QPoint(x, y)).x(),
                                                      chart->mapToGlobal(QPoint(x, y)).y());
            const QString read = bar ? bar->text(QAccessible::Name) : QString();
            const QString tip = tipped ? QStringLiteral("Sum %1").arg(*tipped) : QString();
            EXPECT_EQ(read, tip) << dice << ", at x = " << x;
        }
    }
}

TEST_F(AccessibilityTest, FaceControlsKeepTheirNamesAndSayTheirValues) {
    QAccessibleInterface* weight = Accessible("btnProbs(1)");
    QAccessibleInterface* die = Accessible("imgSmall(3)");
    ASSERT_NE(weight, nullptr);
    ASSERT_NE(die, nullptr);
    EXPECT_EQ(weight->text(QAccessible::Name), "p(2) = 1/6");
    EXPECT_EQ(die->text(QAccessible::Name), "Die showing 4");
    ASSERT_NE(weight->valueInterface(), nullptr);
    ASSERT_NE(die->valueInterface(), nullptr);
    EXPECT_EQ(weight->valueInterface()->currentValue().toInt(), 1);
    EXPECT_EQ(die->valueInterface()->currentValue().toInt(), 4);
    EXPECT_EQ(die->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(die->valueInterface()->maximumValue().toInt(), 6);
}

struct ActionCase {
    const char* name;
    const char* control;
    bool increase;
    Qt::MouseButton mouse;  ///< the press the action stands for
    Faces weights;
    Faces labels;
    const char* spoken;  ///< the control's accessible name afterwards
    int value;           ///< the weight or label the control says afterwards
};

class FaceAction : public AccessibilityTest, public ::testing::WithParamInterface<ActionCase> {};

// The action and the mouse press go through the same handler: a second window pressed with the
// mouse must end in the same state, captions included.
TEST_P(FaceAction, DoesWhatItsMousePressDoes) {
    const ActionCase& c = GetParam();
    QAccessibleInterface* face = Accessible(c.control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(c.increase ? QAccessibleActionInterface::increaseAction()
                                                 : QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window_->state().faceWeights, c.weights);
    EXPECT_EQ(window_->state().faceLabels, c.labels);
    EXPECT_EQ(face->text(QAccessible::Name), c.spoken);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), c.value);

    const std::unique_ptr<MainWindow> pressed = testing::OpenWindow().window;
    QTest::mousePress(testing::Find(*pressed, c.control), c.mouse);
    EXPECT_EQ(window_->state().faceWeights, pressed->state().faceWeights);
    EXPECT_EQ(window_->state().faceLabels, pressed->state().faceLabels);
    EXPECT_EQ(window_->state().controls.btnProbs, pressed->state().controls.btnProbs);
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(Find<QPushButton>(Name("btnProbs", k))->text(),
                  testing::Find<QPushButton>(*pressed, Name("btnProbs", k))->text());
        EXPECT_EQ(Find<QLabel>(Name("imgSmall", k))->pixmap().toImage(),
                  testing::Find<QLabel>(*pressed, Name("imgSmall", k))->pixmap().toImage());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, FaceAction,
    ::testing::Values(ActionCase{"IncreaseWeight", "btnProbs(2)", true, Qt::LeftButton,
                                 Faces{1, 1, 2, 1, 1, 1}, kStartLabels, "p(3) = 2/7", 2},
                      ActionCase{"DecreaseWeight", "btnProbs(2)", false, Qt::RightButton,
                                 Faces{1, 1, 0, 1, 1, 1}, kStartLabels, "p(3) = 0", 0},
                      ActionCase{"RaiseLabel", "imgSmall(4)", true, Qt::LeftButton, kStartWeights,
                                 Faces{1, 2, 3, 4, 6, 6}, "Die showing 6", 6},
                      ActionCase{"LowerLabel", "imgSmall(4)", false, Qt::RightButton, kStartWeights,
                                 Faces{1, 2, 3, 4, 4, 6}, "Die showing 4", 4},
                      ActionCase{"RaiseLabelAtSix", "imgSmall(5)", true, Qt::LeftButton,
                                 kStartWeights, kStartLabels, "Die showing 6", 6},
                      ActionCase{"LowerLabelAtOne", "imgSmall(0)", false, Qt::RightButton,
                                 kStartWeights, kStartLabels, "Die showing 1", 1}),
    CaseName());

TEST_F(AccessibilityTest, AnActionOutsideTheTwoChangesNothing) {
    QAccessibleInterface* face = Accessible("btnProbs(0)");
    ASSERT_NE(face, nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    face->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(window_->state().faceWeights, kStartWeights);
    EXPECT_EQ(Find<QPushButton>("btnProbs(0)")->text(), "p(1) = 1/6");
}

struct ValueCase {
    const char* name;
    const char* control;
    int wanted;
    Faces weights;
    Faces labels;
};

class TypedValue : public AccessibilityTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TypedValue, IsReachedByPresses) {
    const ValueCase& c = GetParam();
    QAccessibleInterface* face = Accessible(c.control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->valueInterface(), nullptr);
    face->valueInterface()->setCurrentValue(c.wanted);
    EXPECT_EQ(window_->state().faceWeights, c.weights);
    EXPECT_EQ(window_->state().faceLabels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, TypedValue,
    ::testing::Values(
        ValueCase{"WeightUp", "btnProbs(0)", 4, Faces{4, 1, 1, 1, 1, 1}, kStartLabels},
        ValueCase{"WeightToZero", "btnProbs(5)", 0, Faces{1, 1, 1, 1, 1, 0}, kStartLabels},
        ValueCase{"LabelDown", "imgSmall(3)", 1, kStartWeights, Faces{1, 2, 3, 1, 5, 6}},
        // A label stops at 6, however far past it the value asked for lies.
        ValueCase{"LabelPastItsTop", "imgSmall(1)", 9, kStartWeights, Faces{1, 6, 3, 4, 5, 6}}),
    CaseName());

TEST_F(AccessibilityTest, TypedValueStopsWhereAPressBringsItNoNearer) {
    // Taking the last weight to zero would leave all six zero, which puts every weight back
    // to 1; asking for 0 there must end rather than press on for ever.
    QAccessibleInterface* last = Accessible("btnProbs(5)");
    for (int k = 0; k < kFaceCount - 1; ++k) {
        QTest::mousePress(Find(Name("btnProbs", k)), Qt::RightButton);
    }
    ASSERT_EQ(window_->state().faceWeights, (Faces{0, 0, 0, 0, 0, 1}));
    last->valueInterface()->setCurrentValue(0);
    EXPECT_EQ(window_->state().faceWeights, kStartWeights);
}

TEST_F(AccessibilityTest, NamedControlsSayWhatTheMouseDoes) {
    for (int k = 0; k < kFaceCount; ++k) {
        for (const QString& name : {Name("btnProbs", k), Name("imgSmall", k)}) {
            const QString tip = Find(name)->toolTip();
            EXPECT_TRUE(tip.contains(QStringLiteral("face %1").arg(k + 1))) << tip.toStdString();
            EXPECT_TRUE(tip.contains("left click")) << tip.toStdString();
            EXPECT_TRUE(tip.contains("right click")) << tip.toStdString();
            // A screen reader reads the tooltip as the description.
            EXPECT_EQ(Accessible(name)->text(QAccessible::Description), tip);
        }
    }
    EXPECT_TRUE(Find("Command2")->toolTip().contains("Left click")) << "the mode button";
    EXPECT_TRUE(Find("cmbDice")->toolTip().contains("Clears the chart")) << "the dice box";
}

// Where the style draws a push button's caption.
QRect LabelArea(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

bool FitsWhole(const QPushButton* button, const QFont& font) {
    const QRect area = LabelArea(button);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(button->text()) <= area.width() &&
           metrics.height() <= area.height();
}

struct CaptionCase {
    const char* name;
    const char* before;  ///< the caption the button had, or nullptr for the start-up one
    const char* caption;
    bool fullSize;
};

class WeightCaption : public AccessibilityTest,
                      public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(WeightCaption, ShowsWholeInTheLargestSizeThatFits) {
    const CaptionCase& c = GetParam();
    auto* button = Find<QPushButton>("btnProbs(0)");
    const QString family = button->font().family();
    if (c.before) ShowFittedCaption(button, QString::fromUtf8(c.before), 13.5);
    ShowFittedCaption(button, QString::fromUtf8(c.caption), 13.5);

    EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(button->font().family(), family);
    EXPECT_TRUE(FitsWhole(button, button->font()))
        << button->font().pointSizeF() << " pt, "
        << button->fontMetrics().horizontalAdvance(button->text()) << " px in "
        << LabelArea(button).width() << " px";
    if (c.fullSize) {
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 13.5);
    } else {
        EXPECT_LT(button->font().pointSizeF(), 13.5);
        QFont larger = button->font();
        larger.setPointSizeF(larger.pointSizeF() + 0.5);
        EXPECT_FALSE(FitsWhole(button, larger)) << "half a point larger fits too";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, WeightCaption,
    ::testing::Values(CaptionCase{"Short", nullptr, "p(1) = 1/6", true},
                      CaptionCase{"Longest", nullptr, "p(1) = 32757/32767", false},
                      CaptionCase{"FourDigitTotal", nullptr, "p(1) = 9989/9994", false},
                      // Once the caption is short again, it is drawn full size again.
                      CaptionCase{"ShortAfterLong", "p(1) = 32757/32767", "p(1) = 2/7", true}),
    CaseName());

// The window's own path: presses that take the total to four digits, as in «p(1) = 9989/9994»,
// which once read «o(1) = 9989/999…».
TEST_F(AccessibilityTest, TheWindowFitsEachCaptionItDraws) {
    Accessible("btnProbs(0)")->valueInterface()->setCurrentValue(9989);
    auto* loaded = Find<QPushButton>("btnProbs(0)");
    ASSERT_EQ(loaded->text(), "p(1) = 9989/9994");
    EXPECT_TRUE(FitsWhole(loaded, loaded->font())) << loaded->font().pointSizeF() << " pt";
    EXPECT_LT(loaded->font().pointSizeF(), 13.5);
    auto* other = Find<QPushButton>("btnProbs(1)");
    ASSERT_EQ(other->text(), "p(2) = 1/9994");
    EXPECT_DOUBLE_EQ(other->font().pointSizeF(), 13.5);
}

/// A window whose die is loaded 2:1:1:1:1:1, with three throws of 6 to come.
class HiddenWeights : public AccessibilityTest {
  public:
    void SetUp() override {
        AccessibilityTest::SetUp();
        Open(testing::RollOnceNumbers({6}, 3));
        Press("btnProbs(0)", Qt::LeftButton);
        ASSERT_EQ(Caption("btnProbs(0)"), "p(1) = 2/7");
    }

    /// Everything the window tells of itself: every control's tooltip, and its name,
    /// description and value for assistive technology, the chart's description, and the counts
    /// as Copy Counts and Save Counts As give them.
    QString EverythingTold() const {
        QStringList told;
        for (QWidget* control : window_->findChildren<QWidget*>()) {
            told << control->toolTip();
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            if (!face) continue;
            told << face->text(QAccessible::Name) << face->text(QAccessible::Description);
            if (face->valueInterface()) told << face->valueInterface()->currentValue().toString();
            for (int i = 0; i < face->childCount(); ++i) {
                told << face->child(i)->text(QAccessible::Name)
                     << face->child(i)->text(QAccessible::Description);
            }
        }
        auto* menu = window_->findChild<ChartMenu*>();
        menu->copyCounts();
        told << QGuiApplication::clipboard()->text();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("counts.csv"));
        EXPECT_TRUE(menu->saveCounts(name));
        told << QString::fromUtf8(testing::ReadBytes(name));
        return told.join(QLatin1Char('\n'));
    }
};

// What would tell the loaded die: its weights as fractions of 7, its probabilities 2/7 and 1/7
// (0.2857…, 0.1428…, as the bars' tips give them 28.57% and 14.29%), its exact mean 22/7,
// variance 3.2653 and deviation 1.807, and the throws needed to tell it from a fair one.
const char* const kLoadedDieTells[] = {"/7",     "0.2857", "0.1428", "28.57%", "14.29%",
                                       "3.1429", "3.2653", "1.807",  "About "};

TEST_F(HiddenWeights, TellNothingOfTheDieToAnyone) {
    RollOnce(3);
    int toldShown = 0;
    const QString shown = EverythingTold();
    for (const char* tell : kLoadedDieTells) toldShown += shown.contains(QLatin1String(tell));
    ASSERT_GT(toldShown, 3) << "the weights shown must tell the die, or the search finds nothing";

    Action("hideTheWeights")->trigger();
    const QString hidden = EverythingTold();
    for (const char* tell : kLoadedDieTells) {
        EXPECT_FALSE(hidden.contains(QLatin1String(tell))) << tell << " in:\n"
                                                           << hidden.toStdString();
    }
    for (int k = 0; k < kFaceCount; ++k) {
        const QString question = QStringLiteral("p(%1) = ?").arg(k + 1);
        EXPECT_EQ(Caption(Name("btnProbs", k)), question);
        EXPECT_EQ(Accessible(Name("btnProbs", k))->text(QAccessible::Name), question);
        EXPECT_FALSE(Accessible(Name("btnProbs", k))->valueInterface()->currentValue().isValid());
    }
    // Held at fair dice, which cannot be turned away from while the weights are hidden.
    EXPECT_TRUE(Action("testAgainstFairDice")->isChecked());
    EXPECT_FALSE(Action("testAgainstDiceInForce")->isEnabled());

    Action("hideTheWeights")->trigger();
    EXPECT_EQ(Caption("btnProbs(0)"), "p(1) = 2/7");
    EXPECT_TRUE(Action("testAgainstDiceInForce")->isChecked()) << "the choice made before";
    EXPECT_TRUE(Action("testAgainstDiceInForce")->isEnabled());
}

// A guess given while the weights are hidden is tested, the texts naming it, and still nothing
// tells the hidden die: not its chances, its exact values nor the throws needed.
TEST_F(HiddenWeights, TestAGuessGivenWhileHiddenAndTellNothingOfTheDie) {
    RollOnce(3);
    Action("hideTheWeights")->trigger();
    Action("testAgainstOwnDice")->trigger();
    auto* dialog = window_->findChild<OwnDiceDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("ownWeight6"))->setValue(3);
    dialog->accept();
    EXPECT_TRUE(Action("testAgainstOwnDice")->isChecked());
    const QString told = EverythingTold();
    for (const char* tell : kLoadedDieTells) {
        EXPECT_FALSE(told.contains(QLatin1String(tell))) << tell << " in:\n" << told.toStdString();
    }
    EXPECT_TRUE(told.contains(QStringLiteral("Evidence against the dice you gave")))
        << told.toStdString();
    // The guess's own exact mean, (1 + 2 + 3 + 4 + 5 + 18) / 8.
    EXPECT_TRUE(told.contains(QStringLiteral("Exact mean of the sum of the dice you gave: 4.125")))
        << told.toStdString();
}

// No press reaches a hidden weight: not the mouse, not an action of assistive technology, not
// a value typed into it.
TEST_F(HiddenWeights, TakeNoPressesFromAnyone) {
    Action("hideTheWeights")->trigger();
    const auto loaded = window_->state().faceWeights;
    Press("btnProbs(1)", Qt::LeftButton);
    Press("btnProbs(0)", Qt::RightButton);
    QAccessibleInterface* weight = Accessible("btnProbs(2)");
    weight->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    weight->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    weight->valueInterface()->setCurrentValue(9);
    EXPECT_EQ(window_->state().faceWeights, loaded);
    EXPECT_EQ(Caption("btnProbs(2)"), "p(3) = ?");
    EXPECT_TRUE(Find("btnProbs(2)")->toolTip().contains("hidden")) << "the tooltip says why";

    // The labels, Example 1 and the throws work as ever.
    Accessible("imgSmall(0)")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(window_->state().faceLabels[0], 2);
    RollOnce(3);
    EXPECT_EQ(window_->state().sumCounts[6], 3);
}

}  // namespace
}  // namespace rollwick
