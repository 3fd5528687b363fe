// SPDX-License-Identifier: MIT
// Rollwick: how far the work of a run of experiments has gone, counted in what the work costs,
// so that the time left can be reckoned from the rate so far even where experiments differ.
#pragma once

#include <cstdint>

namespace rollwick {

/// `done` of `total` units of a run's work (0 <= done <= total, total at least 1), in whatever
/// unit its runner weighs each experiment by: a run whose experiments are all alike counts them,
/// a power curve their looks.
struct WorkDone {
    std::int64_t done = 0;
    std::int64_t total = 1;

    friend bool operator==(const WorkDone&, const WorkDone&) = default;
};

}  // namespace rollwick
