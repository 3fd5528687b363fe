// SPDX-License-Identifier: MIT
// Rollwick: the setting-up's fields of a Rollwick file, written from a state and read back
// checked against the rules' limits.
#pragma once

#include <QJsonObject>
#include <array>
#include <cstdint>

#include "files/checked_fields.h"
#include "files/file_parts.h"
#include "sim/dice_state.h"

namespace rollwick {

/// Adds the setting-up of `state` to `file`, all but the weights, which the caller places where
/// they may be read (WeightsFieldOf).
void AddSettingUp(QJsonObject& file, const DiceState& state);

/// The field "weights" of `state`, into the file or into its sealed part.
QJsonObject WeightsFieldOf(const DiceState& state);

/// The setting-up read from `fields`, all but the weights (ReadWeights). Faults go to the
/// fields' fault.
SettingUp ReadSettingUp(CheckedFields& fields);

/// The weights read from `fields`: each 0 to kMaxWeight, their total 1 to kMaxWeight, as the
/// weight presses keep them.
std::array<std::int16_t, kFaceCount> ReadWeights(CheckedFields& fields);

}  // namespace rollwick
