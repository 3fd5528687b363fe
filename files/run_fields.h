// SPDX-License-Identifier: MIT
// Rollwick: a run's fields of a Rollwick file beyond the setting-up and the record: its seed,
// modes, counts, tallies, the faces shown, the chart's scale and both generators.
#pragma once

#include <QJsonObject>

#include "files/checked_fields.h"
#include "files/file_parts.h"
#include "sim/dice_state.h"
#include "sim/run_sources.h"

namespace rollwick {

/// The field "run" of `state` and `sources`, all but the record, which the caller places where
/// it may be read (RecordFieldOf).
QJsonObject RunFieldsOf(const DiceState& state, const SourcesState& sources);

/// The run read from `fields` (the object of the field "run") for the dice of `setUp`, all but
/// the record: counts only on sums these dice can throw and no more than a run can hold, face
/// tallies that add up to the dice thrown, generators that parse.
RunPart ReadRun(CheckedFields& fields, const SettingUp& setUp);

/// The most throws a run may hold: their face tallies, up to kMaxDice for each, stay within 64
/// bits.
inline constexpr std::int64_t kMostThrows = std::numeric_limits<std::int64_t>::max() / kMaxDice;

}  // namespace rollwick
