// SPDX-License-Identifier: MIT
// Rollwick tests: the row of a statistic in kStatistics, by the name the tooltips give it, so
// that a test reads "Mean" where the program indexes a table.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "stats/statistic_table.h"

namespace rollwick::testing {

/// The index in kStatistics of the statistic named `name`; throws for a name no row has.
inline std::size_t StatisticRowOf(std::string_view name) {
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        if (kStatistics[i].name == name) return i;
    }
    throw std::invalid_argument("no statistic named " + std::string(name));
}

}  // namespace rollwick::testing
