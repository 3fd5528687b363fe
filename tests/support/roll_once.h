// SPDX-License-Identifier: MIT
// Roll Once as the tests script it: the numbers it draws, its press and ticks on the model, and
// the throw alone.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "sim/dice_state.h"
#include "sim/roll_engine.h"
#include "sim/tested_dice.h"
#include "sim/throw_plan.h"
#include "sim/uniform_source.h"
#include "support/scripted_source.h"

namespace rollwick::testing {

/// The numbers that `times` presses of Roll Once draw at the start-up weights and labels, with
/// as many dice as `faces` names, up to four, so that each shows its big die. Each press draws
/// a number for each die in each of its nine animation frames, then throws face `faces[j]` on
/// die j.
inline std::vector<double> RollOnceNumbers(std::initializer_list<int> faces, int times = 1) {
    std::vector<double> numbers;
    for (int t = 0; t < times; ++t) {
        numbers.insert(numbers.end(), 9 * faces.size(), 0.5);
        for (const int face : faces) numbers.push_back((face - 0.5) / kFaceCount);
    }
    return numbers;
}

/// One throw of all `diceCount` dice, one draw per die, through the routine the engine throws
/// with; records each die's label in `lastFaces` and returns the sum of the labels. Changes
/// nothing else: neither the throw nor its faces are counted.
inline int ThrowOnce(DiceState& state, UniformSource& source) {
    return ThrowDice(source, PlanThrows(DiceInForceOf(state)), state.lastFaces.data(), [](int) {});
}

/// Presses Roll Once on `state` `times` over and runs the ticks of each, as the window's timer
/// would: every throw lands on `faces`, as in RollOnceNumbers().
inline void PressRollOnce(DiceState& state, std::initializer_list<int> faces, int times = 1) {
    ScriptedSource source(RollOnceNumbers(faces, times));
    for (int t = 0; t < times; ++t) {
        Command1Click(state);
        for (int tick = 0; tick < 9; ++tick) Timer1Tick(state, source);
    }
    EXPECT_EQ(source.left(), 0u) << "Roll Once drew fewer numbers than nine frames and a throw";
}

}  // namespace rollwick::testing
