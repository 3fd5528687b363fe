// SPDX-License-Identifier: MIT
#include "sim/dice_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "sim/dice_state.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Checks that each rule acting on the dice raises the change event exactly when it should, counted
// separately for the dice in force and the dice tested against. Small helpers bring a freshly
// started state to a known point, and a table pairs such a preparation with one rule and the rises
// expected. The parameterized test takes its snapshots between the two, runs the rule, and
// compares the counts with what the dice themselves show. Two further tests cover the event at
// start-up and the way the running record follows it.
void Nothing(DiceState&) {}

// Serves both as a preparation and as a rule under test. Faces are indexed from 0, so this takes
// the starting weights of 1 each to 2, 1, 1, 1, 1, 1.
void LoadFaceOne(DiceState& state) {
    BtnProbsMouseDown(state, 0, MouseButton::Left);
}

// The weight comes first because hiding tests loaded dice against fair ones instead of themselves.
// With even weights the two would be the same dice, and hiding would change nothing to count.
void Hide(DiceState& state) {
    LoadFaceOne(state);
    HideTheWeights(state, true);
}

// Without the loaded face, fair dice and the dice in force would be equal, and the switch would
// not change the dice tested against.
void TestAgainstFair(DiceState& state) {
    LoadFaceOne(state);
    ChooseTestAgainst(state, TestAgainst::FairDice);
}

// These weights differ both from fair dice and from the 2, 1, 1, 1, 1, 1 in force, so a later move
// to or from them shows as a change.
void TestAgainstOwn(DiceState& state) {
    LoadFaceOne(state);
    ChooseOwnDice(state, {1, 3, 1, 1, 1, 1});
}

// Writes the weights directly, past the button rules, so the probabilities must be brought up to
// date by hand. The table uses it only in preparations, before the counts are read.
void WeightsOf(DiceState& state, const std::array<std::int16_t, kFaceCount>& weights) {
    state.faceWeights = weights;
    UpdateProbabilities(state);
}

// Plain function pointers are enough because the lambdas in the table capture nothing; one with a
// capture would not convert.
struct RuleCase {
    const char* name;
    void (*before)(DiceState&);  ///< brings the state to where the rule is tried
    void (*rule)(DiceState&);
    // Only 0 or 1 fits here and in the next field: the test reads 1 as "the dice differ", so a 2
    // would be taken for no change.
    std::uint64_t inForceChanges;        ///< how often the rule changes the dice in force
    std::uint64_t testedAgainstChanges;  ///< how often it changes the dice tested against
};

class DiceChangedByRule : public ::testing::TestWithParam<RuleCase> {};

// Each rule raises the event once when it changes the dice, and not at all when it leaves them
// as they were: a rule that forgot it would leave the record and every tracker on the old dice,
// and one that raised it for nothing would form them all again at no change.
TEST_P(DiceChangedByRule, OnceWhenTheDiceChangeAndNeverOtherwise) {
    const RuleCase& c = GetParam();
    DiceState state = StartUp(0);
    c.before(state);
    // Copied after the preparation, since StartUp and the preparation may have raised the event
    // already. Only what the rule adds is compared.
    const DiceChanges before = state.diceChanges;
    const DiceInForce inForce = DiceInForceOf(state);
    const DiceInForce against = DiceTestedAgainstOf(state);
    c.rule(state);
    EXPECT_EQ(state.diceChanges.inForce - before.inForce, c.inForceChanges);
    EXPECT_EQ(state.diceChanges.testedAgainst - before.testedAgainst, c.testedAgainstChanges);
    // The counts say what the dice themselves say.
    EXPECT_EQ(DiceInForceOf(state) != inForce, c.inForceChanges == 1);
    // Guards against a count that agrees with the table while the dice do not, in either
    // direction.
    EXPECT_EQ(DiceTestedAgainstOf(state) != against, c.testedAgainstChanges == 1);
}

// At the start the dice are tested against those in force, so an added weight moves both counts.
// Against fair or own dice a weight moves only the first, while a raised label moves both, because
// the tested dice carry the same labels. In WeightAddedPastTheLimit, kMaxWeight - 5 and five ones
// already add up to kMaxWeight, so one more is refused. OwnDiceGivenTheWeightsInForce expects 0
// because LoadFaceOne left those very weights: the choice changes but the dice do not.
INSTANTIATE_TEST_SUITE_P(
    Rules, DiceChangedByRule,
    ::testing::Values(
        RuleCase{"WeightAdded", Nothing, LoadFaceOne, 1, 1},
        RuleCase{"WeightTakenAway",
                 LoadFaceOne,
                 [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Right); },
                 1, 1},
        RuleCase{"LastWeightTakenAway",
                 [](DiceState& s) { WeightsOf(s, {1, 0, 0, 0, 0, 0}); },
                 [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Right); }, 1, 1},
        RuleCase{"WeightTakenAwayAtZero",
                 [](DiceState& s) { BtnProbsMouseDown(s, 2, MouseButton::Right); },
                 [](DiceState& s) { BtnProbsMouseDown(s, 2, MouseButton::Right); }, 0, 0},
        RuleCase{"WeightAddedPastTheLimit",
                 [](DiceState& s) { WeightsOf(s, {kMaxWeight - 5, 1, 1, 1, 1, 1}); },
                 LoadFaceOne, 0, 0},
        RuleCase{"WeightPressedWithAnotherButton", Nothing,
                 [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Other); }, 0, 0},
        RuleCase{"WeightPressedWhileHidden", Hide, LoadFaceOne, 0, 0},
        RuleCase{"WeightAddedWhileTestedAgainstFairDice", TestAgainstFair, LoadFaceOne, 1, 0},
        RuleCase{"LabelRaised", Nothing,
                 [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); }, 1, 1},
        RuleCase{"LabelRaisedWhileTestedAgainstFairDice", TestAgainstFair,
                 [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); }, 1, 1},
        RuleCase{"LabelRaisedAtTheTop", Nothing,
                 [](DiceState& s) { ImgSmallMouseDown(s, 5, MouseButton::Left); }, 0, 0},
        RuleCase{"LabelLoweredAtTheBottom", Nothing,
                 [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Right); }, 0, 0},
        RuleCase{"StandardLabelsSetOverStandardOnes", Nothing, BtnEx1Click, 0, 0},
        RuleCase{"Example1LabelsSet", BtnEx1Click, BtnEx1Click, 1, 1},
        RuleCase{"StandardLabelsSetOverExample1",
                 [](DiceState& s) {
                     // The button alternates: this click sets the standard labels over themselves,
                     // the next sets Example 1, and the rule's own click returns to the standard
                     // ones.
                     BtnEx1Click(s);
                     BtnEx1Click(s);
                 },
                 BtnEx1Click, 1, 1},
        RuleCase{"AnotherNumberOfDice", Nothing,
                 [](DiceState& s) { CmbDiceChange(s, "Five Dice"); }, 1, 1},
        RuleCase{"TheSameNumberOfDiceChosenAgain", Nothing,
                 [](DiceState& s) { CmbDiceChange(s, "One Die"); }, 0, 0},
        RuleCase{"ANameThatIsNoChoice", Nothing,
                 [](DiceState& s) { CmbDiceChange(s, "Seven Dice"); }, 0, 0},
        RuleCase{"TestedAgainstFairDice", LoadFaceOne,
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }, 0, 1},
        RuleCase{"TestedAgainstTheDiceInForceAgain", TestAgainstFair,
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::DiceInForce); }, 0, 1},
        RuleCase{"TestedAgainstFairDiceChosenAgain", TestAgainstFair,
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }, 0, 0},
        RuleCase{"TestAgainstChangedWhileHidden", Hide,
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }, 0, 0},
        RuleCase{"WeightsHidden", LoadFaceOne,
                 [](DiceState& s) { HideTheWeights(s, true); }, 0, 1},
        RuleCase{"WeightsShownAgain", Hide,
                 [](DiceState& s) { HideTheWeights(s, false); }, 0, 1},
        RuleCase{"WeightsHiddenAgain", Hide,
                 [](DiceState& s) { HideTheWeights(s, true); }, 0, 0},
        RuleCase{"WeightsHiddenWhileTestedAgainstFairDice", TestAgainstFair,
                 [](DiceState& s) { HideTheWeights(s, true); }, 0, 0},
        RuleCase{"OwnDiceGiven", LoadFaceOne,
                 [](DiceState& s) { ChooseOwnDice(s, {1, 3, 1, 1, 1, 1}); }, 0, 1},
        RuleCase{"OwnDiceGivenAgainAtTheirWeights", TestAgainstOwn,
                 [](DiceState& s) { ChooseOwnDice(s, {1, 3, 1, 1, 1, 1}); }, 0, 0},
        RuleCase{"OwnDiceGivenOtherWeights", TestAgainstOwn,
                 [](DiceState& s) { ChooseOwnDice(s, {1, 4, 1, 1, 1, 1}); }, 0, 1},
        RuleCase{"OwnDiceGivenTheWeightsInForce", LoadFaceOne,
                 [](DiceState& s) { ChooseOwnDice(s, {2, 1, 1, 1, 1, 1}); }, 0, 0},
        RuleCase{"OwnDiceGivenWhileHidden", Hide,
                 [](DiceState& s) { ChooseOwnDice(s, {1, 3, 1, 1, 1, 1}); }, 0, 1},
        RuleCase{"FairDiceAfterOwnDice", TestAgainstOwn,
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }, 0, 1},
        RuleCase{"OwnDiceChosenAgainAtTheWeightsLastGiven",
                 [](DiceState& s) {
                     // Gives the weights 1, 3, 1, 1, 1, 1 that the rule must find again after the
                     // turn to fair dice, since it passes no weights itself.
                     TestAgainstOwn(s);
                     ChooseTestAgainst(s, TestAgainst::FairDice);
                 },
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::OwnDice); }, 0, 1},
        RuleCase{"WeightAddedWhileTestedAgainstOwnDice", TestAgainstOwn, LoadFaceOne, 1, 0},
        RuleCase{"LabelRaisedWhileTestedAgainstOwnDice", TestAgainstOwn,
                 [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); }, 1, 1},
        RuleCase{"WeightsHiddenWhileTestedAgainstOwnDice", TestAgainstOwn,
                 [](DiceState& s) { HideTheWeights(s, true); }, 0, 0},
        RuleCase{"ASharedFactorDivided",
                 [](DiceState& s) { WeightsOf(s, {2, 4, 2, 2, 2, 6}); }, DivideTimerTick, 1, 1},
        RuleCase{"ASharedFactorDividedWhileHidden",
                 [](DiceState& s) {
                     // All six share the factor 2, so dividing leaves 1, 2, 1, 1, 1, 3. The
                     // chances stay the same, yet the dice count as changed, because they are
                     // compared by their weights.
                     WeightsOf(s, {2, 4, 2, 2, 2, 6});
                     // Hidden weights are tested against fair dice, which the division leaves
                     // alone; hence 1 and 0 here, where the row above has 1 and 1.
                     HideTheWeights(s, true);
                 },
                 DivideTimerTick, 1, 0},
        RuleCase{"NoFactorToDivide", LoadFaceOne, DivideTimerTick, 0, 0},
        RuleCase{"Reset", LoadFaceOne, Command3Click, 0, 0}),
    CaseName());

TEST(DiceChanged, IsRaisedOnceAtStartUp) {
    // Counts therefore start from 1 and not 0, which is why the rule test compares differences.
    EXPECT_EQ(StartUp(0).diceChanges, (DiceChanges{.inForce = 1, .testedAgainst = 1}));
}

// The record begins a segment for the dice the event tells of, at the count it comes at.
TEST(DiceChanged, LetsTheRecordTakeInTheDiceTestedAgainst) {
    DiceState state = StartUp(0);
    // Seven throws, all of sum 3, so the record stands at count 7 when the dice change.
    state.sumCounts[3] = 7;
    KeepRecord(state);
    // Set directly, not through a label rule, so that no event is raised and the next KeepRecord
    // has a chance to notice the new label by itself.
    state.faceLabels[0] = 3;
    KeepRecord(state);
    ASSERT_TRUE(DiceChangesOf(state.record).empty()) << "the record follows the event alone";
    DiceChanged(state, DiceChange::Faces);
    // These are the counts at which the record saw the dice change, not the event counters in
    // state.diceChanges. The single 7 is the number of throws made before the event.
    EXPECT_EQ(DiceChangesOf(state.record), (std::vector<std::int64_t>{7}));
    // The new segment must hold the labels as they are now, with 3 on the first face.
    EXPECT_EQ(state.record.segments.back().labels, state.faceLabels);
}

}  // namespace
}  // namespace rollwick
