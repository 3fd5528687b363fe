// SPDX-License-Identifier: MIT
// Rollwick: a power curve in words and as a table: at each of its numbers of throws, the test's
// power and the shares of the experiments that rejected at the end and by the evidence, each
// with its 95% interval; the law's power as a line between them; and the menu entry's texts. The
// window and the command line show the same texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "readouts/table_text.h"
#include "sim/dice_state.h"
#include "sim/experiments.h"
#include "sim/power_curve_plan.h"
#include "stats/share_interval.h"

namespace rollwick {

/// The text of the entry of Repeat the Experiment that opens the power curve window.
inline constexpr char kPowerCurveEntryText[] = "Power Curve";

/// One point of a power curve, once its experiments are done.
struct PowerCurvePoint {
    std::int64_t throws = 0;
    double power = 0.0;  ///< PowerOf() the plan's dice thrown against those tested, at `throws`
    std::int64_t experiments = 0;
    std::int64_t atEnd = 0;  ///< rejected at the end
    ShareInterval atEndInterval;
    std::int64_t byEvidence = 0;  ///< rejected by the evidence
    ShareInterval byEvidenceInterval;
};

/// The points of `plan` from the shares of its points' experiments (`shares`, one per point, in
/// the plan's order), each share's interval at kShareConfidence (Clopper-Pearson).
std::vector<PowerCurvePoint> PowerCurvePointsOf(const PowerCurvePlan& plan,
                                                const std::vector<ExperimentShares>& shares);

/// `rejected` of `experiments` (at least 1) as a fraction from 0 to 1.
double ShareOf(std::int64_t rejected, std::int64_t experiments);

/// One row per point under the header `throws,power,rejected_at_end,end_low,end_high,
/// rejected_by_evidence,evidence_low,evidence_high`: the power and the shares with their
/// intervals as fractions from 0 to 1. While `weightsHidden` the power, which would tell them,
/// is an empty field. For CsvText() and TabSeparatedText().
Table PowerCurveTableOf(const std::vector<PowerCurvePoint>& points, bool weightsHidden);

/// The law's power along `plan`'s curve, as (throws, power from 0 to 1) at every whole number of
/// throws from its first point to its last, or at about a hundred of them spaced evenly on a log
/// scale where there are more, for the line drawn through the points.
std::vector<std::pair<std::int64_t, double>> PowerLineOf(const PowerCurvePlan& plan);

/// «1,000 experiments at each of 12 numbers of throws from 19 to 604, of these dice against fair
/// dice.», with, unless `weightsHidden`, «About 160 throws tell these dice from fair ones 8 times
/// in 10 at the 5% level.» (ThrowsNeededSentence()).
std::string PowerCurveHeading(const PowerCurvePlan& plan, bool weightsHidden);

/// One point in words: «At 19 throws the test's power is 17.4%; 169 of 1,000 experiments
/// rejected fair dice at the end (16.9%, 14.6–19.4%) and 22 by the evidence (2.2%, 1.4–3.3%).»,
/// without the power while `weightsHidden`; `testedName` names the dice tested against
/// (TestedDiceName()).
std::string PowerCurvePointText(const PowerCurvePoint& point, bool weightsHidden,
                                std::string_view testedName);

/// The power curve window's description once its experiments are done: the heading, each
/// point's sentence in the order of the throws, and the seed's (ExperimentsSeedText()).
std::string PowerCurveDescription(const PowerCurvePlan& plan,
                                  const std::vector<PowerCurvePoint>& points, bool weightsHidden);

/// Why the power curve cannot be drawn for `state`, for the entry's tooltip, `needed` being the
/// throws needed to tell the dice in force from fair ones (nothing when no number up to
/// kMostThrowsNeeded does): the weights are hidden, or the throws are tested against the dice in
/// force themselves, or no number of throws tells the dice in force from fair ones. Nothing when
/// it can.
std::optional<std::string> PowerCurveUnavailableWhy(const DiceState& state,
                                                    const std::optional<std::int64_t>& needed);

}  // namespace rollwick
