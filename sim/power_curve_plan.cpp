// SPDX-License-Identifier: MIT
#include "sim/power_curve_plan.h"

#include <cmath>

#include "stats/throws_needed.h"

namespace rollwick {

std::vector<std::int64_t> LogSpacedThrows(double lowest, double highest, int count) {
    const double ratio = highest / lowest;
    std::vector<std::int64_t> throws;
    throws.reserve(static_cast<std::size_t>(count));
    for (int point = 0; point < count; ++point) {
        const double step = static_cast<double>(point) / (count - 1);
        const auto n = static_cast<std::int64_t>(std::llround(lowest * std::pow(ratio, step)));
        const std::int64_t least = throws.empty() ? 1 : throws.back() + 1;
        throws.push_back(n < least ? least : n);
    }
    return throws;
}

std::vector<std::int64_t> PowerCurveThrowsOf(std::int64_t needed) {
    const auto throws = static_cast<double>(needed);
    return LogSpacedThrows(throws / kPowerCurveBelow, throws * kPowerCurveAbove, kPowerCurvePoints);
}

std::optional<PowerCurvePlan> PlanPowerCurve(const DiceState& state, std::int64_t experiments,
                                             std::uint64_t seed) {
    ExperimentPlan each = PlanExperiments(state, experiments, seed);
    if (each.thrown == each.tested) return std::nullopt;
    const std::optional<std::int64_t> needed = ThrowsNeededOf(
        ExactDistributionOf(each.thrown).probability, ExactDistributionOf(each.tested).probability);
    if (!needed) return std::nullopt;
    each.throws = *needed;
    return PowerCurvePlan{
        .each = each, .throwsNeeded = *needed, .throws = PowerCurveThrowsOf(*needed)};
}

ExperimentPlan PointPlanOf(const PowerCurvePlan& plan, std::size_t point) {
    ExperimentPlan at = plan.each;
    at.throws = plan.throws[point];
    return at;
}

}  // namespace rollwick
