// SPDX-License-Identifier: MIT
// Rollwick: Stop After, runs of a chosen number of throws. Throwing stops at exactly the throw
// that brings the count since the last reset to the number, even inside a burst, and nothing is
// thrown again until a reset, a change of the number of dice, or a larger number or none.
#pragma once

#include <array>
#include <cstdint>

#include "sim/dice_state.h"

namespace rollwick {

/// The numbers of throws the menu offers, in its order; 0 stands for Never.
inline constexpr std::array<std::int64_t, 6> kStopAfterChoices{0,      100,     1'000,
                                                               10'000, 100'000, 1'000'000};

/// The most throws Stop After takes: a billion, as far as the throws needed look.
inline constexpr std::int64_t kMostStopAfter = 1'000'000'000;

/// True while a Stop After number is set and the throws counted since the last reset stand at
/// it or past it: Roll Once and the mode button then throw nothing.
bool Stopped(const DiceState& state);

/// How many throws may still be counted before the stop: the number less the throws counted,
/// 0 once stopped, and the largest std::int64_t while no number is set.
std::int64_t ThrowsBeforeTheStop(const DiceState& state);

/// A choice from the Stop After menu: `throws` (0 for Never, else from 1 to kMostStopAfter)
/// becomes the number.
/// At or below the throws already counted it stops at once, resting the engine as the throw
/// that reached it would have (RestAtTheStop); otherwise the engine goes on as it was.
void ChooseStopAfter(DiceState& state, std::int64_t throws);

/// Rests the engine where a stop leaves it: single throws, nothing pending, and the mode button
/// showing what its next press starts, as if it had been pressed back to single throws.
void RestAtTheStop(DiceState& state);

}  // namespace rollwick
