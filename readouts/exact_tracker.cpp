// SPDX-License-Identifier: MIT
#include "readouts/exact_tracker.h"

#include <algorithm>

#include "readouts/evidence_readouts.h"
#include "readouts/normal_curve.h"
#include "sim/histogram.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "stats/throws_needed.h"

namespace rollwick {

bool ExactTracker::follow(const DiceState& state, const Overlays& overlays) {
    const DiceChanges& changes = state.diceChanges;
    const bool newExact = formedFor_ != changes.testedAgainst;
    if (newExact) {
        formedFor_ = changes.testedAgainst;
        const DiceInForce against = DiceTestedAgainstOf(state);
        exact_ = ExactDistributionOf(against);
        chances_ = SumChancesOf(against);
        evidence_ = EvidenceAgainst(exact_.probability);
    }
    // The dice the throws needed tell the dice in force from are the user's own while they are
    // tested against, so they are worked out again when either changes.
    const NeededFor neededFor{changes.inForce, changes.testedAgainst};
    const bool newNeeded = neededFor_ != neededFor;
    if (newNeeded) {
        neededFor_ = neededFor;
        // Formed whether the weights show or not, and told only while they show.
        const DiceInForce inForce = DiceInForceOf(state);
        const DiceInForce from = DiceToTellFromOf(state);
        needed_ = CanBeToldApart(inForce, from)
                      ? ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                                       ExactDistributionOf(from).probability)
                      : std::nullopt;
    }
    followOverlays(state, overlays);
    const Told told{.counts = state.sumCounts,
                    .stopAfter = state.stopAfter,
                    .seed = state.seed,
                    .testAgainst = state.testAgainst,
                    .weightsHidden = state.weightsHidden,
                    .shapeTold = overlays.normalCurve,
                    .throwsFrom = state.throwsFrom};
    if (!newExact && !newNeeded && told == told_) return false;
    told_ = told;
    const TestAgainst against = TestedAgainstOf(state);
    tips_ = StatisticTipsOf(StatisticsOf(state.sumCounts), ThrowCount(state.sumCounts), exact_,
                            against);
    description_ = ChartDescription(state, FitOf(state.sumCounts, exact_.probability)) + " ";
    if (ThrowCount(state.sumCounts) > 0) {
        description_ += EvidenceText(evidence_.log10Of(state.sumCounts), against) + " ";
    }
    description_ += RunDescription(state, needed_);
    if (told.shapeTold) description_ += " " + ShapeDescription(exact_);
    return true;
}

namespace {

/// How far above the x axis the highest of `marks` and `curve` reaches, in twips.
double TallestOf(const ExpectedMarks& marks, const NormalCurve& curve) {
    double top = kAxisBottom;
    for (const ExpectedMark& mark : marks) {
        if (mark.visible) top = std::min(top, mark.y);
    }
    for (const CurvePiece& piece : curve) {
        top = std::min({top, piece.from.y, piece.control1.y, piece.control2.y, piece.to.y});
    }
    return kAxisBottom - top;
}

}  // namespace

void ExactTracker::followOverlays(const DiceState& state, const Overlays& overlays) {
    const OverlayScale now{.throws = ThrowCount(state.sumCounts),
                           .barStep = state.barStep,
                           .testedAgainstChanges = state.diceChanges.testedAgainst,
                           .marksShown = overlays.exactMarks,
                           .curveShown = overlays.normalCurve};
    if (!FormsOverlaysAgain(overlaysFor_, now, TallestOf(marks_, curve_), ThrowsOnAndOn(state))) {
        return;
    }
    overlaysFor_ = now;
    marks_ = overlays.exactMarks ? ExpectedMarksOf(state, exact_) : ExpectedMarks{};
    curve_ = overlays.normalCurve ? NormalCurveOf(state, exact_) : NormalCurve{};
}

}  // namespace rollwick
