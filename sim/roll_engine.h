// SPDX-License-Identifier: MIT
// Rollwick: the roll engine. The 20 ms timer drives it: it animates the big dice, throws once
// or in bursts of 10,000, grows the bar of each thrown sum and shrinks the chart's scale when a
// bar runs past the top of the y axis. A burst stops short at the Stop After number
// (sim/stop_after.h) and is split at the running record's checkpoints (sim/running_record.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/dice_state.h"
#include "sim/uniform_source.h"

namespace rollwick {

/// Caption of the mode button in each roll mode, in the order of RollMode; each names what the
/// next press starts.
inline constexpr std::array<std::string_view, 3> modeCaptions{"Keep Rolling", "Roll Flat Out",
                                                              "Stop Rolling"};
/// Every roll mode, in the order the mode button steps through them.
inline constexpr std::array<RollMode, 3> kRollModes{RollMode::SingleThrows, RollMode::KeepRolling,
                                                    RollMode::FlatOut};
inline constexpr int kBurstThrows = 10'000;

/// The caption of the mode button in `mode`.
constexpr std::string_view ModeCaptionOf(RollMode mode) {
    return modeCaptions[static_cast<std::size_t>(mode)];
}

/// Puts the engine in `mode` and the mode button's caption with it. The countdown is left
/// alone, so the mode counts from the next point the tick consults it.
void SetRollMode(DiceState& state, RollMode mode);

// The phases of the countdown `rollState`, which each tick steps towards a throw or towards
// rest: above kThrowNow the animation frames still to show, the last of which comes with the
// throw; kThrowNow the throw on this tick; kAtRest nothing under way; below kAtRest the pause
// ticks left before the next throw, as a count below zero.
inline constexpr std::int16_t kThrowNow = 1;
inline constexpr std::int16_t kAtRest = 0;

/// The countdown of `frames` animation frames (at least 1) ending in a throw.
constexpr std::int16_t FramesThenThrow(int frames) {
    return static_cast<std::int16_t>(kThrowNow + frames);
}

/// The countdown of a pause of `ticks` ticks (at least 1) after a throw.
constexpr std::int16_t PauseOf(int ticks) {
    return static_cast<std::int16_t>(kAtRest - ticks);
}

/// Whether the countdown stands in its animation frames, or in its pause after a throw.
constexpr bool ShowsFrames(std::int16_t rollState) {
    return rollState > kThrowNow;
}
constexpr bool Pauses(std::int16_t rollState) {
    return rollState < kAtRest;
}

/// Whether a tick at the countdown `rollState` only counts a pause down and leaves it in the
/// pause: it throws nothing and shows no frame, so nothing the window shows changes.
constexpr bool OnlyCountsAPause(std::int16_t rollState) {
    return rollState + 1 < kAtRest;
}

/// The animation frames of a press of Roll Once, and of each throw when keeping rolling.
inline constexpr int kRollOnceFrames = 9;
inline constexpr int kKeepRollingFrames = 5;
/// The pause ticks after each throw when keeping rolling, and after each burst when flat out.
inline constexpr int kKeepRollingPause = 8;
inline constexpr int kFlatOutPause = 6;

/// "Roll Once": kRollOnceFrames animation frames, then one throw; stops continuous throwing.
/// Does nothing while Stopped().
void Command1Click(DiceState& state);

/// The mode button: steps the roll mode from single throws to keep rolling to flat out and
/// back to single throws, with its caption (SetRollMode). Does nothing while Stopped().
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

/// Shrinks `barStep` to three quarters and redraws every bar from its count.
void RescaleBars(DiceState& state);

/// Draws every bar from its count at `barStep`, as a rescale leaves them: a run opened from a
/// file shows its chart so.
void DrawBarsFromCounts(DiceState& state);

}  // namespace rollwick
