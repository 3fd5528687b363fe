// SPDX-License-Identifier: MIT
#include "readouts/face_readouts.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/tested_dice.h"
#include "stats/face_fit.h"
#include "stats/throws_needed.h"

namespace rollwick {
namespace {

std::string FacesShownText(std::int64_t shown, int dice) {
    return Counted(shown, "face", "faces") + " shown by " +
           (dice == 1 ? "one die" : std::to_string(dice) + " dice");
}

std::string TestText(const FaceFit& test, bool fairDice) {
    const std::string against = fairDice ? std::string(kFairDice) : "the dice in force";
    if (!test.fit) return "Too few throws yet to test the faces against " + against + ".";
    return "Face test against " + against + ": " + ChiSquareText(*test.fit) + ".";
}

std::string NeededText(const DiceState& state, const std::optional<std::int64_t>& needed) {
    if (state.weightsHidden || FacesFallAsFair(DiceInForceOf(state))) return {};
    return ThrowsNeededSentence(needed, std::string(kTheseDice) + "'s faces");
}

std::string DescriptionOf(const FaceView& view, std::int64_t shown, int dice) {
    std::string text = "Tallies of the faces: " + FacesShownText(shown, dice) + ".";
    for (const FaceRow& row : view.rows) {
        text += " Face " + std::to_string(row.face) + ", labelled " + std::to_string(row.label) +
                ": " + GroupedCount(row.count) + ", expected " + Rounded(row.expectedCount, 2) +
                ".";
    }
    text += " " + view.testText;
    if (!view.neededText.empty()) text += " " + view.neededText;
    return text;
}

}  // namespace

bool FacesFallAsFair(const DiceInForce& dice) {
    return std::all_of(dice.weights.begin(), dice.weights.end(),
                       [&](std::int16_t w) { return w == dice.weights[0]; });
}

std::optional<std::int64_t> FaceThrowsNeededOf(const DiceInForce& dice) {
    if (FacesFallAsFair(dice)) return std::nullopt;
    return ThrowsNeededOf(dice.probs, FairDiceOf(dice).probs, dice.count);
}

FaceView FaceViewOf(const DiceState& state, const std::optional<std::int64_t>& needed) {
    const DiceInForce against = DiceTestedAgainstOf(state);
    const FaceFit test = FaceFitOf(state.faceTallies, against.probs);
    const std::int64_t shown =
        std::accumulate(state.faceTallies.begin(), state.faceTallies.end(), std::int64_t{0});
    FaceView view;
    for (int k = 0; k < kFaceCount; ++k) {
        const std::int64_t count = state.faceTallies[k];
        view.rows[k] = {.face = k + 1,
                        .label = state.faceLabels[k],
                        .count = count,
                        .observedFraction = shown > 0 ? static_cast<double>(count) / shown : 0.0,
                        .exactProbability = against.probs[k],
                        .expectedCount = test.expected[k],
                        .contribution = test.contribution[k]};
        view.barNames[k] = std::to_string(k + 1) + " (" + std::to_string(state.faceLabels[k]) + ")";
        view.names[k] = "Face " + view.barNames[k];
    }
    view.testText = TestText(test, TestedAgainstFairDice(state));
    view.neededText = NeededText(state, needed);
    view.description = DescriptionOf(view, shown, state.diceCount);
    return view;
}

bool FaceTracker::follow(const DiceState& state) {
    const DiceChanges& changes = state.diceChanges;
    const bool newNeeded = !followed_ || changes.inForce != neededFor_;
    if (newNeeded) {
        neededFor_ = changes.inForce;
        needed_ = FaceThrowsNeededOf(DiceInForceOf(state));
    }
    const Told told{.tallies = state.faceTallies,
                    .against = changes.testedAgainst,
                    .testAgainstFair = state.testAgainstFair,
                    .weightsHidden = state.weightsHidden};
    if (followed_ && !newNeeded && told == told_) return false;
    followed_ = true;
    told_ = told;
    FaceView view = FaceViewOf(state, needed_);
    if (view == view_) return false;
    view_ = std::move(view);
    return true;
}

}  // namespace rollwick
