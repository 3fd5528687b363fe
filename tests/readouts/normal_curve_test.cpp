// SPDX-License-Identifier: MIT
#include "readouts/normal_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"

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

/// The point at `t` (0 to 1) of the cubic Bezier `piece`.
TwipsPoint BezierAt(const CurvePiece& piece, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * piece.from.x + b * piece.control1.x + c * piece.control2.x + d * piece.to.x,
            a * piece.from.y + b * piece.control1.y + c * piece.control2.y + d * piece.to.y};
}

/// The point at `t` of the uniform Catmull-Rom spline between the knots `p1` and `p2`, whose
/// neighbours are `p0` and `p3`.
double CatmullRomAt(double p0, double p1, double p2, double p3, double t) {
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

// Between the knots each piece follows the Catmull-Rom spline through them, as the curve's
// contract says. The fault guarded against: control points a third of the chord away rather
// than a sixth, a curve that still meets every knot and joins smoothly but bulges between them.
TEST(NormalCurve, FollowsTheCatmullRomSplineBetweenTheKnots) {
    DiceState state = TwoFairDice();
    state.faceWeights = {5, 1, 1, 1, 2, 7};
    UpdateProbabilities(state);
    const NormalCurve curve = CurveOf(state);
    ASSERT_EQ(curve.size(), 11u);
    std::vector<TwipsPoint> knots;
    for (const CurvePiece& piece : curve) knots.push_back(piece.from);
    knots.push_back(curve.back().to);
    const auto knot = [&](std::size_t i, int step) {
        // At either end the missing neighbour is the end knot itself.
        const auto j = static_cast<std::ptrdiff_t>(i) + step;
        return knots[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(j, 0, static_cast<std::ptrdiff_t>(knots.size()) - 1))];
    };
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const TwipsPoint p0 = knot(i, -1), p1 = knot(i, 0), p2 = knot(i, 1), p3 = knot(i, 2);
        for (const double t : {0.25, 0.5, 0.75}) {
            const TwipsPoint on = BezierAt(curve[i], t);
            EXPECT_NEAR(on.x, CatmullRomAt(p0.x, p1.x, p2.x, p3.x, t), 1e-6)
                << "piece " << i << " at t = " << t;
            EXPECT_NEAR(on.y, CatmullRomAt(p0.y, p1.y, p2.y, p3.y, t), 1e-6)
                << "piece " << i << " at t = " << t;
        }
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
