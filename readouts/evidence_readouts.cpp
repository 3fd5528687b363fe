// SPDX-License-Identifier: MIT
#include "readouts/evidence_readouts.h"

#include <algorithm>
#include <cmath>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "stats/evidence.h"
#include "stats/significance.h"

namespace rollwick {
namespace {

constexpr double kWholeOddsBelow = 1e6;

/// "3.2 × 10^17": the mantissa to one decimal, carried into the exponent where it rounds to 10.
std::string PowerOfTenText(double log10Evidence) {
    double exponent = std::floor(log10Evidence);
    double mantissa = std::round(std::pow(10.0, log10Evidence - exponent) * 10) / 10;
    if (mantissa >= 10.0) {
        mantissa = 1.0;
        exponent += 1;
    }
    return Rounded(mantissa, 1) + " \u00d7 10^" + Rounded(exponent, 0);
}

}  // namespace

std::string OddsText(double log10Evidence) {
    if (std::isinf(log10Evidence)) return "beyond all odds";
    const double evidence = std::pow(10.0, log10Evidence);
    if (evidence < 0.01 || evidence >= kWholeOddsBelow) {
        return PowerOfTenText(log10Evidence) + " to 1";
    }
    if (evidence >= 100) return GroupedCount(std::llround(evidence)) + " to 1";
    // Two significant digits: one decimal fewer for each decade above 0.01.
    const int decimals = std::max(0, 1 - static_cast<int>(std::floor(log10Evidence)));
    return Rounded(evidence, decimals) + " to 1";
}

std::string EvidenceText(double log10Evidence, TestAgainst against) {
    const std::string dice(TestedDiceName(against));
    if (std::isinf(log10Evidence)) {
        return "Evidence against " + dice + ": beyond all odds, for a sum they cannot throw has " +
               "been thrown; they are rejected, however often you look.";
    }
    return "Evidence against " + dice + ": " + OddsText(log10Evidence) + "; at " +
           Rounded(kEvidenceToReject, 0) + " to 1 or more they are rejected at the " + LevelText() +
           ", however often you look.";
}

}  // namespace rollwick
