// SPDX-License-Identifier: MIT
#include "sim/uniform_source.h"

#include <chrono>

namespace rollwick {

std::uint64_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ticks);
}

}  // namespace rollwick
