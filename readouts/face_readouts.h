// SPDX-License-Identifier: MIT
// Rollwick: what the faces' window shows, worked out from the state: each face's count beside
// its expected count under the dice tested against, the face test, the throws it needs, and what
// the faces shown say of each face's chance. Test Against and Hide the Weights apply as to the
// sums: while the weights are hidden the faces are tested against fair dice or the user's own,
// nothing is said of the throws needed, and nothing of the faces' true chances.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"
#include "stats/face_estimates.h"

namespace rollwick {

/// One face, as the window draws it and its table lists it.
struct FaceRow {
    int face = 0;                        ///< 1 to 6: the face of weight button face - 1
    int label = 0;                       ///< what the face counts as in the sums
    std::int64_t count = 0;              ///< faceTallies
    double observedFraction = 0.0;       ///< count over the faces shown; 0 while none are
    double exactProbability = 0.0;       ///< the face's chance under the dice tested against
    double expectedCount = 0.0;          ///< that chance times the faces shown
    std::optional<double> contribution;  ///< (O - E)^2 / E; none while E is 0
    FaceEstimate estimate;               ///< the face's chance as the faces shown tell it
    /// The face's chance under the dice in force, while the weights show; none while they are
    /// hidden.
    std::optional<double> trueProbability;

    friend bool operator==(const FaceRow&, const FaceRow&) = default;
};

/// Everything the faces' window shows.
struct FaceView {
    std::array<FaceRow, kFaceCount> rows{};
    /// Each face by its number and label, for the rows of the table: "Face 3 (1)".
    std::array<std::string, kFaceCount> names{};
    /// The same without the word, under the bars, whose axis is titled "Face (label)": "3 (1)".
    /// Six of the long names do not fit under the bars of a window of ordinary width.
    std::array<std::string, kFaceCount> barNames{};
    /// The face test, or why there is none yet, against the dice tested against; for throws
    /// entered as their sums, that they tell no faces (kNoFacesOfSums).
    std::string testText;
    /// The throws the face test needs, while the weights show and FacesCanBeToldApart() the
    /// dice in force and those they are told from; empty otherwise.
    std::string neededText;
    /// While the weights show, what the marks on the intervals are and whether every face's
    /// true chance lies within its simultaneous interval, or which do not: "The dots on the
    /// intervals are the faces' true chances: those of faces 1 and 6 lie outside theirs.";
    /// empty while they are hidden.
    std::string truthText;
    /// For assistive technology: the faces shown, each face's count and expected count, each
    /// face's share and posterior with their intervals, the truth, the test and the throws
    /// needed.
    std::string description;

    friend bool operator==(const FaceView&, const FaceView&) = default;
};

/// True when the face test tells the faces of `thrown` from those of `other` given throws
/// enough: some face is likelier on one than on the other, and `thrown` shows no face that
/// `other` never shows, for the test has no cell for it.
bool FacesCanBeToldApart(const DiceInForce& thrown, const DiceInForce& other);

/// The throws the face test needs to tell the faces of the dice in force from those of the dice
/// they are told from, DiceToTellFromOf(state), fair dice or the user's own (ThrowsNeededOf with
/// a face of each die a throw), whether the weights show or not; nothing when no number of
/// throws tells them apart (FacesCanBeToldApart()) or none up to kMostThrowsNeeded does.
std::optional<std::int64_t> FaceThrowsNeededOf(const DiceState& state);

/// The sentences of each face's share with its simultaneous interval and of its posterior, as
/// the description reads them, for the rows of `view` and the `shown` faces they count.
std::string FaceEstimatesText(const FaceView& view, std::int64_t shown);

/// The view of `state`, `needed` being FaceThrowsNeededOf(state).
FaceView FaceViewOf(const DiceState& state, const std::optional<std::int64_t>& needed);

/// Follows one state at the chart's pace, at the least cost: the throws needed are worked out
/// again only when the dice in force change, the view only when the tallies, the settings it
/// tells of or the dice tested against change (DiceChanged() in sim/dice_changes.h), the throws
/// needed too when the dice tested against change.
class FaceTracker {
  public:
    /// Whether follow(`state`) would form the view again: nothing followed yet, or the tallies,
    /// the settings the view tells of or the dice changed since. Forms nothing, so that a window
    /// can ask at every draw and follow only when it redraws.
    bool behind(const DiceState& state) const;
    /// Brings the view in line with `state`; returns whether it changed.
    bool follow(const DiceState& state);
    const FaceView& view() const { return view_; }

  private:
    /// What the view is formed from.
    struct Told {
        std::array<std::int64_t, kFaceCount> tallies{};
        std::uint64_t against = 0;  ///< DiceChanges::testedAgainst
        TestAgainst testAgainst = TestAgainst::DiceInForce;
        bool weightsHidden = false;
        ThrowsFrom throwsFrom = ThrowsFrom::Engine;  ///< throws entered as sums show no face

        friend bool operator==(const Told&, const Told&) = default;
    };
    static Told TellsOf(const DiceState& state);

    bool followed_ = false;
    /// The DiceChanges counts, of the dice in force and of those tested against, of needed_.
    std::pair<std::uint64_t, std::uint64_t> neededFor_{};
    std::optional<std::int64_t> needed_;
    Told told_;
    FaceView view_;
};

}  // namespace rollwick
