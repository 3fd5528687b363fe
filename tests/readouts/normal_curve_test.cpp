// SPDX-License-Identifier: MIT
#include "readouts/normal_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/test_against.h"

namespace rollwick {
namespace {

double Phi(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

/// Two fair dice after 36 throws, on a scale of 200 twips a throw.
DiceState TwoFairDice() {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    state.sumCounts[7] = 36;
    state.barStep = 200;
    return state;
}

NormalCurve CurveOf(const DiceState& state) {
    return NormalCurveOf(state, ExactDistributionOf(DiceInForceOf(state)));
}

TEST(NormalCurve, PassesOverTheMiddleOfEachBarAtTheHeightOfItsNormalCount) {
    const DiceState state = TwoFairDice();
    const NormalCurve curve = CurveOf(state);
    ASSERT_EQ(curve.size(), 11u);  // the bars of the sums 1 to 12, and a piece between each two
    const double sd = std::sqrt(35.0 / 6);
    for (int s = 1; s <= 12; ++s) {
        const TwipsPoint& knot = s < 12 ? curve[s - 1].from : curve[s - 2].to;
        const BarShape& bar = state.controls.shpBar[s];
        const double count = 36 * (Phi((s + 0.5 - 7) / sd) - Phi((s - 0.5 - 7) / sd));
        EXPECT_DOUBLE_EQ(knot.x, bar.left + bar.width / 2) << "sum " << s;
        EXPECT_NEAR(knot.y, kAxisBottom - count * 200, 1e-6) << "sum " << s;
    }
}

// Each knot ends one piece and starts the next, and the control points either side of it lie on
// one line through it at equal distances: the curve has no corner there.
TEST(NormalCurve, JoinsItsPiecesSmoothly) {
    DiceState state = TwoFairDice();
    state.faceWeights = {5, 1, 1, 1, 2, 7};
    UpdateProbabilities(state);
    const NormalCurve curve = CurveOf(state);
    ASSERT_FALSE(curve.empty());
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const CurvePiece& a = curve[i];
        const CurvePiece& b = curve[i + 1];
        EXPECT_EQ(a.to, b.from) << "knot " << i + 1;
        EXPECT_NEAR(a.to.x - a.control2.x, b.control1.x - b.from.x, 1e-9) << "knot " << i + 1;
        EXPECT_NEAR(a.to.y - a.control2.y, b.control1.y - b.from.y, 1e-9) << "knot " << i + 1;
    }
}

TEST(NormalCurve, NoneBeforeTheFirstThrowNorForASumThatCannotVary) {
    DiceState state = StartUp(0);
    EXPECT_TRUE(CurveOf(state).empty());
    state.faceWeights = {0, 0, 0, 1, 0, 0};
    UpdateProbabilities(state);
    state.sumCounts[4] = 10;
    EXPECT_TRUE(CurveOf(state).empty());
}

TEST(ShapeDescription, GivesTheSkewnessAndExcessKurtosisToFourPlaces) {
    const DiceState state = StartUp(0);
    EXPECT_EQ(ShapeDescription(ExactDistributionOf(DiceInForceOf(state))),
              "Exact skewness of the sum: 0; excess kurtosis: -1.2686 (both 0 for a normal "
              "distribution).");
    ExactDistribution unvarying;
    EXPECT_EQ(ShapeDescription(unvarying),
              "The exact sum cannot vary, so it has no skewness or kurtosis.");
}

}  // namespace
}  // namespace rollwick
