// SPDX-License-Identifier: MIT
#include "readouts/power_curve_readouts.h"

#include <algorithm>

#include "readouts/experiment_readouts.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"

namespace rollwick {
namespace {

/// The most numbers of throws the law's line is drawn through: smooth at any width the window
/// takes, at the cost of a hundred powers.
constexpr int kPowerLineSamples = 100;

/// «16.9%, 14.6–19.4%»: a share and its interval.
std::string ShareAndInterval(std::int64_t rejected, std::int64_t experiments,
                             const ShareInterval& interval) {
    return ShareAndIntervalText(ShareOf(rejected, experiments), interval.low, interval.high);
}

}  // namespace

std::vector<PowerCurvePoint> PowerCurvePointsOf(const PowerCurvePlan& plan,
                                                const std::vector<ExperimentShares>& shares) {
    const SumTable<double> thrown = ExactDistributionOf(plan.each.thrown).probability;
    const SumTable<double> tested = ExactDistributionOf(plan.each.tested).probability;
    std::vector<PowerCurvePoint> points;
    points.reserve(shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const ExperimentShares& share = shares[i];
        points.push_back(
            {.throws = plan.throws[i],
             .power = PowerOf(thrown, tested, plan.throws[i]),
             .experiments = share.experiments,
             .atEnd = share.atEnd,
             .atEndInterval = ShareIntervalOf(share.atEnd, share.experiments, kShareConfidence),
             .byEvidence = share.byEvidence,
             .byEvidenceInterval =
                 ShareIntervalOf(share.byEvidence, share.experiments, kShareConfidence)});
    }
    return points;
}

double ShareOf(std::int64_t rejected, std::int64_t experiments) {
    return static_cast<double>(rejected) / static_cast<double>(experiments);
}

Table PowerCurveTableOf(const std::vector<PowerCurvePoint>& points, bool weightsHidden) {
    Table table{{"throws", "power", "rejected_at_end", "end_low", "end_high",
                 "rejected_by_evidence", "evidence_low", "evidence_high"},
                {}};
    table.rows.reserve(points.size());
    for (const PowerCurvePoint& p : points) {
        const TableField power = weightsHidden ? TableField{} : TableField{p.power};
        table.rows.push_back({p.throws, power, ShareOf(p.atEnd, p.experiments), p.atEndInterval.low,
                              p.atEndInterval.high, ShareOf(p.byEvidence, p.experiments),
                              p.byEvidenceInterval.low, p.byEvidenceInterval.high});
    }
    return table;
}

std::vector<std::pair<std::int64_t, double>> PowerLineOf(const PowerCurvePlan& plan) {
    const std::int64_t first = plan.throws.front();
    const std::int64_t last = plan.throws.back();
    std::vector<std::int64_t> throws =
        LogSpacedThrows(static_cast<double>(first), static_cast<double>(last), kPowerLineSamples);
    std::erase_if(throws, [last](std::int64_t n) { return n > last; });
    const SumTable<double> thrown = ExactDistributionOf(plan.each.thrown).probability;
    const SumTable<double> tested = ExactDistributionOf(plan.each.tested).probability;
    std::vector<std::pair<std::int64_t, double>> line;
    line.reserve(throws.size());
    for (const std::int64_t n : throws) line.emplace_back(n, PowerOf(thrown, tested, n));
    return line;
}

std::string PowerCurveHeading(const PowerCurvePlan& plan, bool weightsHidden) {
    const std::string tested(TestedDiceName(plan.each.testedAgainst));
    std::string text = Counted(plan.each.experiments, "experiment", "experiments") +
                       " at each of " + std::to_string(plan.throws.size()) +
                       " numbers of throws from " + GroupedCount(plan.throws.front()) + " to " +
                       GroupedCount(plan.throws.back()) + ", of " + std::string(kTheseDice) +
                       " against " + tested + ".";
    if (!weightsHidden)
        text += " " + ThrowsNeededSentence(plan.throwsNeeded, kTheseDice,
                                           ToTellFromName(plan.each.testedAgainst));
    return text;
}

std::string PowerCurvePointText(const PowerCurvePoint& point, bool weightsHidden,
                                std::string_view testedName) {
    std::string text = "At " + Counted(point.throws, "throw", "throws");
    if (!weightsHidden) text += " the test's power is " + PercentFigure(point.power, 1) + "%;";
    return text + " " + GroupedCount(point.atEnd) + " of " +
           Counted(point.experiments, "experiment", "experiments") + " rejected " +
           std::string(testedName) + " at the end (" +
           ShareAndInterval(point.atEnd, point.experiments, point.atEndInterval) + ") and " +
           GroupedCount(point.byEvidence) + " by the evidence (" +
           ShareAndInterval(point.byEvidence, point.experiments, point.byEvidenceInterval) + ").";
}

std::string PowerCurveDescription(const PowerCurvePlan& plan,
                                  const std::vector<PowerCurvePoint>& points, bool weightsHidden) {
    std::string text = PowerCurveHeading(plan, weightsHidden);
    const std::string_view tested = TestedDiceName(plan.each.testedAgainst);
    for (const PowerCurvePoint& point : points) {
        text += " " + PowerCurvePointText(point, weightsHidden, tested);
    }
    return text + " " + ExperimentsSeedText(plan.each.seed);
}

std::optional<std::string> PowerCurveUnavailableWhy(const DiceState& state,
                                                    const std::optional<std::int64_t>& needed) {
    if (state.weightsHidden) {
        return "The power curve would tell the hidden weights: show them first.";
    }
    if (TestedAgainstOf(state) == TestAgainst::DiceInForce) {
        return "The throws are tested against the dice in force, which the test rejects only at "
               "its level however many throws there are: choose Fair Dice under Test Against "
               "first.";
    }
    if (!CanBeToldApart(DiceInForceOf(state), DiceTestedAgainstOf(state)) || !needed) {
        return ThrowsNeededSentence(std::nullopt, kTheseDice) + " There is no curve to draw.";
    }
    return std::nullopt;
}

}  // namespace rollwick
