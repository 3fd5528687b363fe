// SPDX-License-Identifier: MIT
// Rollwick: the exact side of what the window shows, kept in step with the state at the least
// cost: the distribution of the dice tested against, and the chances of its sums, are formed
// again only when those dice change, the throws needed to tell the dice in force from fair ones,
// or from the user's own, only when either changes, the texts only when what they tell changes, and
// the marks and the curve over the bars only when they would move (FormsOverlaysAgain in
// readouts/redraw_pace.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "readouts/exact_readouts.h"
#include "readouts/expected_marks.h"
#include "readouts/normal_curve.h"
#include "readouts/redraw_pace.h"
#include "sim/dice_state.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/sum_chances.h"

namespace rollwick {

/// What the chart draws over the bars, as chosen in its menu. Window state rather than the
/// model's: it changes no rule, only what is drawn and said.
struct Overlays {
    bool exactMarks = false;   ///< Show Exact Distribution
    bool normalCurve = false;  ///< Show Normal Approximation

    friend bool operator==(const Overlays&, const Overlays&) = default;
};

/// Follows one state through its changes. Before the first follow() it holds nothing.
class ExactTracker {
  public:
    /// Brings the distribution, the statistics' tips and the chart's description in line with
    /// `state`. The distribution is that of DiceTestedAgainstOf(state), formed again when
    /// those dice have changed (DiceChanged() in sim/dice_changes.h) since it was formed; the
    /// throws needed are worked out again when the dice in force or those tested against have
    /// changed; the texts when the
    /// dice, the counts or the run's settings differ (Stop After, Test Against, Hide the Weights,
    /// the seed) or the normal curve of `overlays` is shown or hidden. The marks and the curve that
    /// `overlays` shows are formed again as FormsOverlaysAgain() says. Returns whether the texts
    /// changed.
    bool follow(const DiceState& state, const Overlays& overlays = {});

    /// The distribution of the dice tested against at the last follow().
    const ExactDistribution& exact() const { return exact_; }
    /// The chances of each sum of the same dice, for the bars' tips (BarTipOf()).
    const SumTable<SumChances>& chances() const { return chances_; }
    const StatisticTexts& tips() const { return tips_; }
    /// The throws needed to tell the dice in force from fair ones at the last follow(), as the
    /// description gives them before rounding (ThrowsNeededOf()); none for dice that fall as
    /// fair or that no number up to kMostThrowsNeeded tells from them.
    const std::optional<std::int64_t>& needed() const { return needed_; }
    /// The chart's description, the evidence against the dice tested against (EvidenceText())
    /// once there are throws, what the chart says of the run (RunDescription()) and,
    /// while the normal curve is shown, the shape of the sum (ShapeDescription()): nothing the
    /// chart says changes until the curve is asked for.
    const std::string& description() const { return description_; }
    /// The expected-count marks on the chart's scale, while they are shown; none otherwise.
    const ExpectedMarks& marks() const { return marks_; }
    /// The normal approximation's curve on the chart's scale, while it is shown; none otherwise.
    const NormalCurve& curve() const { return curve_; }

  private:
    /// What the texts tell besides the dice: when none of it changes, neither do they.
    struct Told {
        SumTable<std::int64_t> counts{};
        std::int64_t stopAfter = 0;
        std::uint64_t seed = 0;
        TestAgainst testAgainst = TestAgainst::DiceInForce;
        bool weightsHidden = false;
        bool shapeTold = false;
        ThrowsFrom throwsFrom = ThrowsFrom::Engine;  ///< entered throws are described as such

        friend bool operator==(const Told&, const Told&) = default;
    };

    /// The DiceChanges counts that the exact side and the throws needed were formed for; none
    /// before the first follow().
    std::optional<std::uint64_t> formedFor_;
    ExactDistribution exact_;
    SumTable<SumChances> chances_{};
    EvidenceAgainst evidence_;  ///< against exact_
    /// The DiceChanges counts, of the dice in force and of those tested against, that the throws
    /// needed were formed for; none before the first follow().
    using NeededFor = std::pair<std::uint64_t, std::uint64_t>;
    std::optional<NeededFor> neededFor_;
    std::optional<std::int64_t> needed_;
    Told told_;
    StatisticTexts tips_;
    std::string description_;
    std::optional<OverlayScale> overlaysFor_;  ///< none before the first follow()
    ExpectedMarks marks_{};
    NormalCurve curve_;

    /// Forms the marks and the curve again where FormsOverlaysAgain() says so.
    void followOverlays(const DiceState& state, const Overlays& overlays);
};

}  // namespace rollwick
