// SPDX-License-Identifier: MIT
#include "readouts/convergence_readouts.h"

#include <cmath>

#include "readouts/evidence_readouts.h"
#include "readouts/numbers.h"
#include "readouts/words.h"
#include "stats/evidence.h"
#include "stats/significance.h"

namespace rollwick {
namespace {

std::string FromTheExact(const RecordRow& row) {
    const std::string exact = Rounded(row.exactMean, 2);
    if (!(row.standardError > 0.0)) return "against the exact " + exact + ", which cannot vary";
    const double errors = (row.mean - row.exactMean) / row.standardError;
    const std::string size = Rounded(std::fabs(errors), 1);
    if (size == "0") return "level with the exact " + exact;
    return WithNoun(size, "standard error", "standard errors") +
           (errors > 0 ? " above" : " below") + " the exact " + exact;
}

std::string PValueText(const RecordRow& row) {
    if (!row.pValue) return "too few throws yet for a p-value";
    return *row.pValue < 0.005 ? "p < 0.01" : "p = " + Rounded(*row.pValue, 2);
}

}  // namespace

std::string BandTitle() {
    return "Exact mean \u00b1 " + Rounded(kBandStandardErrors, 2) + " standard errors";
}

std::string EvidenceLevelTitle() {
    return Rounded(kEvidenceToReject, 0) + " to 1";
}

std::string ConvergenceDescription(const std::vector<RecordRow>& rows) {
    if (rows.empty()) return "No throws yet.";
    const RecordRow& last = rows.back();
    const std::string thrown = "After " + Counted(last.throws, "throw", "throws") +
                               " the mean is " + Rounded(last.mean, 2);
    if (last.withheld) return thrown;
    std::string text = thrown + ", " + FromTheExact(last) + "; " + PValueText(last);
    if (last.log10Evidence) text += "; evidence " + OddsText(*last.log10Evidence);
    return text;
}

}  // namespace rollwick
