// SPDX-License-Identifier: MIT
// Rollwick: the running record's fields of a Rollwick file. A segment keeps its dice (their
// probabilities and labels) and where it begins; what was formed from those dice (P(s), the
// exact mean and spread, the evidence's parts) is formed again on reading, as the record formed
// it, so the file holds nothing that could disagree with the dice.
#pragma once

#include <QJsonObject>
#include <cstdint>

#include "files/checked_fields.h"
#include "sim/running_record.h"

namespace rollwick {

/// The field "record" of `record`.
QJsonObject RecordFieldOf(const RunningRecord& record);

/// The record read from the field "record" of `fields`, for a run of `diceCount` dice that has
/// thrown `throws` times: points in order of the count, none past `throws`, each mean a sum
/// these dice can throw on average, each p-value a chance; segments in order, each with dice
/// whose probabilities add up to 1. Its next checkpoint follows from its last point, and it has
/// taken in no dice change yet (the caller sets that).
RunningRecord ReadRecord(CheckedFields& fields, int diceCount, std::int64_t throws);

}  // namespace rollwick
