// SPDX-License-Identifier: MIT
#include "readouts/exact_tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "readouts/counts_table.h"
#include "readouts/face_readouts.h"
#include "sim/dice_changes.h"
#include "sim/entered_throws.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"
#include "support/event_driver.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::StatisticRowOf;

// Two dice as the window starts, a few throws made.
DiceState Thrown() {
    DiceState state = StartUp(0);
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
    const Overlays marksShown{.exactMarks = true};
    ASSERT_TRUE(tracker.follow(state, marksShown));
    const std::string before = tracker.tips()[StatisticRowOf("Mean")];

    GetParam().change(state);
    EXPECT_TRUE(tracker.follow(state, marksShown)) << "the texts must be formed again";

    const ExactDistribution expected = ExactDistributionOf(DiceInForceOf(state));
    EXPECT_EQ(tracker.exact().probability, expected.probability);
    EXPECT_EQ(tracker.exact().mean, expected.mean);
    EXPECT_NE(tracker.tips()[StatisticRowOf("Mean")], before);
    ExactTracker fresh;
    fresh.follow(state, marksShown);
    EXPECT_EQ(tracker.description(), fresh.description());
    EXPECT_EQ(tracker.marks(), fresh.marks());
    EXPECT_EQ(tracker.marks(), ExpectedMarksOf(state, expected));
}

INSTANTIATE_TEST_SUITE_P(
    ExactTracker, TrackerAfterADiceChange,
    ::testing::Values(
        DiceChangeCase{"Weight", [](DiceState& s) { BtnProbsMouseDown(s, 5, MouseButton::Left); }},
        DiceChangeCase{"Label", [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); }},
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

// The tracker takes the dice from the event alone (DiceChanged), so that a draw at which they
// did not change compares none of them: dice changed behind its back stay unseen, and the
// event brings in all of them at once.
struct UnseenChangeCase {
    const char* name;
    void (*before)(DiceState&);
    void (*change)(DiceState&);  ///< changes the dice without the event
    DiceChange event;
    /// Whether the change leaves alike all the texts tell besides the dice; Hide the Weights,
    /// a setting of the run, has its texts formed again at once, but on the dice formed before.
    bool onlyTheDice;
};

class TrackerOnTheEvent : public ::testing::TestWithParam<UnseenChangeCase> {};

TEST_P(TrackerOnTheEvent, FormsTheDiceAgainThenAndOnlyThen) {
    const UnseenChangeCase& c = GetParam();
    DiceState state = Thrown();
    c.before(state);
    ExactTracker tracker;
    tracker.follow(state);
    const ExactDistribution formed = tracker.exact();
    const std::string description = tracker.description();

    c.change(state);
    EXPECT_EQ(tracker.follow(state), !c.onlyTheDice);
    EXPECT_EQ(tracker.exact().probability, formed.probability);
    if (c.onlyTheDice) {
        EXPECT_EQ(tracker.description(), description);
    }

    DiceChanged(state, c.event);
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_EQ(tracker.exact().probability,
              ExactDistributionOf(DiceTestedAgainstOf(state)).probability);
    ExactTracker fresh;
    fresh.follow(state);
    EXPECT_EQ(tracker.description(), fresh.description());
    EXPECT_EQ(tracker.tips(), fresh.tips());
}

void LoadFaceSix(DiceState& state) {
    state.faceWeights = {1, 1, 1, 1, 1, 3};
    state.faceProbs = {0.125, 0.125, 0.125, 0.125, 0.125, 0.375};
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TrackerOnTheEvent,
    ::testing::Values(
        UnseenChangeCase{"Weights", [](DiceState&) {}, LoadFaceSix, DiceChange::Weights, true},
        UnseenChangeCase{"WeightsWhileTestedAgainstFairDice",
                         [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); },
                         LoadFaceSix, DiceChange::Weights, true},
        UnseenChangeCase{"Labels", [](DiceState&) {},
                         [](DiceState& s) { s.faceLabels = {1, 1, 1, 4, 4, 5}; }, DiceChange::Faces,
                         true},
        UnseenChangeCase{
            "DiceTestedAgainst", [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Left); },
            [](DiceState& s) { s.weightsHidden = true; }, DiceChange::TestedAgainst, false}),
    CaseName());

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

// Tested against fair dice, a weight press changes the dice in force but not the dice tested
// against: the throws needed to tell the new dice from fair ones, and the words that give them,
// must still follow.
TEST(ExactTracker, FollowsTheDiceInForceWhileTheDiceTestedAgainstStayFair) {
    DiceState state = StartUp(0);
    ChooseTestAgainst(state, TestAgainst::FairDice);
    ExactTracker tracker;
    tracker.follow(state);
    BtnProbsMouseDown(state, 0, MouseButton::Left);
    EXPECT_TRUE(tracker.follow(state)) << "the dice in force changed";
    ExactTracker fresh;
    fresh.follow(state);
    EXPECT_EQ(tracker.description(), fresh.description());
    EXPECT_NE(tracker.description().find("throws tell these dice"), std::string::npos)
        << tracker.description();
}

/// One die whose first face weighs 2/7, thrown eight times: once each face and twice more 6.
DiceState LoadedAndThrown() {
    DiceState state = StartUp(0);
    state.faceWeights = {2, 1, 1, 1, 1, 1};
    UpdateProbabilities(state);
    for (int s = 1; s <= kFaceCount; ++s) state.sumCounts[s] = 1;
    state.sumCounts[6] = 3;
    return state;
}

// Each setting of the run changes what the chart says, and the texts follow it at once.
TEST(ExactTracker, FormsTheTextsAgainWhenTheRunsSettingsChange) {
    DiceState state = LoadedAndThrown();
    ExactTracker tracker;
    tracker.follow(state);
    const std::function<void(DiceState&)> changes[] = {
        [](DiceState& s) { StartWithSeed(s, 5); },
        [](DiceState& s) { ChooseStopAfter(s, 6); },
        [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); },
        [](DiceState& s) { HideTheWeights(s, true); },
    };
    for (const auto& change : changes) {
        const std::string before = tracker.description();
        change(state);
        EXPECT_TRUE(tracker.follow(state));
        EXPECT_NE(tracker.description(), before);
    }
}

// The same counts entered in place of those the run held are described as entered: a tracker
// that looked at the counts and the seed alone would go on calling them thrown.
TEST(ExactTracker, FormsTheTextsAgainWhenTheSameCountsAreEntered) {
    DiceState state = StartUp(0);
    state.sumCounts[2] = 1;
    state.sumCounts[5] = 1;
    ExactTracker tracker;
    tracker.follow(state);
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {2, 5}});
    ASSERT_EQ(state.sumCounts[2] + state.sumCounts[5], 2);
    EXPECT_TRUE(tracker.follow(state));
    EXPECT_NE(tracker.description().find("2 entered throws"), std::string::npos)
        << tracker.description();
}

// Fair dice tested against: the distribution, every tip's exact line, the fit and the counts'
// exact columns are those of a fair die, and the tips and the fit say so.
TEST(ExactTracker, TestsAgainstFairDiceWhenAskedTo) {
    DiceState state = LoadedAndThrown();
    ChooseTestAgainst(state, TestAgainst::FairDice);
    ExactTracker tracker;
    tracker.follow(state);
    const ExactDistribution fair = ExactDistributionOf(FairDiceOf(DiceInForceOf(state)));
    EXPECT_EQ(tracker.exact().probability, fair.probability);
    EXPECT_EQ(tracker.tips()[StatisticRowOf("Mean")],
              "Mean of the throws: 4.125\nExact mean of the sum of fair dice: 3.5");
    EXPECT_NE(tracker.description().find("the exact distribution of fair dice"), std::string::npos)
        << tracker.description();
    for (const CountsRow& row : CountsRowsOf(state, tracker.exact())) {
        EXPECT_EQ(row.exactProbability, 1.0 / 6) << "sum " << row.sum;
    }
}

// The exact values of a die loaded 2:1:1:1:1:1, as the readouts would write them: its mean
// 22/7, variance 3.5510, deviation 1.8844, and P(1) = 2/7 in the counts' shortest form.
const char* const kLoadedFigures[] = {
    "3.1429", "3.551", "1.8844", "0.2857142857142857", "0.14285714285714285", "About "};

// While the weights are hidden nothing the readouts write tells the loaded die: no exact figure
// of it, and no throws needed to tell it from a fair one. Shown, the same texts tell it, which
// shows that the search below can find the figures.
TEST(ExactTracker, TellsNothingOfHiddenWeights) {
    for (const bool hidden : {false, true}) {
        DiceState state = LoadedAndThrown();
        HideTheWeights(state, hidden);
        ExactTracker tracker;
        tracker.follow(state);
        std::string written =
            tracker.description() + CsvText(CountsTableOf(CountsRowsOf(state, tracker.exact())));
        for (const std::string& tip : tracker.tips()) written += tip;
        int found = 0;
        for (const char* figure : kLoadedFigures) {
            found += written.find(figure) != std::string::npos;
        }
        if (hidden) {
            EXPECT_EQ(found, 0) << written;
        } else {
            EXPECT_GT(found, 0) << written;
        }
        ChooseTestAgainst(state, TestAgainst::DiceInForce);
        EXPECT_EQ((TestedAgainstOf(state) == TestAgainst::FairDice), hidden);
    }
}

// Thrown on and on, the marks and the curve stay as formed while the count moves them by less
// than a pixel, and are formed again once it would move them by one; at rest they stand exactly
// where the counts put them. A tracker that held them at rest would leave them a throw behind.
TEST(ExactTrackerOverlays, HoldWhileOnAndOnUnderAPixelAndStandExactAtRest) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    state.sumCounts[7] = 10'000;
    state.barStep = 0.3;  // the tallest mark 500 twips high: a pixel at 300 throws more
    state.rollMode = RollMode::FlatOut;
    const Overlays both{.exactMarks = true, .normalCurve = true};
    ExactTracker tracker;
    tracker.follow(state, both);
    const ExactDistribution& exact = tracker.exact();
    ASSERT_EQ(tracker.marks(), ExpectedMarksOf(state, exact));
    ASSERT_EQ(tracker.curve(), NormalCurveOf(state, exact));
    const ExpectedMarks formed = tracker.marks();
    const NormalCurve curve = tracker.curve();

    state.sumCounts[7] += 200;
    tracker.follow(state, both);
    EXPECT_EQ(tracker.marks(), formed) << "formed again for less than a pixel";
    EXPECT_EQ(tracker.curve(), curve) << "formed again for less than a pixel";
    ASSERT_NE(ExpectedMarksOf(state, exact), formed) << "the counts moved nothing";

    state.sumCounts[7] += 200;
    tracker.follow(state, both);
    EXPECT_EQ(tracker.marks(), ExpectedMarksOf(state, exact)) << "held past a pixel";
    EXPECT_EQ(tracker.curve(), NormalCurveOf(state, exact)) << "held past a pixel";

    ++state.sumCounts[7];
    state.rollMode = RollMode::SingleThrows;
    tracker.follow(state, both);
    EXPECT_EQ(tracker.marks(), ExpectedMarksOf(state, exact)) << "not exact at rest";
    EXPECT_EQ(tracker.curve(), NormalCurveOf(state, exact)) << "not exact at rest";

    tracker.follow(state, {});
    EXPECT_EQ(tracker.marks(), ExpectedMarks{}) << "marks hidden";
    EXPECT_TRUE(tracker.curve().empty()) << "curve hidden";
}

// Every rule that changes the dice must raise the event: a tracker that has followed a long
// sequence of the window's events must tell what trackers formed afresh tell after each one,
// and the record's last segment must be of the dice tested against.
TEST(TrackersOnTheEvent, TellWhatFreshOnesTellAfterAnySequenceOfEvents) {
    std::mt19937 bytes(20'240'602);  // a fixed sequence, so that a failure repeats
    testing::EventDriver driver(11);
    ExactTracker exact;
    FaceTracker faces;
    for (int event = 0; event < 400; ++event) {
        std::array<std::uint8_t, 8> next{};
        for (std::uint8_t& byte : next) byte = static_cast<std::uint8_t>(bytes());
        testing::ByteReader in(next);
        const std::string what = driver.applyNext(in);
        const DiceState& state = driver.state();
        exact.follow(state);
        faces.follow(state);
        ExactTracker freshExact;
        freshExact.follow(state);
        FaceTracker freshFaces;
        freshFaces.follow(state);
        ASSERT_EQ(exact.exact().probability, freshExact.exact().probability)
            << event << ": " << what;
        ASSERT_EQ(exact.description(), freshExact.description()) << event << ": " << what;
        ASSERT_EQ(exact.tips(), freshExact.tips()) << event << ": " << what;
        ASSERT_EQ(faces.view(), freshFaces.view()) << event << ": " << what;
        if (state.record.segments.empty()) continue;
        const DiceInForce against = DiceTestedAgainstOf(state);
        ASSERT_EQ(state.record.segments.back().labels, against.labels) << event << ": " << what;
        ASSERT_EQ(state.record.segments.back().probs, against.probs) << event << ": " << what;
    }
}

}  // namespace
}  // namespace rollwick
