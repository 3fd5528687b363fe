// SPDX-License-Identifier: MIT
// Rollwick: the face tallies as a table for a spreadsheet, beside what the faces should show.
#pragma once

#include <array>

#include "readouts/face_readouts.h"
#include "readouts/table_text.h"

namespace rollwick {

/// The six faces under the header "face", "label", "count", "observed_fraction",
/// "exact_probability", "expected_count", "contribution", "estimate_low", "estimate_high",
/// "posterior_mean", "posterior_low", "posterior_high", in face order; the face, the label and
/// the count as whole numbers, the contribution empty where there is none, the estimates last,
/// so that a sheet made for the columns before them reads them as before; for CsvText() and
/// TabSeparatedText().
Table FaceTableOf(const std::array<FaceRow, kFaceCount>& rows);

}  // namespace rollwick
