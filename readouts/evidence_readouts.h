// SPDX-License-Identifier: MIT
// Rollwick: the evidence against the dice tested against, in words.
#pragma once

#include <string>

#include "sim/test_against.h"

namespace rollwick {

/// The evidence E given as log10 E, as odds a reader takes in at a glance: two significant
/// digits from 0.01 to 100 ("0.31 to 1", "4.7 to 1", "47 to 1"), a whole number with
/// thousands separators up to a million ("1,234 to 1"), beyond either as "3.2 × 10^17 to 1";
/// an infinite E as "beyond all odds".
std::string OddsText(double log10Evidence);

/// The evidence against the dice tested against, `against` (named by TestedDiceName()), and the
/// rule it is read by, as in "Evidence against these dice: 3.2 × 10^17 to 1; at 20 to 1 or more
/// they are rejected at the 5% level, however often you look." An infinite E says why instead: a
/// sum those dice cannot throw has been thrown.
std::string EvidenceText(double log10Evidence, TestAgainst against);

}  // namespace rollwick
