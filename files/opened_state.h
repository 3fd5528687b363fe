// SPDX-License-Identifier: MIT
// Rollwick: the state a Rollwick file opens, built through the program's own rules from parts
// that have each been checked, so that the captions, the chart and the record are those the
// rules would have left.
#pragma once

#include <optional>

#include "files/checked_fields.h"
#include "files/file_parts.h"
#include "sim/dice_state.h"

namespace rollwick {

/// The state of the die `setUp`, as start-up lays it out (with the run of StartUp(0)), and
/// with `run` for a run. Faults, in `fault`, a record whose last dice are not those the state
/// tests against.
DiceState OpenedState(const SettingUp& setUp, const std::optional<RunPart>& run, FieldFault& fault);

}  // namespace rollwick
