// SPDX-License-Identifier: MIT
// Rollwick: the texts of Repeat the Experiment in the chart's menu, and those of the results
// window beyond the shares: its progress while the experiments run, their seed and the
// window's description.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "readouts/experiment_readouts.h"
#include "sim/work_done.h"

namespace rollwick {

/// The numbers of experiments Repeat the Experiment offers, in the order of its entries.
inline constexpr std::array<std::int64_t, 3> kRepeatChoices{100, 1'000, 10'000};

/// The entry of `experiments` experiments for Stop After at `stopAfter` throws (0 for Never):
/// "1,000 experiments of 140 throws", or "1,000 experiments" while Stop After is Never.
std::string RepeatEntryText(std::int64_t experiments, std::int64_t stopAfter);

/// Why Repeat the Experiment cannot be chosen while Stop After is at `stopAfter` (0 for Never),
/// for its tooltip; nothing when it can.
std::optional<std::string> RepeatUnavailableWhy(std::int64_t stopAfter);

/// The progress line of `done` of `experiments` experiments (0 <= done <= experiments, at least
/// one experiment) after `elapsed`, with `work` of the run's work done by then: while they run,
/// how many are done and the time left at the rate so far, reckoned from the work ("3,120 of
/// 12,000 experiments done, about 8 seconds left"; no time before any work is done), and once
/// all are, how long they took. For experiments all alike, `work` is {done, experiments}.
std::string ProgressText(std::int64_t done, std::int64_t experiments, WorkDone work,
                         std::chrono::duration<double> elapsed);

/// ProgressText() of a run that has not finished yet, which reads its last experiment, and the
/// last of its work, as still under way: a runner counts its last experiment done a moment
/// before it has finished, and "done in" comes only with what the run found.
std::string RunningProgressText(std::int64_t done, std::int64_t experiments, WorkDone work,
                                std::chrono::duration<double> elapsed);

/// The progress line once the experiments were cancelled with `done` of `experiments` done.
std::string CancelledText(std::int64_t done, std::int64_t experiments);

/// "Seed of these experiments: 1234.", the seed that the command line's --seed takes back.
std::string ExperimentsSeedText(std::uint64_t seed);

/// The results window's description once its experiments are done: each share's line as a
/// sentence, the power's (when there is one) after the share at the end, then the seed's.
std::string ExperimentsDescription(const ExperimentTexts& texts, std::uint64_t seed);

}  // namespace rollwick
