// SPDX-License-Identifier: MIT
#include "sim/face_weights.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "sim/dice_changes.h"
#include "sim/weights_lock.h"

namespace rollwick {
namespace {

int TotalWeight(const DiceState& state) {
    return std::accumulate(state.faceWeights.begin(), state.faceWeights.end(), 0);
}

std::string WeightCaption(int face, int weight, int total, bool hidden) {
    std::string caption = "p(" + std::to_string(face) + ") = ";
    if (hidden) return caption + "?";
    if (weight > 0 && total >= 2) {
        return caption + std::to_string(weight) + "/" + std::to_string(total);
    }
    return caption + (weight == 1 ? "1" : "0");
}

/// Turns the weights into `faceProbs` and the captions, all weights 0 into all 1; no event.
void ShowWeights(DiceState& state) {
    int total = TotalWeight(state);
    if (total == 0) {
        state.faceWeights.fill(1);
        total = kFaceCount;
    }
    for (int k = 0; k < kFaceCount; ++k) {
        const int weight = state.faceWeights[k];
        state.faceProbs[k] = static_cast<double>(weight) / total;
        state.controls.btnProbs[k] = WeightCaption(k + 1, weight, total, state.weightsHidden);
    }
}

}  // namespace

void BtnProbsMouseDown(DiceState& state, int index, MouseButton button) {
    if (state.weightsHidden) return;
    const std::array<std::int16_t, kFaceCount> before = state.faceWeights;
    std::int16_t& weight = state.faceWeights[index];
    // A weight never exceeds the total, so holding the total to the limit holds both.
    if (button == MouseButton::Left && TotalWeight(state) < kMaxWeight) {
        ++weight;
    } else if (button == MouseButton::Right && weight > 0) {
        --weight;
    }
    ShowWeights(state);
    // Taking the last weight away makes every weight 1, so the weights are compared whole.
    if (state.faceWeights != before) DiceChanged(state, DiceChange::Weights);
}

void UpdateProbabilities(DiceState& state) {
    ShowWeights(state);
    DiceChanged(state, DiceChange::Weights);
}

void HideTheWeights(DiceState& state, bool hidden) {
    if (WeightsLocked(state)) return;
    // Test Against's fair dice are tested against already, hidden or not.
    const bool changesTheDice = hidden != state.weightsHidden && !state.testAgainstFair;
    state.weightsHidden = hidden;
    ShowWeights(state);
    if (changesTheDice) DiceChanged(state, DiceChange::TestedAgainst);
}

std::optional<int> ShownWeight(const DiceState& state, int index) {
    if (state.weightsHidden) return std::nullopt;
    return state.faceWeights[index];
}

void DivideTimerTick(DiceState& state) {
    // Each divisor gets one turn per tick, against the weights the smaller ones left, so a
    // factor that remains after its turn (4 = 2 x 2 after the turn of 2) waits a tick.
    bool divided = false;
    for (int d = 2; d <= 20; ++d) {
        const bool shared = std::all_of(state.faceWeights.begin(), state.faceWeights.end(),
                                        [d](std::int16_t w) { return w % d == 0; });
        if (shared) {
            for (std::int16_t& w : state.faceWeights) {
                w = static_cast<std::int16_t>(w / d);
            }
            divided = true;
        }
    }
    // A tick that divides nothing leaves the dice as they were: it only writes the captions.
    if (divided) {
        UpdateProbabilities(state);
    } else {
        ShowWeights(state);
    }
}

}  // namespace rollwick
