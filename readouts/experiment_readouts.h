// SPDX-License-Identifier: MIT
// Rollwick: the experiment repeated, in words and as a table: how many experiments rejected the
// dice tested against by each verdict, with the 95% interval of each share and the power the
// test promises, and one row per experiment for a spreadsheet. The window and the command line
// show the same texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readouts/table_text.h"
#include "sim/experiments.h"

namespace rollwick {

/// The confidence of the interval beside each share.
inline constexpr double kShareConfidence = 0.95;

/// The bins of the histogram of the final p-values.
inline constexpr int kPValueBins = 20;

/// The shares rejected in words, one line per verdict, and the power of the test at N.
struct ExperimentTexts {
    std::string atEnd;
    std::string whenPeeking;
    std::string byEvidence;
    std::optional<std::string> power;
};

/// The name of the histogram's bars of the final p-values, after the part of [0, 1] that each
/// of the kPValueBins bins covers: "Experiments in each twentieth".
std::string PValueBinsTitle();

/// Each verdict's line, as in «At the end: 812 of 1,000 experiments of 140 throws rejected fair
/// dice (81.2%, 78.7–83.5%)», «When peeking: …» and «By the evidence: …», the counts with
/// thousands separators, the share and its Clopper-Pearson interval at kShareConfidence in
/// percent to one decimal; `testedName` names the dice tested against (TestedDiceName()). The
/// power line, «The test's power at 140 throws is 80.1%» (PowerOf() the plan's thrown dice
/// against its tested dice at N), is none while `weightsHidden`, for it would tell the hidden
/// dice, and none when the dice thrown throw a sum that those tested against cannot
/// (ThrowsNoSumBeyond()), for the test has no cell for it and the power's law does not hold. With
/// no experiments counted there are no shares to give: the lines say so.
ExperimentTexts ExperimentTextsOf(const ExperimentPlan& plan, const ExperimentShares& shares,
                                  bool weightsHidden, std::string_view testedName);

/// One row per outcome under the header `experiment,seed,chi_square,degrees_of_freedom,p_value,
/// rejected_at_end,rejected_when_peeking,log10_evidence_max,rejected_by_evidence`: the
/// experiment from 0, the verdicts as 1 or 0, an infinite evidence as "inf". For CsvText() and
/// TabSeparatedText().
Table ExperimentTableOf(const std::vector<ExperimentOutcome>& outcomes);

/// How many final p-values fall in each of kPValueBins bins of equal width over [0, 1], the
/// last closed so that a p-value of 1 counts in it.
std::array<std::int64_t, kPValueBins> PValueBinsOf(const std::vector<ExperimentOutcome>& outcomes);

}  // namespace rollwick
