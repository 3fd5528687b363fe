// SPDX-License-Identifier: MIT
#include "readouts/experiment_window_texts.h"

#include <algorithm>
#include <cmath>

#include "readouts/numbers.h"
#include "readouts/words.h"

namespace rollwick {
namespace {

/// A span of time as a user reads it on a progress line: whole seconds under two minutes, whole
/// minutes under two hours, hours beyond; rounded up, so that the last second reads "1 second"
/// rather than "0 seconds".
std::string Span(std::chrono::duration<double> span) {
    const double seconds = std::ceil(std::max(span.count(), 1e-9));
    if (seconds < 120) return Counted(static_cast<std::int64_t>(seconds), "second", "seconds");
    const double minutes = std::ceil(seconds / 60);
    if (minutes < 120) return Counted(static_cast<std::int64_t>(minutes), "minute", "minutes");
    return Counted(static_cast<std::int64_t>(std::ceil(minutes / 60)), "hour", "hours");
}

}  // namespace

std::string RepeatEntryText(std::int64_t experiments, std::int64_t stopAfter) {
    std::string text = Counted(experiments, "experiment", "experiments");
    if (stopAfter > 0) text += " of " + Counted(stopAfter, "throw", "throws");
    return text;
}

std::optional<std::string> RepeatUnavailableWhy(std::int64_t stopAfter) {
    if (stopAfter > 0) return std::nullopt;
    return "Each experiment throws the Stop After number of throws: choose one under Stop After "
           "first.";
}

std::string ProgressText(std::int64_t done, std::int64_t experiments, WorkDone work,
                         std::chrono::duration<double> elapsed) {
    if (done >= experiments) {
        // A run over in seconds is timed to a tenth, since its machine's speed is what it shows.
        const std::string took = elapsed.count() < 120
                                     ? WithNoun(Rounded(elapsed.count(), 1), "second", "seconds")
                                     : Span(elapsed);
        return Counted(experiments, "experiment", "experiments") + " done in " + took + ".";
    }
    std::string text =
        GroupedCount(done) + " of " + Counted(experiments, "experiment", "experiments") + " done";
    if (work.done > 0) {
        const double perUnit = elapsed.count() / static_cast<double>(work.done);
        const std::chrono::duration<double> left{perUnit *
                                                 static_cast<double>(work.total - work.done)};
        text += ", about " + Span(left) + " left";
    }
    return text + ".";
}

std::string RunningProgressText(std::int64_t done, std::int64_t experiments, WorkDone work,
                                std::chrono::duration<double> elapsed) {
    return ProgressText(std::min(done, experiments - 1), experiments,
                        {.done = std::min(work.done, work.total - 1), .total = work.total},
                        elapsed);
}

std::string CancelledText(std::int64_t done, std::int64_t experiments) {
    return "Cancelled after " + GroupedCount(done) + " of " +
           Counted(experiments, "experiment", "experiments") + ".";
}

std::string ExperimentsSeedText(std::uint64_t seed) {
    return "Seed of these experiments: " + std::to_string(seed) + ".";
}

std::string ExperimentsDescription(const ExperimentTexts& texts, std::uint64_t seed) {
    std::string text = texts.atEnd + ". ";
    if (texts.power) text += *texts.power + ". ";
    return text + texts.whenPeeking + ". " + texts.byEvidence + ". " + ExperimentsSeedText(seed);
}

}  // namespace rollwick
