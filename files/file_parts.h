// SPDX-License-Identifier: MIT
// Rollwick: the parts of a Rollwick file as read and checked, before a state is built of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/dice_state.h"
#include "sim/run_sources.h"

namespace rollwick {

/// The setting-up: what a die to hand out holds.
struct SettingUp {
    std::int16_t diceCount = 1;
    std::array<std::int16_t, kFaceCount> labels{kStandardLabels};
    std::array<std::int16_t, kFaceCount> weights{1, 1, 1, 1, 1, 1};
    std::string exampleButton;  ///< the caption of `btnEx1`, which tells its next press
    bool testAgainstFair = false;
    bool weightsHidden = false;
    std::string lockHash;
    std::int64_t stopAfter = 0;
};

/// The run beyond the setting-up.
struct RunPart {
    std::uint64_t seed = 0;
    std::uint64_t runNumber = 0;
    RollMode rollMode = RollMode::SingleThrows;
    std::int16_t rollState = 0;
    std::optional<RollMode> runMode;
    SumTable<std::int64_t> sumCounts{};
    std::array<std::int64_t, kFaceCount> faceTallies{};
    std::array<std::int16_t, kMaxDice> lastFaces{};
    std::array<std::int16_t, kBigDieCount> bigDieShown{};
    double barStep = 0.0;
    RunningRecord record;
    SourcesState sources;
};

}  // namespace rollwick
