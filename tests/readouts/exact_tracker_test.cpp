// SPDX-License-Identifier: MIT
#include "readouts/exact_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Two dice as the window starts, a few throws made.
DiceState Thrown() {
    DiceState state = StartUp();
    CmbDiceChange(state, "Two Dice");
    state.sumCounts[7] = 4;
    state.sumCounts[9] = 2;
    return state;
}

// Each change of the dice in force must be followed by the distribution of the new dice, and by
// texts and marks formed from it; a tracker that formed it again only for a new number of dice
// would keep the old distribution.
struct DiceChangeCase {
    const char* name;
    std::function<void(DiceState&)> change;
};

class TrackerAfterADiceChange : public ::testing::TestWithParam<DiceChangeCase> {};

TEST_P(TrackerAfterADiceChange, FollowsTheNewDice) {
    DiceState state = Thrown();
    ExactTracker tracker;
    ASSERT_TRUE(tracker.follow(state));
    const std::string before = tracker.tips().mean;

    GetParam().change(state);
    EXPECT_TRUE(tracker.follow(state)) << "the texts must be formed again";

    const ExactDistribution expected = ExactDistributionOf(DiceInForceOf(state));
    EXPECT_EQ(tracker.exact().probability, expected.probability);
    EXPECT_EQ(tracker.exact().mean, expected.mean);
    EXPECT_NE(tracker.tips().mean, before);
    ExactTracker fresh;
    fresh.follow(state);
    EXPECT_EQ(tracker.description(), fresh.description());
    EXPECT_EQ(tracker.marks(state), fresh.marks(state));
}

INSTANTIATE_TEST_SUITE_P(
    ExactTracker, TrackerAfterADiceChange,
    ::testing::Values(
        DiceChangeCase{"Weight", [](DiceState& s) { BtnProbsMouseDown(s, 5, kLeftButton); }},
        DiceChangeCase{"Label", [](DiceState& s) { ImgSmallMouseDown(s, 0, kLeftButton); }},
        DiceChangeCase{"Example1",
                       [](DiceState& s) {
                           BtnEx1Click(s);
                           BtnEx1Click(s);
                       }},
        DiceChangeCase{"NumberOfDice",
                       [](DiceState& s) {
                           CmbDiceChange(s, "Three Dice");
                           s.sumCounts[10] = 3;
                       }}),
    CaseName{});

TEST(ExactTracker, FormsTheTextsAgainOnlyWhenTheCountsOrTheDiceChange) {
    DiceState state = Thrown();
    ExactTracker tracker;
    ASSERT_TRUE(tracker.follow(state));
    EXPECT_FALSE(tracker.follow(state)) << "nothing changed";

    const std::string before = tracker.description();
    ++state.sumCounts[7];
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_NE(tracker.description(), before);
    EXPECT_NE(tracker.description().find("7 throws"), std::string::npos) << tracker.description();
}

}  // namespace
}  // namespace rollwick
