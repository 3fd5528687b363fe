// SPDX-License-Identifier: MIT
// Rollwick: what the convergence window says, in words, of the last point of the running record.
#pragma once

#include <string>
#include <vector>

#include "sim/running_record.h"

namespace rollwick {

/// The last of `rows` in words: the throws (with thousands separators), the mean to two
/// decimals, how many standard errors of the exact sum it lies above or below the exact mean,
/// the fit's p-value and the evidence against the dice tested against (OddsText()), as in
/// "After 12,345 throws the mean is 8.27, 0.8 standard errors above the exact 8.25; p = 0.41;
/// evidence 0.12 to 1". A withheld row (RecordRow) gives the throws and the mean alone. That
/// there are no throws yet while there are no rows.
std::string ConvergenceDescription(const std::vector<RecordRow>& rows);

/// The name of the band around the exact mean, from its width: "Exact mean ± 2 standard
/// errors".
std::string BandTitle();

/// The name of the line at which the evidence rejects: "20 to 1".
std::string EvidenceLevelTitle();

}  // namespace rollwick
