// SPDX-License-Identifier: MIT
#include "sim/roll_engine.h"

#include <cstdint>

#include "sim/statistics.h"

namespace rollwick {
namespace {

/// What a throw needs, formed once per burst: the running sums of the first five face
/// probabilities, in face order and in double precision (a die shows face k+1 for the smallest
/// k with u < bounds[k], face 6 when there is none), the face labels and the number of dice.
/// Kept apart from the state so that nothing has to be read again after each draw.
struct ThrowPlan {
    std::array<double, kFaceCount - 1> bounds;
    std::array<std::int16_t, kFaceCount> labels;
    int dice;
};

ThrowPlan PlanThrows(const DiceState& state) {
    ThrowPlan plan{{}, state.faceLabels, state.diceCount};
    double total = 0.0;
    for (int k = 0; k < kFaceCount - 1; ++k) {
        total += state.faceProbs[k];
        plan.bounds[k] = total;
    }
    return plan;
}

// Probabilities are never negative, so the bounds never decrease and the faces passed
// (u >= bound) always form a leading run: their number is the index of the strict comparison
// chain's face. Counting them costs no branch on the random number.
int FaceIndex(const ThrowPlan& plan, double u) {
    const auto& b = plan.bounds;
    return int{u >= b[0]} + int{u >= b[1]} + int{u >= b[2]} + int{u >= b[3]} + int{u >= b[4]};
}

/// One throw of all dice, shared by RollOnce and the burst.
int ThrowDice(DiceState& state, UniformSource& source, const ThrowPlan& plan) {
    int sum = 0;
    for (int j = 0; j < plan.dice; ++j) {
        const std::int16_t v = plan.labels[FaceIndex(plan, source.next())];
        state.lastFaces[j] = v;
        sum += v;
    }
    return sum;
}

/// Counts `throws` throws, each growing its bar by one step and rescaling when the bar runs
/// above the y axis.
void ThrowAndCount(DiceState& state, UniformSource& source, int throws) {
    const ThrowPlan plan = PlanThrows(state);
    for (int i = 0; i < throws; ++i) {
        const int s = ThrowDice(state, source, plan);
        ++state.sumCounts[s];
        BarShape& bar = state.controls.shpBar[s];
        bar.top -= state.barStep;
        bar.height += state.barStep;
        if (bar.top < kAxisTop) RescaleBars(state);
    }
}

void AnimationFrame(DiceState& state, UniformSource& source) {
    Controls& c = state.controls;
    for (int k = 0; k < kBigDieCount; ++k) {
        if (c.image1Visible[k]) {
            c.bigDieShown[k] = state.faceLabels[static_cast<int>(source.next() * kFaceCount)];
        }
    }
}

void ShowThrownFaces(DiceState& state) {
    Controls& c = state.controls;
    for (int k = 0; k < kBigDieCount; ++k) {
        if (c.image1Visible[k]) c.bigDieShown[k] = state.lastFaces[k];
    }
}

}  // namespace

void Command1Click(DiceState& state) {
    state.rollState = 10;
    state.rollMode = 0;
    state.controls.command2 = modeCaptions[0];
}

void Command2Click(DiceState& state) {
    state.rollMode = static_cast<std::int16_t>((state.rollMode + 1) % 3);
    state.controls.command2 = modeCaptions[state.rollMode];
}

// rollState counts down animation frames (above 1), throws at 1, rests at 0 and counts pause
// ticks up towards 0 (below 0). The mode is read afresh at each point that depends on it, so a
// press of the mode button takes effect at the next such point.
void Timer1Tick(DiceState& state, UniformSource& source) {
    if (state.rollState < 0) ++state.rollState;
    if (state.rollState > 1) {
        AnimationFrame(state, source);
        --state.rollState;
    }
    if (state.rollState == 0) {
        if (state.rollMode == 1) state.rollState = 6;
        if (state.rollMode == 2) state.rollState = 1;
    }
    if (state.rollState != 1) return;

    ThrowAndCount(state, source, state.rollMode == 2 ? kBurstThrows : 1);
    ShowThrownFaces(state);
    UpdateStatistics(state);
    constexpr std::array<std::int16_t, 3> kStateAfterThrow{0, -8, -6};
    state.rollState = kStateAfterThrow[state.rollMode];
}

int RollOnce(DiceState& state, UniformSource& source) {
    return ThrowDice(state, source, PlanThrows(state));
}

void RescaleBars(DiceState& state) {
    state.barStep *= 0.75;
    for (int s = 1; s <= kMaxSum; ++s) {
        BarShape& bar = state.controls.shpBar[s];
        bar.height = static_cast<double>(state.sumCounts[s]) * state.barStep;
        bar.top = kAxisBottom - bar.height;
    }
}

}  // namespace rollwick
