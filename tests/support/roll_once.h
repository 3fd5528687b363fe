// SPDX-License-Identifier: MIT
// Roll Once as the tests script it: the numbers it draws, and its press and ticks on the model.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "sim/dice_state.h"
#include "sim/roll_engine.h"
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
