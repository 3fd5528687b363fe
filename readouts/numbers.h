// SPDX-License-Identifier: MIT
// Rollwick: numbers as every text of the program writes them, the same in every locale:
// rounded decimals, counts grouped in thousands, percentages, and the shortest exact form that
// the tables for spreadsheets take.
#pragma once

#include <cstdint>
#include <string>

namespace rollwick {

/// `value` correctly rounded to exactly `decimals` places (0 or more), as in "8.30"; "-0.00" for
/// a negative value that rounds to zero.
std::string FixedPlaces(double value, int decimals);

/// `value` correctly rounded to at most `decimals` places, without trailing zeros; "0", never
/// "-0".
std::string Rounded(double value, int decimals);

/// `low` and `high` each as Rounded() to at most `decimals` places, as a range reads: "0.224 to
/// 0.417".
std::string RoundedRange(double low, double high, int decimals);

/// The shortest decimal text that reads back as `value` exactly, as in "0.125", "1e+300" or
/// "inf", with "." as its decimal point.
std::string ShortestText(double value);

/// `count`, not negative, in decimal with a comma between each group of three digits, as in
/// "1,234,567".
std::string GroupedCount(std::int64_t count);

/// `value`, not negative, correctly rounded to at most `decimals` places without trailing
/// zeros, its whole part grouped as by GroupedCount(): "1,234.5".
std::string GroupedRounded(double value, int decimals);

/// Whether a share is known to be exactly none or all of its whole, which a double near either
/// end cannot tell.
struct ShareEnds {
    bool none = false;
    bool all = false;
};

/// `share` (0 to 1) as a percentage to two places, as in "8.33%" and "100.00%". A share that is
/// neither of `ends` and would round to 0.00% or 100.00% says "under 0.01%" or "over 99.99%", so
/// that a chance that exists never reads as none and one that may fail never reads as certain.
std::string Percent(double share, ShareEnds ends);

/// `share` in percent without its sign, correctly rounded to at most `decimals` places without
/// trailing zeros, as the shares of repeated experiments give it: 0.812 reads "81.2".
std::string PercentFigure(double share, int decimals);

}  // namespace rollwick
