// SPDX-License-Identifier: MIT
// Rollwick: everything the program knows, as plain data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/dice_changes.h"
#include "sim/histogram.h"
#include "sim/running_record.h"
#include "stats/statistic_table.h"
#include "stats/sums.h"

namespace rollwick {

inline constexpr int kBigDieCount = 4;
inline constexpr int kDotCount = 3;

/// What the window's controls show. The logic writes it; the window only draws it.
/// Each field is named after its control; a text field holds that control's caption.
struct Controls {
    /// Bar s stands for the sum s; bar 0 is never shown.
    SumTable<BarShape> shpBar{};
    std::array<AxisLabel, kAxisLabelCount> lblGraph{};
    std::array<bool, kBigDieCount> image1Visible{true, false, false, false};
    std::array<std::int16_t, kBigDieCount> bigDieShown{1, 2, 3, 4};  ///< value each big die shows
    std::array<bool, kDotCount> shape2Visible{};     ///< the three dots that stand for hidden dice
    std::array<std::string, kFaceCount> btnProbs{};  ///< weight caption of each face
    std::string btnEx1 = "Set to Example 1";
    std::string command2 = "Keep Rolling";  ///< the mode button
    /// The caption of each statistics label (`lblMean`, `lblMedian`, ...), at its row of
    /// kStatistics.
    StatisticTexts lblStatistics{};
    std::string cmbDice = "One Die";  ///< the text of the dice choice box

    friend bool operator==(const Controls&, const Controls&) = default;
};

/// What the mode button has the engine do while no Roll Once is under way; modeCaptions
/// (sim/roll_engine.h) names the mode each one steps to.
enum class RollMode : std::int16_t {
    SingleThrows,  ///< a throw for each press of Roll Once, and rest in between
    KeepRolling,   ///< animated throws one after another
    FlatOut,       ///< bursts of throws, unanimated
};

/// The one record of program state. Its defaults are those of the program variables after
/// start-up, but not of the chart and the captions, which only the start-up sequence lays out
/// and writes: `StartUp()` (sim/startup.h) gives the whole state the window opens with.
/// `imgSmall(k)` always shows `faceLabels[k]`, so it needs no field of its own.
struct DiceState {
    std::int16_t diceCount = 1;    ///< dice thrown together: 1 to 6, 8 or 10
    std::int16_t choiceIndex = 1;  ///< entry 1 to 8 of the dice choices now in force
    std::array<std::int16_t, kFaceCount> faceWeights{1, 1, 1, 1, 1, 1};  ///< never below 0
    std::array<double, kFaceCount> faceProbs = [] {
        std::array<double, kFaceCount> even{};
        even.fill(1.0 / kFaceCount);
        return even;
    }();
    std::array<std::int16_t, kFaceCount> faceLabels{kStandardLabels};  ///< in the label range
    /// Throws per sum, indexed by the sum itself (index 0 stays 0). 64-bit, so that days of
    /// throwing flat out never wrap.
    SumTable<std::int64_t> sumCounts{};
    /// Throws per face and die: faceTallies[k] counts the dice that showed face k + 1 (the face
    /// of weight button k, whatever its label) in the throws counted in `sumCounts`, so that
    /// they add up to diceCount times the throws. Cleared with the counts.
    std::array<std::int64_t, kFaceCount> faceTallies{};
    std::array<std::int16_t, kMaxDice> lastFaces{};  ///< value of each die in the latest throw
    /// The engine's countdown (its phases are named in sim/roll_engine.h): above 1 the frames
    /// still to show, 1 a throw on this tick, 0 at rest, below 0 the pause ticks left.
    std::int16_t rollState = 0;
    RollMode rollMode = RollMode::SingleThrows;
    /// Stop After: the count of throws since the last reset at which throwing stops; 0 never.
    std::int64_t stopAfter = 0;
    /// The run since the last reset: the seed its throws are drawn with, a number that tells it
    /// from the run before even when the seed is the same, and the roll mode its first throw was
    /// made in (none before that throw).
    std::uint64_t seed = 0;
    std::uint64_t runNumber = 0;
    std::optional<RollMode> runMode;
    /// Test Against: fair dice rather than the dice in force, as chosen in the chart's menu.
    bool testAgainstFair = false;
    /// Hide the Weights: the weight captions read "p(k) = ?" and the weight buttons take no
    /// presses; the throws are tested against fair dice whatever Test Against says.
    bool weightsHidden = false;
    /// The lock of a mystery die (sim/weights_lock.h): the salted hash of its password while the
    /// hidden weights are locked, empty while they are not.
    std::string lockHash;
    double barStep = kFirstBarStep;
    /// Raised by the rules through DiceChanged(): what was formed from the dice remembers the
    /// counts it was formed for.
    DiceChanges diceChanges;
    Controls controls;
    RunningRecord record;
};

}  // namespace rollwick
