// SPDX-License-Identifier: MIT
// The evidence of one table of counts, read once, as the tests compare it.
#pragma once

#include <cstdint>

#include "stats/evidence.h"
#include "stats/sums.h"

namespace rollwick::testing {

/// EvidenceAgainst(probability).log10Of(counts): the evidence formed for one reading.
inline double Log10EvidenceOf(const SumTable<std::int64_t>& counts,
                              const SumTable<double>& probability) {
    return EvidenceAgainst(probability).log10Of(counts);
}

}  // namespace rollwick::testing
