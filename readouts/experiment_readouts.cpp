// SPDX-License-Identifier: MIT
#include "readouts/experiment_readouts.h"

#include <algorithm>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/tested_dice.h"
#include "stats/share_interval.h"
#include "stats/throws_needed.h"

namespace rollwick {
namespace {

/// «812 of 1,000 experiments of 140 throws rejected fair dice (81.2%, 78.7–83.5%)».
std::string ShareText(std::string_view verdict, std::int64_t rejected, const ExperimentPlan& plan,
                      std::int64_t experiments, std::string_view testedName) {
    const std::string head = std::string(verdict) + ": ";
    const std::string throws = Counted(plan.throws, "throw", "throws");
    if (experiments == 0) return head + "no experiments of " + throws + " finished.";
    const ShareInterval interval = ShareIntervalOf(rejected, experiments, kShareConfidence);
    const double share = static_cast<double>(rejected) / static_cast<double>(experiments);
    return head + GroupedCount(rejected) + " of " +
           Counted(experiments, "experiment", "experiments") + " of " + throws + " rejected " +
           std::string(testedName) + " (" +
           ShareAndIntervalText(share, interval.low, interval.high) + ")";
}

}  // namespace

std::string PValueBinsTitle() {
    static_assert(!PartName(kPValueBins).empty(), "the bins' title names each bin's part");
    return "Experiments in each " + std::string(PartName(kPValueBins));
}

ExperimentTexts ExperimentTextsOf(const ExperimentPlan& plan, const ExperimentShares& shares,
                                  bool weightsHidden, std::string_view testedName) {
    ExperimentTexts texts{
        ShareText("At the end", shares.atEnd, plan, shares.experiments, testedName),
        ShareText("When peeking", shares.whenPeeking, plan, shares.experiments, testedName),
        ShareText("By the evidence", shares.byEvidence, plan, shares.experiments, testedName),
        std::nullopt};
    // The power's law holds only while the dice thrown throw no sum the test has no cell for.
    if (!weightsHidden && ThrowsNoSumBeyond(plan.thrown, plan.tested)) {
        const double power = PowerOf(ExactDistributionOf(plan.thrown).probability,
                                     ExactDistributionOf(plan.tested).probability, plan.throws);
        texts.power = "The test's power at " + Counted(plan.throws, "throw", "throws") + " is " +
                      PercentFigure(power, 1) + "%";
    }
    return texts;
}

Table ExperimentTableOf(const std::vector<ExperimentOutcome>& outcomes) {
    Table table{
        {"experiment", "seed", "chi_square", "degrees_of_freedom", "p_value", "rejected_at_end",
         "rejected_when_peeking", "log10_evidence_max", "rejected_by_evidence"},
        {}};
    table.rows.reserve(outcomes.size());
    const auto flag = [](bool set) { return TableField{std::int64_t{set ? 1 : 0}}; };
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const ExperimentOutcome& o = outcomes[i];
        table.rows.push_back({std::int64_t{static_cast<std::int64_t>(i)}, o.seed, o.chiSquare,
                              std::int64_t{o.degreesOfFreedom}, o.pValue, flag(o.rejectedAtEnd),
                              flag(o.rejectedWhenPeeking), o.log10EvidenceMax,
                              flag(o.rejectedByEvidence)});
    }
    return table;
}

std::array<std::int64_t, kPValueBins> PValueBinsOf(const std::vector<ExperimentOutcome>& outcomes) {
    std::array<std::int64_t, kPValueBins> bins{};
    for (const ExperimentOutcome& o : outcomes) {
        const int bin = std::clamp(static_cast<int>(o.pValue * kPValueBins), 0, kPValueBins - 1);
        ++bins[static_cast<std::size_t>(bin)];
    }
    return bins;
}

}  // namespace rollwick
