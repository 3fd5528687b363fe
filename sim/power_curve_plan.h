// SPDX-License-Identifier: MIT
// Rollwick: the plan of a power curve, the one account of it that the power curve window and the
// command line both form from a state: the same experiments repeated at a dozen numbers of throws
// around the throws needed, from an eighth of them to four times them, so that the share
// rejected can be seen to climb from the test's level towards every experiment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/dice_state.h"
#include "sim/experiment_plan.h"

namespace rollwick {

/// The numbers of throws a power curve repeats its experiments at.
inline constexpr int kPowerCurvePoints = 12;
/// The experiments at each of them.
inline constexpr std::int64_t kPowerCurveExperiments = 1'000;
/// The curve runs from the throws needed divided by the first to the throws needed times the
/// second.
inline constexpr double kPowerCurveBelow = 8.0;
inline constexpr double kPowerCurveAbove = 4.0;

/// `each`'s experiments at each of `throws`.
struct PowerCurvePlan {
    /// The plan at every point, its throws aside: there they are the throws needed.
    ExperimentPlan each;
    std::int64_t throwsNeeded = 0;     ///< ThrowsNeededOf() the dice thrown against those tested
    std::vector<std::int64_t> throws;  ///< the points' throws, ascending, each at least 1
};

/// `count` (at least 2) whole numbers from `lowest` to `highest` (0 < lowest <= highest), spaced
/// evenly on a log scale and each rounded to the nearest; where rounding would give a number
/// twice, or none at all below 1, the next takes the least whole number above the last, so that
/// they are distinct, ascending and at least 1, and may then run past `highest`.
std::vector<std::int64_t> LogSpacedThrows(double lowest, double highest, int count);

/// LogSpacedThrows(): kPowerCurvePoints whole numbers of throws from `needed` / kPowerCurveBelow to
/// `needed` * kPowerCurveAbove (`needed` at least 1), spaced evenly on a log scale and each rounded
/// to the nearest, distinct and ascending.
std::vector<std::int64_t> PowerCurveThrowsOf(std::int64_t needed);

/// The power curve of the dice of `state` as they stand, tested against the dice tested against:
/// `experiments` experiments (at least 1) at each of PowerCurveThrowsOf() the throws needed, all
/// from `seed`, so that the point at N throws is the run of `experiments` experiments of N throws
/// of that seed. None when no number of throws up to kMostThrowsNeeded tells the dice from those
/// they are tested against, as when they are the same dice.
std::optional<PowerCurvePlan> PlanPowerCurve(const DiceState& state, std::int64_t experiments,
                                             std::uint64_t seed);

/// The plan of the experiments at `plan`'s point `point` (below plan.throws.size()).
ExperimentPlan PointPlanOf(const PowerCurvePlan& plan, std::size_t point);

}  // namespace rollwick
