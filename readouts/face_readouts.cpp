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

std::string TestText(const FaceFit& test, TestAgainst tested) {
    const std::string against = tested == TestAgainst::DiceInForce
                                    ? std::string("the dice in force")
                                    : std::string(TestedDiceName(tested));
    if (!test.fit) return "Too few throws yet to test the faces against " + against + ".";
    return "Face test against " + against + ": " + ChiSquareText(*test.fit) + ".";
}

std::string NeededText(const DiceState& state, const std::optional<std::int64_t>& needed) {
    if (state.weightsHidden ||
        !FacesCanBeToldApart(DiceInForceOf(state), DiceToTellFromOf(state))) {
        return {};
    }
    return ThrowsNeededSentence(needed, std::string(kTheseDice) + "'s faces",
                                ToTellFromName(TestedAgainstOf(state)));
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

// Face k weighs wt(k) / Wt on one die and wo(k) / Wo on the other: alike when wt(k) Wo = wo(k) Wt
// for every face, decided in integers.
bool FacesCanBeToldApart(const DiceInForce& thrown, const DiceInForce& other) {
    const auto total = [](const DiceInForce& dice) {
        return std::accumulate(dice.weights.begin(), dice.weights.end(), std::int64_t{0});
    };
    const std::int64_t totalThrown = total(thrown);
    const std::int64_t totalOther = total(other);
    bool alike = true;
    for (int k = 0; k < kFaceCount; ++k) {
        if (thrown.weights[k] > 0 && other.weights[k] == 0) return false;
        alike = alike && thrown.weights[k] * totalOther == other.weights[k] * totalThrown;
    }
    return !alike;
}

std::optional<std::int64_t> FaceThrowsNeededOf(const DiceState& state) {
    const DiceInForce inForce = DiceInForceOf(state);
    const DiceInForce from = DiceToTellFromOf(state);
    if (!FacesCanBeToldApart(inForce, from)) return std::nullopt;
    return ThrowsNeededOf(inForce.probs, from.probs, inForce.count);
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
    view.testText = TestText(test, TestedAgainstOf(state));
    view.neededText = NeededText(state, needed);
    view.description = DescriptionOf(view, shown, state.diceCount);
    return view;
}

bool FaceTracker::follow(const DiceState& state) {
    const DiceChanges& changes = state.diceChanges;
    const std::pair neededFor{changes.inForce, changes.testedAgainst};
    const bool newNeeded = !followed_ || neededFor != neededFor_;
    if (newNeeded) {
        neededFor_ = neededFor;
        needed_ = FaceThrowsNeededOf(state);
    }
    const Told told{.tallies = state.faceTallies,
                    .against = changes.testedAgainst,
                    .testAgainst = state.testAgainst,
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
