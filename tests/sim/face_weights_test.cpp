// SPDX-License-Identifier: MIT
#include "sim/face_weights.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/face_labels.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using Weights = std::array<std::int16_t, kFaceCount>;
using Captions = std::array<std::string, kFaceCount>;

// Checks the integer weights of the six faces together with what is derived from them: the
// probabilities and the button captions. A press (BtnProbsMouseDown) or a timer tick
// (DivideTimerTick) changes the weights and must bring both up to date, as UpdateProbabilities
// does after a direct write. Most tests therefore set the weights, run one action and pass the
// state to ExpectProbabilitiesFollowWeights. The later tests cover the 16-bit limit and the hidden
// mode, in which the captions give nothing away while the reduction goes on.
DiceState WithWeights(const Weights& weights) {
    DiceState state;
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return state;
}

// Every probability must be its weight over the total of the weights.
void ExpectProbabilitiesFollowWeights(const DiceState& state) {
    // The sum is taken in an int, so the check itself cannot wrap where a 16-bit total would.
    int total = 0;
    for (std::int16_t w : state.faceWeights) total += w;
    // A total of zero would make the division below meaningless. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_GE(total, 1);
    for (int k = 0; k < kFaceCount; ++k) {
        // The comparison is exact, so the code under test has to get each probability from one
        // division of weight by total; adding up rounded parts could differ in the last bit.
        EXPECT_EQ(state.faceProbs[k], static_cast<double>(state.faceWeights[k]) / total)
            << "face " << k + 1;
    }
}

// The length of afterEachTick sets how many ticks a case runs, and entry i holds the weights after
// tick i + 1.
struct ReductionCase {
    const char* name;
    Weights start;
    std::vector<Weights> afterEachTick;
};

class Reduction : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(Reduction, DividesSharedFactorsInTurn) {
    const ReductionCase& c = GetParam();
    DiceState state = WithWeights(c.start);
    for (std::size_t tick = 0; tick < c.afterEachTick.size(); ++tick) {
        // The state carries over from tick to tick, so each expected entry starts from the one
        // before it.
        DivideTimerTick(state);
        EXPECT_EQ(state.faceWeights, c.afterEachTick[tick]) << "after tick " << tick + 1;
        ExpectProbabilitiesFollowWeights(state);
    }
}

// A tick tries the divisors in rising order, each once, and divides when all six weights allow it.
// Weights of 8 become 4 by 2, are not divisible by 3, and become 1 by 4, all in one tick. A lone 6
// becomes 3 and then 1, since zeros never block a divisor. A lone 25 has only one turn of 5 in a
// tick, so it needs two ticks.
INSTANTIATE_TEST_SUITE_P(
    FaceWeights, Reduction,
    ::testing::Values(
        ReductionCase{"EvenWeightsHalvedInOneTick", {2, 4, 6, 8, 10, 12}, {{1, 2, 3, 4, 5, 6}}},
        // After the turn of 2 the weights are 2, and 3 and 4 do not divide them.
        ReductionCase{
            "AllFourTakesTwoTicks", {4, 4, 4, 4, 4, 4}, {{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}}},
        ReductionCase{"AllEightByTwoThenFour", {8, 8, 8, 8, 8, 8}, {{1, 1, 1, 1, 1, 1}}},
        ReductionCase{"ZerosDivideByAnything", {0, 0, 0, 0, 0, 6}, {{0, 0, 0, 0, 0, 1}}},
        ReductionCase{"TwentyFiveTakesTwoTicks",
                      {0, 0, 0, 0, 0, 25},
                      {{0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 1}}},
        // 441 = 3 * 3 * 7 * 7: d = 3 leaves 147 and d = 7 leaves 21 = 3 * 7, whose factors have
        // had their turn, so only a divisor of 21 itself, beyond the bound of 20, would go on.
        ReductionCase{"DivisorsStopAtTwenty",
                      {0, 0, 0, 0, 0, 441},
                      {{0, 0, 0, 0, 0, 21}, {0, 0, 0, 0, 0, 1}}},
        ReductionCase{"PrimeAboveTwentyNeverReduced",
                      {0, 0, 0, 0, 0, 23},
                      {{0, 0, 0, 0, 0, 23}, {0, 0, 0, 0, 0, 23}, {0, 0, 0, 0, 0, 23}}},
        ReductionCase{"NoSharedFactorStays", {2, 1, 1, 0, 0, 0}, {{2, 1, 1, 0, 0, 0}}}),
    testing::CaseName{});

// Each case runs a single action on the start weights; weights and captions are what must stand
// afterwards.
struct CaptionCase {
    const char* name;
    Weights start;
    std::function<void(DiceState&)> action;
    Weights weights;
    Captions captions;
};

class WeightCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(WeightCaptions, ShowEachProbabilityAsAFraction) {
    const CaptionCase& c = GetParam();
    DiceState state;
    // The weights are written without UpdateProbabilities, so the captions and probabilities
    // checked below can only be right if the action refreshes them itself.
    state.faceWeights = c.start;
    c.action(state);
    EXPECT_EQ(state.faceWeights, c.weights);
    EXPECT_EQ(state.controls.btnProbs, c.captions);
    ExpectProbabilitiesFollowWeights(state);
}

const Captions kAllSixths{"p(1) = 1/6", "p(2) = 1/6", "p(3) = 1/6",
                          "p(4) = 1/6", "p(5) = 1/6", "p(6) = 1/6"};
// A weight of 0 reads "0", and a weight of 1 out of a total of 1 reads "1" with no denominator.
const Captions kOnlySix{"p(1) = 0", "p(2) = 0", "p(3) = 0", "p(4) = 0", "p(5) = 0", "p(6) = 1"};

// Captions show the weights as they stand and do not reduce the fraction: 2 of 4 reads "2/4", and
// a lone weight of 2 reads "2/2" until a tick brings it down to 1. A press changes the total and
// so the captions of the other faces too: adding one to six weights of 1 turns each 1/6 into 1/7,
// and the pressed face reads 2/7. Taking away the last weight would leave a total of zero, so all
// six go back to 1.
INSTANTIATE_TEST_SUITE_P(
    FaceWeights, WeightCaptions,
    ::testing::Values(
        CaptionCase{
            "StartUp", {1, 1, 1, 1, 1, 1}, UpdateProbabilities, {1, 1, 1, 1, 1, 1}, kAllSixths},
        CaptionCase{"LastWeightPressedAwayRestoresAll",
                    {0, 0, 0, 0, 0, 1},
                    [](DiceState& s) { BtnProbsMouseDown(s, 5, MouseButton::Right); },
                    {1, 1, 1, 1, 1, 1},
                    kAllSixths},
        CaptionCase{"SingleFaceOfWeightOne",
                    {0, 0, 0, 0, 0, 1},
                    UpdateProbabilities,
                    {0, 0, 0, 0, 0, 1},
                    kOnlySix},
        CaptionCase{"SingleFaceOfWeightTwoBeforeTick",
                    {0, 0, 0, 0, 0, 2},
                    UpdateProbabilities,
                    {0, 0, 0, 0, 0, 2},
                    {"p(1) = 0", "p(2) = 0", "p(3) = 0", "p(4) = 0", "p(5) = 0", "p(6) = 2/2"}},
        CaptionCase{"SingleFaceOfWeightTwoAfterTick",
                    {0, 0, 0, 0, 0, 2},
                    DivideTimerTick,
                    {0, 0, 0, 0, 0, 1},
                    kOnlySix},
        CaptionCase{"UnreducedFractions",
                    {2, 1, 1, 0, 0, 0},
                    DivideTimerTick,
                    {2, 1, 1, 0, 0, 0},
                    {"p(1) = 2/4", "p(2) = 1/4", "p(3) = 1/4", "p(4) = 0", "p(5) = 0", "p(6) = 0"}},
        CaptionCase{
            "LeftPressAddsOne",
            {1, 1, 1, 1, 1, 1},
            [](DiceState& s) { BtnProbsMouseDown(s, 2, MouseButton::Left); },
            {1, 1, 2, 1, 1, 1},
            {"p(1) = 1/7", "p(2) = 1/7", "p(3) = 2/7", "p(4) = 1/7", "p(5) = 1/7", "p(6) = 1/7"}},
        CaptionCase{
            "RightPressTakesOne",
            {1, 3, 1, 1, 1, 1},
            [](DiceState& s) { BtnProbsMouseDown(s, 1, MouseButton::Right); },
            {1, 2, 1, 1, 1, 1},
            {"p(1) = 1/7", "p(2) = 2/7", "p(3) = 1/7", "p(4) = 1/7", "p(5) = 1/7", "p(6) = 1/7"}},
        CaptionCase{
            "RightPressNeverBelowZero",
            {0, 1, 1, 1, 1, 1},
            [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Right); },
            {0, 1, 1, 1, 1, 1},
            {"p(1) = 0", "p(2) = 1/5", "p(3) = 1/5", "p(4) = 1/5", "p(5) = 1/5", "p(6) = 1/5"}},
        CaptionCase{"PrimeAboveTwentyCaption",
                    {0, 0, 0, 0, 0, 23},
                    DivideTimerTick,
                    {0, 0, 0, 0, 0, 23},
                    {"p(1) = 0", "p(2) = 0", "p(3) = 0", "p(4) = 0", "p(5) = 0", "p(6) = 23/23"}}),
    testing::CaseName{});

TEST(FaceWeights, MiddleButtonChangesNothingButRewritesCaptions) {
    DiceState state = WithWeights({3, 0, 1, 0, 0, 0});
    // The dummy text shows that the captions are written anew even though no weight changes;
    // without it, captions left alone would pass as well.
    state.controls.btnProbs.fill("stale");
    for (int face = 0; face < kFaceCount; ++face) {
        BtnProbsMouseDown(state, face, MouseButton::Other);
    }
    EXPECT_EQ(state.faceWeights, (Weights{3, 0, 1, 0, 0, 0}));
    EXPECT_EQ(state.controls.btnProbs, (Captions{"p(1) = 3/4", "p(2) = 0", "p(3) = 1/4", "p(4) = 0",
                                                 "p(5) = 0", "p(6) = 0"}));
}

// A 16-bit weight or total that passed 32,767 would wrap to a negative number and give
// negative probabilities and captions.
struct CapCase {
    // The face is an index from 0, while captions count from 1, so face 5 goes with "p(6)".
    const char* name;
    Weights start;
    int face;
    Weights weights;
    std::string caption;  // of the pressed face
};

class WeightCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(WeightCap, PressNeverWrapsWeightOrTotal) {
    const CapCase& c = GetParam();
    DiceState state = WithWeights(c.start);
    // A refused press must still write the captions, and the dummy text would give away one that
    // returned early.
    state.controls.btnProbs.fill("stale");
    BtnProbsMouseDown(state, c.face, MouseButton::Left);
    EXPECT_EQ(state.faceWeights, c.weights);
    EXPECT_EQ(state.controls.btnProbs[c.face], c.caption);
    ExpectProbabilitiesFollowWeights(state);
}

// The limit holds for the total as well as for a single weight. With 32762 and five weights of 1
// the total is 32767, so even a face of weight 1 cannot rise. With 32761 the total is 32766, and
// one more press is allowed and lands exactly on the limit.
INSTANTIATE_TEST_SUITE_P(FaceWeights, WeightCap,
                         ::testing::Values(CapCase{"WeightAtLimit",
                                                   {0, 0, 0, 0, 0, 32767},
                                                   5,
                                                   {0, 0, 0, 0, 0, 32767},
                                                   "p(6) = 32767/32767"},
                                           CapCase{"TotalAtLimit",
                                                   {32762, 1, 1, 1, 1, 1},
                                                   1,
                                                   {32762, 1, 1, 1, 1, 1},
                                                   "p(2) = 1/32767"},
                                           CapCase{"TotalAtLimitOtherFaceZero",
                                                   {0, 0, 0, 0, 0, 32767},
                                                   0,
                                                   {0, 0, 0, 0, 0, 32767},
                                                   "p(1) = 0"},
                                           CapCase{"OneBelowLimitStillRises",
                                                   {32761, 1, 1, 1, 1, 1},
                                                   0,
                                                   {32762, 1, 1, 1, 1, 1},
                                                   "p(1) = 32762/32767"}),
                         testing::CaseName{});

// The limit blocks raises only. Lowering from 32767 has to work, or a die at the limit could not
// be brought down by presses.
TEST(FaceWeights, RightPressStillWorksAtLimit) {
    DiceState state = WithWeights({0, 0, 0, 0, 0, 32767});
    BtnProbsMouseDown(state, 5, MouseButton::Right);
    EXPECT_EQ(state.faceWeights[5], 32766);
    EXPECT_EQ(state.controls.btnProbs[5], "p(6) = 32766/32766");
}

const Captions kHidden{"p(1) = ?", "p(2) = ?", "p(3) = ?", "p(4) = ?", "p(5) = ?", "p(6) = ?"};

// While hidden, no press, whatever its button, changes the die, and every caption reads "?";
// the reduction still works unseen, and showing the weights again shows the die it left.
TEST(HiddenWeights, ReadAsQuestionMarksAndTakeNoPresses) {
    // All six weights share the factor 2, so the tick further down has something to reduce while
    // the weights are hidden.
    DiceState state = WithWeights({4, 2, 2, 2, 2, 2});
    HideTheWeights(state, true);
    EXPECT_EQ(state.controls.btnProbs, kHidden);
    for (int face = 0; face < kFaceCount; ++face) {
        for (const MouseButton button :
             {MouseButton::Left, MouseButton::Right, MouseButton::Other}) {
            BtnProbsMouseDown(state, face, button);
            // Checked after every single press, because a raise followed by a lower would cancel
            // out and pass a check made only at the end.
            EXPECT_EQ(state.faceWeights, (Weights{4, 2, 2, 2, 2, 2}))
                << "button " << static_cast<int>(button) << " on face " << face + 1;
            EXPECT_EQ(state.controls.btnProbs, kHidden);
        }
        // An empty optional keeps a hidden weight apart from a weight of 0, which is a valid
        // value.
        EXPECT_EQ(ShownWeight(state, face), std::nullopt);
    }

    // The tick halves 4, 2, 2, 2, 2, 2 to 2, 1, 1, 1, 1, 1. The probabilities stay the same, since
    // 4/14 equals 2/7, and the captions must not show that anything happened.
    DivideTimerTick(state);
    EXPECT_EQ(state.faceWeights, (Weights{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.controls.btnProbs, kHidden);
    ExpectProbabilitiesFollowWeights(state);

    // Labels have their own press handler, which hiding does not block; the press must not bring
    // the fractions back either.
    ImgSmallMouseDown(state, 0, MouseButton::Left);
    EXPECT_EQ(state.faceLabels[0], 2) << "the labels still change";
    EXPECT_EQ(state.controls.btnProbs, kHidden);

    // Showing the weights has to rebuild the captions by itself, as no tick or press comes
    // between. They read 2/7 and 1/7, from the weights reduced while hidden, not 4/14 and 2/14.
    HideTheWeights(state, false);
    EXPECT_EQ(state.controls.btnProbs, (Captions{"p(1) = 2/7", "p(2) = 1/7", "p(3) = 1/7",
                                                 "p(4) = 1/7", "p(5) = 1/7", "p(6) = 1/7"}));
    EXPECT_EQ(ShownWeight(state, 0), 2);
    BtnProbsMouseDown(state, 1, MouseButton::Left);
    EXPECT_EQ(state.faceWeights[1], 2) << "presses work again";
}

}  // namespace
}  // namespace rollwick
