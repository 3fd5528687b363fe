// SPDX-License-Identifier: MIT
// Rollwick: the roll engine. The 20 ms timer drives it: it animates the big dice, throws once
// or in bursts of 10,000, grows the bar of each thrown sum and shrinks the chart's scale when a
// bar runs past the top of the y axis. A burst stops short at the Stop After number
// (sim/stop_after.h) and is split at the running record's checkpoints (sim/running_record.h).
#pragma once

#include <array>
#include <string_view>

#include "sim/dice_state.h"
#include "sim/uniform_source.h"

namespace rollwick {

/// Caption of the mode button for each roll mode; each names what the next press starts.
inline constexpr std::array<std::string_view, 3> modeCaptions{"Keep Rolling", "Roll Flat Out",
                                                              "Stop Rolling"};
inline constexpr int kBurstThrows = 10'000;

/// "Roll Once": nine animation frames, then one throw; stops continuous throwing. Does nothing
/// while Stopped().
void Command1Click(DiceState& state);

/// The mode button: steps the roll mode 0 -> 1 -> 2 -> 0 and shows its caption. The state
/// counter is left alone, so the new mode counts from the next point the tick consults it.
/// Does nothing while Stopped().
void Command2Click(DiceState& state);

/// One 20 ms tick of `Timer1`: an animation frame, a throw or burst, or a pause tick. The throws
/// draw from `throws` and nothing else does; the big dice's frames draw from `frames`. A throw
/// or burst makes no more throws than ThrowsBeforeTheStop() allows; the throw that reaches the
/// Stop After number rests the engine (RestAtTheStop). The first throw of a run records its
/// mode in `runMode`.
void Timer1Tick(DiceState& state, UniformSource& throws, UniformSource& frames);

/// The tick with one source for the frames and the throws alike, which draw from it in the
/// order they come: the way the tests script the engine.
void Timer1Tick(DiceState& state, UniformSource& source);

/// One throw of all `diceCount` dice, one draw per die; records each die's label in
/// `lastFaces` and returns the sum of the labels (1 to 60). Changes nothing else.
int RollOnce(DiceState& state, UniformSource& source);

/// Shrinks `barStep` to three quarters and redraws every bar from its count.
void RescaleBars(DiceState& state);

}  // namespace rollwick
