// SPDX-License-Identifier: MIT
#include "sim/power_curve_runner.h"

#include <algorithm>
#include <utility>

#include "sim/experiment_looks.h"

namespace rollwick {

PowerCurveRunner::PowerCurveRunner(PowerCurvePlan plan, ExperimentPool& pool)
    : plan_(std::move(plan)), points_(plan_.throws.size()), looks_(plan_.throws.size()) {
    for (std::size_t point = points_.size(); point-- > 0;) {
        looks_[point] = static_cast<std::int64_t>(LookThrowsOf(plan_.throws[point]).size());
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

// An experiment costs its looks, not its throws: the throws between two looks are one
// multinomial draw of the sums, and each look tests the counts and reads their evidence, at
// much the same cost however many throws it follows. Timed on one thread, an experiment of two
// dice 2:1:1:1:1:1 took 7, 36 and 72 us at 19, 151 and 604 throws: 0.39, 0.29 and 0.29 us a
// look, where a throw would have cost 0.39, 0.24 and 0.12 us.
WorkDone PowerCurveRunner::workDone() const {
    WorkDone work{.done = 0, .total = 0};
    for (std::size_t point = 0; point < points_.size(); ++point) {
        work.done += points_[point]->done() * looks_[point];
        work.total += plan_.each.experiments * looks_[point];
    }
    return work;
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
