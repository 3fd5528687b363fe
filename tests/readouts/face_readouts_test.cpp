// SPDX-License-Identifier: MIT
#include "readouts/face_readouts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "readouts/throws_text.h"
#include "sim/dice_changes.h"
#include "sim/entered_throws.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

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

// Each face's estimate is that of its tallies, and the description reads each face's share and
// posterior with their intervals, after the counts and before the test.
TEST(FaceReadouts, TellEachFacesEstimateAndReadItsIntervals) {
    const DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    const FaceView view = FaceViewOf(state, FaceThrowsNeededOf(state));
    const std::array<FaceEstimate, kFaceCount> estimates = FaceEstimatesOf(state.faceTallies);
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(view.rows[k].estimate, estimates[k]) << "face " << k + 1;
    }
    const std::string shares =
        "Each face's share with the 95% interval that holds for all six at once: face 1 0.312 "
        "(0.225 to 0.415), face 2 0.125 (0.071 to 0.21), face 3 0.156 (0.095 to 0.246), face 4 "
        "0.094 (0.049 to 0.173), face 5 0.125 (0.071 to 0.21) and face 6 0.188 (0.12 to 0.281).";
    const std::string posteriors =
        "Under a flat prior, each face's posterior mean and 95% interval: face 1 0.307 (0.24 to "
        "0.379), face 2 0.127 (0.081 to 0.181), face 3 0.157 (0.106 to 0.215), face 4 0.096 "
        "(0.056 to 0.146), face 5 0.127 (0.081 to 0.181) and face 6 0.187 (0.131 to 0.249).";
    const std::size_t lastCount = view.description.find("Face 6, labelled 6: 30, expected");
    const std::size_t sharesAt = view.description.find(shares);
    const std::size_t posteriorsAt = view.description.find(posteriors);
    ASSERT_NE(sharesAt, std::string::npos) << view.description;
    ASSERT_NE(posteriorsAt, std::string::npos) << view.description;
    EXPECT_LT(lastCount, sharesAt);
    EXPECT_LT(sharesAt, posteriorsAt);
    EXPECT_LT(posteriorsAt, view.description.find(view.testText));
}

struct TruthCase {
    const char* name;
    Weights weights;
    const char* truth;  ///< the sentence, while the weights show
};

class TruthText : public ::testing::TestWithParam<TruthCase> {};

// The tallies 50, 20, 25, 15, 20, 30 of 160 faces put the simultaneous intervals at 0.225 to
// 0.415, 0.071 to 0.21, 0.095 to 0.246, 0.049 to 0.173, 0.071 to 0.21 and 0.12 to 0.281: a
// chance of 1/6 lies outside the first alone, 1/7 and 2/7 outside the first and the last.
TEST_P(TruthText, SaysWhetherTheTrueChancesLieInsideWhileTheWeightsShow) {
    const TruthCase& c = GetParam();
    DiceState state = TwoDice(c.weights);
    const FaceView shown = FaceViewOf(state, std::nullopt);
    EXPECT_EQ(shown.truthText, c.truth);
    EXPECT_NE(shown.description.find(std::string(" ") + c.truth + " "), std::string::npos)
        << shown.description;
    const DiceInForce inForce = DiceInForceOf(state);
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(shown.rows[k].trueProbability, inForce.probs[k]) << "face " << k + 1;
    }

    HideTheWeights(state, true);
    const FaceView hidden = FaceViewOf(state, std::nullopt);
    EXPECT_EQ(hidden.truthText, "");
    EXPECT_EQ(hidden.description.find("true"), std::string::npos) << hidden.description;
    for (const FaceRow& row : hidden.rows) EXPECT_EQ(row.trueProbability, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, TruthText,
    ::testing::Values(
        TruthCase{"AllInside",
                  {2, 1, 1, 1, 1, 1},
                  "The dots on the intervals are the faces' true chances: all six lie inside."},
        TruthCase{
            "OneOutside",
            {1, 1, 1, 1, 1, 1},
            "The dots on the intervals are the faces' true chances: face 1's lies outside its "
            "interval."},
        TruthCase{
            "TwoOutside",
            {1, 1, 1, 1, 1, 2},
            "The dots on the intervals are the faces' true chances: those of faces 1 and 6 lie "
            "outside theirs."},
        TruthCase{
            "FourOutside",
            {5, 1, 1, 1, 1, 9},
            "The dots on the intervals are the faces' true chances: those of faces 2, 3, 5 and 6 "
            "lie outside theirs."}),
    testing::CaseName());

// Turning Hide the Weights off is the reveal: the tracker that drew nothing of the truth while
// they were hidden tells it as soon as they show.
TEST(FaceTracker, TellsTheTruthOnceTheWeightsShowAgain) {
    DiceState state = TwoDice({1, 1, 1, 1, 1, 2});
    HideTheWeights(state, true);
    FaceTracker tracker;
    tracker.follow(state);
    EXPECT_EQ(tracker.view().truthText, "");
    HideTheWeights(state, false);
    EXPECT_TRUE(tracker.behind(state));
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view().truthText,
              "The dots on the intervals are the faces' true chances: those of faces 1 and 6 lie "
              "outside theirs.");
}

TEST(FaceReadouts, NothingThrownSaysSo) {
    DiceState state = StartUp(0);
    const FaceView view = FaceViewOf(state, std::nullopt);
    EXPECT_EQ(view.testText, "Too few throws yet to test the faces against the dice in force.");
    EXPECT_EQ(view.description.rfind("Tallies of the faces: 0 faces shown by one die.", 0), 0u)
        << view.description;
    EXPECT_NE(view.description.find(
                  " No faces shown yet, so each face's share may lie anywhere from 0 to 1. Under a "
                  "flat prior, each face's posterior mean and 95% interval: face 1 0.167 (0.005 "
                  "to 0.522), face 2 0.167 (0.005 to 0.522), face 3 0.167 (0.005 to 0.522), face 4 "
                  "0.167 (0.005 to 0.522), face 5 0.167 (0.005 to 0.522) and face 6 0.167 (0.005 "
                  "to 0.522). The dots on the intervals are the faces' true chances: all six lie "
                  "inside. "),
              std::string::npos)
        << view.description;
}

// Throws entered as their sums tally no face: the face test says that they cannot tell the faces,
// not that more throws are wanted, and says it from the moment they are entered, though the
// tallies stay as they were.
TEST(FaceTracker, SaysThatSumsTellNoFaces) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    FaceTracker tracker;
    tracker.follow(state);
    EnterThrows(state, {.as = ThrowsFrom::EnteredSums, .dice = 2, .values = {7, 2, 12, 7, 7}});
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view().testText, kNoFacesOfSums);
    EXPECT_NE(tracker.view().description.find(kNoFacesOfSums), std::string::npos)
        << tracker.view().description;
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 2, .values = {3, 4}});
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.view().testText,
              "Too few throws yet to test the faces against the dice in force.");
}

TEST(FaceTracker, SaysWhenTheViewChanges) {
    DiceState state = TwoDice({2, 1, 1, 1, 1, 1});
    FaceTracker tracker;
    EXPECT_TRUE(tracker.behind(state)) << "nothing followed yet";
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_FALSE(tracker.behind(state));
    EXPECT_FALSE(tracker.follow(state)) << "nothing changed";
    ++state.faceTallies[2];
    EXPECT_TRUE(tracker.behind(state));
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
