// SPDX-License-Identifier: MIT
#include "stats/face_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <boost/math/distributions/chi_squared.hpp>
#include <cstdint>
#include <numeric>
#include <optional>

#include "sim/dice_count.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/significance.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/simulated_power.h"

namespace rollwick {
namespace {

using testing::CaseName;
using Tallies = std::array<std::int64_t, kFaceCount>;
using Weights = std::array<std::int16_t, kFaceCount>;

/// The chances the model tests the faces against, for a die weighing `weights` with Example 1
/// labels or the standard ones.
std::array<double, kFaceCount> TestedChances(const Weights& weights, bool example1) {
    DiceState state = StartUp(0);
    if (example1) {
        BtnEx1Click(state);  // from start-up, the first press shows the standard labels
        BtnEx1Click(state);
    }
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return DiceTestedAgainstOf(state).probs;
}

struct FaceFitCase {
    const char* name;
    Weights weights;
    bool example1;
    Tallies tallies;
};

class FaceFitAgainstFractions : public ::testing::TestWithParam<FaceFitCase> {};

// Every face expects at least 5, so no cell is pooled: the expected counts are the fractions
// M w_k / W of the M faces shown, each contribution (O W - M w)^2 / (W M w) is worked out in
// integers, the chi-square is their sum over the faces that can show, and p is the upper tail of
// the chi-square with one degree of freedom fewer than those faces.
TEST_P(FaceFitAgainstFractions, GivesTheExpectedCountsTheContributionsAndP) {
    const FaceFitCase& c = GetParam();
    const FaceFit test = FaceFitOf(c.tallies, TestedChances(c.weights, c.example1));
    const std::int64_t shown = std::accumulate(c.tallies.begin(), c.tallies.end(), std::int64_t{0});
    const std::int64_t total = std::accumulate(c.weights.begin(), c.weights.end(), std::int64_t{0});
    double chiSquare = 0.0;
    int faces = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        const std::int64_t w = c.weights[k];
        EXPECT_NEAR(test.expected[k], static_cast<double>(shown * w) / total,
                    1e-12 * static_cast<double>(shown))
            << "face " << k + 1;
        if (w == 0) {
            EXPECT_FALSE(test.contribution[k].has_value()) << "face " << k + 1 << " cannot show";
            continue;
        }
        const std::int64_t gap = c.tallies[k] * total - shown * w;
        const double contribution = static_cast<double>(gap * gap) / (total * shown * w);
        ASSERT_TRUE(test.contribution[k].has_value()) << "face " << k + 1;
        EXPECT_NEAR(*test.contribution[k], contribution, 1e-12) << "face " << k + 1;
        chiSquare += contribution;
        ++faces;
    }
    ASSERT_TRUE(test.fit.has_value());
    EXPECT_NEAR(test.fit->chiSquare, chiSquare, 1e-10);
    EXPECT_EQ(test.fit->degreesOfFreedom, faces - 1);
    const boost::math::chi_squared_distribution<double> null(faces - 1);
    EXPECT_NEAR(test.fit->pValue, boost::math::cdf(boost::math::complement(null, chiSquare)),
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    FaceFit, FaceFitAgainstFractions,
    ::testing::Values(
        FaceFitCase{"FairDie", {1, 1, 1, 1, 1, 1}, false, {10, 7, 12, 9, 11, 11}},
        FaceFitCase{"FairDieAsExpected", {1, 1, 1, 1, 1, 1}, false, {8, 8, 8, 8, 8, 8}},
        FaceFitCase{"LoadedDie", {2, 1, 1, 1, 1, 1}, false, {41, 14, 20, 25, 17, 23}},
        FaceFitCase{
            "LoadedDieWithAFaceThatCannotShow", {3, 0, 1, 2, 1, 1}, false, {30, 0, 13, 17, 9, 11}},
        // The labels change the sums, never which face a die showed.
        FaceFitCase{"Example1Labels", {1, 1, 1, 1, 1, 1}, true, {9, 14, 6, 12, 10, 9}},
        FaceFitCase{"Example1LabelsLoaded", {1, 3, 1, 1, 2, 1}, true, {10, 31, 12, 8, 19, 10}}),
    CaseName());

// 12 faces of a fair die expect 2 each: faces 1 to 3 close a cell at 6, faces 4 to 6 another,
// so the test is (7 - 6)^2 / 6 + (5 - 6)^2 / 6 = 1/3 on one degree of freedom, while each face
// keeps its own contribution.
TEST(FaceFit, PoolsOnlyWhereTheFacesExpectFewerThanFive) {
    const FaceFit test = FaceFitOf({3, 1, 3, 0, 4, 1}, TestedChances({1, 1, 1, 1, 1, 1}, false));
    ASSERT_TRUE(test.fit.has_value());
    EXPECT_NEAR(test.fit->chiSquare, 1.0 / 3, 1e-12);
    EXPECT_EQ(test.fit->degreesOfFreedom, 1);
    const boost::math::chi_squared_distribution<double> null(1);
    EXPECT_NEAR(test.fit->pValue, boost::math::cdf(boost::math::complement(null, 1.0 / 3)), 1e-12);
    ASSERT_TRUE(test.contribution[3].has_value());
    EXPECT_NEAR(*test.contribution[3], 2.0, 1e-12);  // (0 - 2)^2 / 2
}

TEST(FaceFit, NothingThrownHasNoTestAndNoContributions) {
    const FaceFit test = FaceFitOf(Tallies{}, TestedChances({1, 1, 1, 1, 1, 1}, false));
    EXPECT_FALSE(test.fit.has_value());
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(test.expected[k], 0.0);
        EXPECT_FALSE(test.contribution[k].has_value()) << "face " << k + 1;
    }
}

// A throw of two dice shows a face of each, drawn apart: N throws test the faces as 2N throws
// of one die do, so two dice need half the throws of one, rounded up.
TEST(FaceThrowsNeeded, CountAFaceOfEachDie) {
    const auto loaded = TestedChances({2, 1, 1, 1, 1, 1}, false);
    const auto fair = TestedChances({1, 1, 1, 1, 1, 1}, false);
    for (const std::int64_t n : {8, 15, 40, 72}) {
        EXPECT_EQ(PowerOf(loaded, fair, n, 2), PowerOf(loaded, fair, 2 * n, 1)) << n << " throws";
    }
    const std::optional<std::int64_t> oneDie = ThrowsNeededOf(loaded, fair, 1);
    ASSERT_TRUE(oneDie.has_value());
    EXPECT_EQ(ThrowsNeededOf(loaded, fair, 2), (*oneDie + 1) / 2);
}

TEST(FaceThrowsNeeded, NoNumberOfThrowsTellsFairDiceFromThemselves) {
    const auto fair = TestedChances({1, 1, 1, 1, 1, 1}, false);
    EXPECT_EQ(ThrowsNeededOf(fair, fair, 3), std::nullopt);
}

struct LoadedCase {
    const char* name;
    const char* dice;
    Weights weights;
    bool example1;
};

class FaceSimulatedPower : public ::testing::TestWithParam<LoadedCase> {};

// 400 experiments of the N throws the face test needs, each thrown flat out by the engine to
// its Stop After number with a seed of its own, its faces tested at 5% against fair dice. A
// correct N has each experiment reject with a chance of 0.8 (a shade more, N being the least
// to reach it), so the rejections lie within the binomial 99.9% interval around 0.8 of 400 but
// once in a thousand such checks. Tallies that missed the faces of some dice, or a
// noncentrality that forgot a throw shows a face of each die, miss the interval (of about 13
// percentage points) by far more. Dice so loaded that a few dozen faces tell them are where the
// usual noncentral law overstates the power: at the 63 throws it gives two dice with one face
// double, 400 experiments reject about 298 times, and at the 42 it gives one die whose first
// face shows 3 times in 8, about 294, both at the edge of the interval of 292 to 345.
TEST_P(FaceSimulatedPower, RejectsFairDiceEightTimesInTen) {
    const LoadedCase& c = GetParam();
    DiceState loaded = StartUp(0);
    CmbDiceChange(loaded, c.dice);
    if (c.example1) {
        BtnEx1Click(loaded);
        BtnEx1Click(loaded);
    }
    loaded.faceWeights = c.weights;
    UpdateProbabilities(loaded);
    const auto fair = FairDiceOf(DiceInForceOf(loaded)).probs;
    const std::optional<std::int64_t> needed =
        ThrowsNeededOf(loaded.faceProbs, fair, loaded.diceCount);
    ASSERT_TRUE(needed.has_value());

    constexpr int kExperiments = 400;
    const int rejected =
        testing::RejectionsOf(loaded, *needed, kExperiments, 7'000, [&](const DiceState& state) {
            const FaceFit test = FaceFitOf(state.faceTallies, fair);
            EXPECT_TRUE(test.fit.has_value());
            return test.fit && test.fit->pValue < kTestLevel;
        });
    testing::ExpectThePowerWanted(rejected, kExperiments, *needed);
}

INSTANTIATE_TEST_SUITE_P(
    FaceThrowsNeeded, FaceSimulatedPower,
    ::testing::Values(
        LoadedCase{"TwoDiceOneFaceDouble", "Two Dice", {2, 1, 1, 1, 1, 1}, false},
        LoadedCase{"OneDieFirstFaceThreeInEight", "One Die", {3, 1, 1, 1, 1, 1}, false},
        LoadedCase{"OneDieExample1OneFaceAFifthHeavier", "One Die", {5, 4, 4, 4, 4, 4}, true},
        LoadedCase{"TenDiceOneFaceATenthHeavier", "Ten Dice", {11, 10, 10, 10, 10, 10}, false}),
    CaseName());

}  // namespace
}  // namespace rollwick
