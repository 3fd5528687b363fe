// SPDX-License-Identifier: MIT
#include "readouts/face_readouts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "sim/dice_changes.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

using Weights = std::array<std::int16_t, kFaceCount>;

/// Two dice weighing `weights` whose faces showed 50, 20, 25, 15, 20, 30 times (80 throws).
DiceState TwoDice(const Weights& weights) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    state.faceWeights = weights;
    UpdateProbabilities(state);
    state.faceTallies = {50, 20, 25, 15, 20, 30};
    return state;
}

TEST(FaceReadouts, TellTheCountsTheExpectedCountsAndTheTest) {
    const DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    const FaceView view = FaceViewOf(state, FaceThrowsNeededOf(state));
    EXPECT_EQ(view.rows[0].face, 1);
    EXPECT_EQ(view.rows[0].count, 50);
    EXPECT_DOUBLE_EQ(view.rows[0].exactProbability, 2.0 / 7);
    EXPECT_NEAR(view.rows[0].expectedCount, 160.0 * 2 / 7, 1e-9);
    EXPECT_EQ(view.names[0], "Face 1 (1)");
    EXPECT_EQ(view.barNames[0], "1 (1)");
    EXPECT_EQ(view.testText.rfind("Face test against the dice in force: chi-square ", 0), 0u)
        << view.testText;
    EXPECT_EQ(view.neededText,
              "About 72 throws tell these dice's faces from fair ones 8 times in 10 at the 5% "
              "level.");
    EXPECT_NE(view.description.find("Face 1, labelled 1: 50, expected 45.71."), std::string::npos)
        << view.description;
    EXPECT_NE(view.description.find(view.testText), std::string::npos);
    EXPECT_NE(view.description.find(view.neededText), std::string::npos);
}

TEST(FaceReadouts, FairDiceNeedNoThrowsToBeTold) {
    const DiceState state = TwoDice({1, 1, 1, 1, 1, 1});
    EXPECT_EQ(FaceThrowsNeededOf(state), std::nullopt);
    EXPECT_EQ(FaceViewOf(state, std::nullopt).neededText, "");
}

TEST(FaceReadouts, TestAgainstFairDiceTestsTheFacesAgainstThem) {
    DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    ChooseTestAgainst(state, TestAgainst::FairDice);
    const FaceView view = FaceViewOf(state, FaceThrowsNeededOf(state));
    EXPECT_DOUBLE_EQ(view.rows[0].exactProbability, 1.0 / 6);
    EXPECT_EQ(view.testText.rfind("Face test against fair dice: ", 0), 0u) << view.testText;
    EXPECT_FALSE(view.neededText.empty()) << "the weights show, so the throws needed do too";
}

// While the weights are hidden the view of a loaded die must be that of a fair one with the
// same tallies: anything that differed would tell the hidden weights.
TEST(FaceReadouts, HiddenWeightsTellNothingOfTheWeights) {
    DiceState loaded = TwoDice({5, 1, 1, 1, 1, 9});
    DiceState fair = TwoDice({1, 1, 1, 1, 1, 1});
    HideTheWeights(loaded, true);
    HideTheWeights(fair, true);
    FaceTracker loadedTracker;
    FaceTracker fairTracker;
    loadedTracker.follow(loaded);
    fairTracker.follow(fair);
    EXPECT_EQ(loadedTracker.view(), fairTracker.view());
    EXPECT_EQ(loadedTracker.view().neededText, "");
    EXPECT_EQ(loadedTracker.view().rows[0].count, 50) << "the counts show";
}

TEST(FaceReadouts, NothingThrownSaysSo) {
    DiceState state = StartUp(0);
    const FaceView view = FaceViewOf(state, std::nullopt);
    EXPECT_EQ(view.testText, "Too few throws yet to test the faces against the dice in force.");
    EXPECT_EQ(view.description.rfind("Tallies of the faces: 0 faces shown by one die.", 0), 0u)
        << view.description;
}

TEST(FaceTracker, SaysWhenTheViewChanges) {
    DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    FaceTracker tracker;
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_FALSE(tracker.follow(state)) << "nothing changed";
    ++state.faceTallies[2];
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view().rows[2].count, 26);
    HideTheWeights(state, true);
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view().neededText, "");
    HideTheWeights(state, false);
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_FALSE(tracker.view().neededText.empty());
}

// The faces' tracker takes the dice from the event alone (DiceChanged): labels changed behind
// its back stay unseen until it is raised.
TEST(FaceTracker, FormsTheViewAgainOnTheEventAndOnlyThen) {
    DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    FaceTracker tracker;
    tracker.follow(state);
    const FaceView formed = tracker.view();
    state.faceLabels = {1, 1, 1, 4, 4, 5};
    state.faceWeights = {1, 1, 1, 1, 1, 1};
    state.faceProbs.fill(1.0 / kFaceCount);
    EXPECT_FALSE(tracker.follow(state));
    EXPECT_EQ(tracker.view(), formed);
    DiceChanged(state, DiceChange::Faces);
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view(), FaceViewOf(state, FaceThrowsNeededOf(state)));
    EXPECT_EQ(tracker.view().neededText, "") << "fair dice need no throws to be told";
}

}  // namespace
}  // namespace rollwick
