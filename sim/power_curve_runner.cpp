// SPDX-License-Identifier: MIT
#include "sim/power_curve_runner.h"

#include <algorithm>
#include <utility>

namespace rollwick {

PowerCurveRunner::PowerCurveRunner(PowerCurvePlan plan, ExperimentPool& pool)
    : plan_(std::move(plan)), points_(plan_.throws.size()) {
    for (std::size_t point = points_.size(); point-- > 0;) {
        points_[point] = std::make_unique<ExperimentRunner>(PointPlanOf(plan_, point), pool);
    }
}

// Every point is cancelled before any is waited for, so that none runs on while another stops.
PowerCurveRunner::~PowerCurveRunner() {
    cancel();
}

std::int64_t PowerCurveRunner::done() const {
    std::int64_t done = 0;
    for (const auto& point : points_) done += point->done();
    return done;
}

std::int64_t PowerCurveRunner::experiments() const {
    return plan_.each.experiments * static_cast<std::int64_t>(points_.size());
}

bool PowerCurveRunner::finished() const {
    return std::all_of(points_.begin(), points_.end(),
                       [](const auto& point) { return point->finished(); });
}

bool PowerCurveRunner::cancelled() const {
    return std::any_of(points_.begin(), points_.end(),
                       [](const auto& point) { return point->cancelled(); });
}

void PowerCurveRunner::cancel() {
    for (const auto& point : points_) point->cancel();
}

void PowerCurveRunner::wait() const {
    for (const auto& point : points_) point->wait();
}

std::vector<ExperimentShares> PowerCurveRunner::shares() const {
    std::vector<ExperimentShares> shares;
    shares.reserve(points_.size());
    for (const auto& point : points_) shares.push_back(SharesOf(point->outcomes()));
    return shares;
}

}  // namespace rollwick
