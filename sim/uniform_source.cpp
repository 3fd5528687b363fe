// SPDX-License-Identifier: MIT
#include "sim/uniform_source.h"

#include <chrono>

namespace rollwick {

Pcg64Source Pcg64Source::seededFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Pcg64Source(static_cast<std::uint64_t>(ticks));
}

}  // namespace rollwick
