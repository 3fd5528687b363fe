// SPDX-License-Identifier: MIT
#include "readouts/face_readouts.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "readouts/numbers.h"
#include "readouts/throws_text.h"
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

/// The decimals of the shares and chances the description reads.
constexpr int kChanceDecimals = 3;

/// «face 1 0.313 (0.224 to 0.417)»: a face, a chance and its interval.
std::string FaceChanceText(int face, double chance, const ShareInterval& interval) {
    return "face " + std::to_string(face) + " " + Rounded(chance, kChanceDecimals) + " (" +
           RoundedRange(interval.low, interval.high, kChanceDecimals) + ")";
}

std::string DescriptionOf(const FaceView& view, std::int64_t shown, int dice) {
    std::string text = "Tallies of the faces: " + FacesShownText(shown, dice) + ".";
    for (const FaceRow& row : view.rows) {
        text += " Face " + std::to_string(row.face) + ", labelled " + std::to_string(row.label) +
                ": " + GroupedCount(row.count) + ", expected " + Rounded(row.expectedCount, 2) +
                ".";
    }
    text += " " + FaceEstimatesText(view, shown);
    if (!view.truthText.empty()) text += " " + view.truthText;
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

std::string FaceEstimatesText(const FaceView& view, std::int64_t shown) {
    const std::string level = PercentFigure(kFaceEstimateConfidence, 0) + "%";
    std::vector<std::string> shares;
    std::vector<std::string> posteriors;
    for (const FaceRow& row : view.rows) {
        shares.push_back(FaceChanceText(row.face, row.observedFraction, row.estimate.simultaneous));
        posteriors.push_back(
            FaceChanceText(row.face, row.estimate.posteriorMean, row.estimate.posterior));
    }
    const std::string sharesText =
        shown == 0 ? "No faces shown yet, so each face's share may lie anywhere from 0 to 1."
                   : "Each face's share with the " + level +
                         " interval that holds for all six at once: " + ListOf(shares) + ".";
    return sharesText + " Under a flat prior, each face's posterior mean and " + level +
           " interval: " + ListOf(posteriors) + ".";
}

/// Whether each face's true chance, while the weights show, lies within its simultaneous
/// interval, saying what the marks on the intervals are; empty while they are hidden.
std::string TruthText(const std::array<FaceRow, kFaceCount>& rows) {
    std::vector<std::string> outside;
    for (const FaceRow& row : rows) {
        if (!row.trueProbability) return {};
        if (!Within(row.estimate.simultaneous, *row.trueProbability)) {
            outside.push_back(std::to_string(row.face));
        }
    }
    const std::string marks = "The dots on the intervals are the faces' true chances: ";
    if (outside.empty()) return marks + "all six lie inside.";
    if (outside.size() == 1) return marks + "face " + outside[0] + "'s lies outside its interval.";
    return marks + "those of faces " + ListOf(outside) + " lie outside theirs.";
}

FaceView FaceViewOf(const DiceState& state, const std::optional<std::int64_t>& needed) {
    const DiceInForce against = DiceTestedAgainstOf(state);
    const DiceInForce inForce = DiceInForceOf(state);
    const FaceFit test = FaceFitOf(state.faceTallies, against.probs);
    const std::array<FaceEstimate, kFaceCount> estimates = FaceEstimatesOf(state.faceTallies);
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
                        .contribution = test.contribution[k],
                        .estimate = estimates[k],
                        .trueProbability = state.weightsHidden
                                               ? std::nullopt
                                               : std::optional<double>(inForce.probs[k])};
        view.barNames[k] = std::to_string(k + 1) + " (" + std::to_string(state.faceLabels[k]) + ")";
        view.names[k] = "Face " + view.barNames[k];
    }
    // No face was tallied for throws entered as their sums: "too few throws" would say that
    // more of them could test the faces.
    view.testText = state.throwsFrom == ThrowsFrom::EnteredSums
                        ? std::string(kNoFacesOfSums)
                        : TestText(test, TestedAgainstOf(state));
    view.neededText = NeededText(state, needed);
    view.truthText = TruthText(view.rows);
    view.description = DescriptionOf(view, shown, state.diceCount);
    return view;
}

FaceTracker::Told FaceTracker::TellsOf(const DiceState& state) {
    return {.tallies = state.faceTallies,
            .against = state.diceChanges.testedAgainst,
            .testAgainst = state.testAgainst,
            .weightsHidden = state.weightsHidden,
            .throwsFrom = state.throwsFrom};
}

bool FaceTracker::behind(const DiceState& state) const {
    const std::pair neededFor{state.diceChanges.inForce, state.diceChanges.testedAgainst};
    return !followed_ || neededFor != neededFor_ || TellsOf(state) != told_;
}

bool FaceTracker::follow(const DiceState& state) {
    if (!behind(state)) return false;
    const std::pair neededFor{state.diceChanges.inForce, state.diceChanges.testedAgainst};
    if (!followed_ || neededFor != neededFor_) {
        neededFor_ = neededFor;
        needed_ = FaceThrowsNeededOf(state);
    }
    followed_ = true;
    told_ = TellsOf(state);
    FaceView view = FaceViewOf(state, needed_);
    if (view == view_) return false;
    view_ = std::move(view);
    return true;
}

}  // namespace rollwick
