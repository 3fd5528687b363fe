// SPDX-License-Identifier: MIT
// Rollwick: long work of the command line, waited on where a person may be watching. On a
// terminal it shows how far the work has gone and the time left on one line of standard error,
// rewritten in place, as the results window words it; on anything else, a file or a pipe, it
// writes nothing, so that what reads the output finds only the results. Ctrl+C cancels the work.
#pragma once

#include <cstdint>
#include <functional>

#include "sim/work_done.h"

namespace rollwick {

class ExperimentRunner;

/// The exit status of a command stopped by Ctrl+C: 128 + SIGINT, as a shell reports a program
/// that the signal ended, so that scripts tell it from a failure.
inline constexpr int kInterruptedStatus = 130;

/// The work waited on, read through what it offers: experiments done of `total` (at least 1),
/// the work done of the whole, from which the time left is reckoned, whether it is over, and how
/// to cancel it.
struct WaitedWork {
    std::int64_t total = 1;
    std::function<std::int64_t()> done;
    std::function<WorkDone()> work;
    std::function<bool()> finished;
    std::function<void()> cancel;  ///< returns at once; finished() follows within 100 ms
};

/// How a wait ended.
enum class WaitEnd {
    Finished,     ///< the work ran to its end
    Interrupted,  ///< Ctrl+C came first: the work was cancelled and has stopped
};

/// Waits on the calling thread until `work` is finished, looking at it every few milliseconds.
/// While standard error is a terminal, it keeps one line there of the experiments done and the
/// time left, ended once the work is with the time it took, or with how many were done when
/// Ctrl+C came; elsewhere it writes nothing. A SIGINT while it waits (Ctrl+C) cancels the work,
/// waits for it to stop and returns Interrupted, within 100 ms of the key; the handler it sets
/// for SIGINT is the one before it again once it returns.
WaitEnd WaitShowingProgress(const WaitedWork& work);

/// WaitShowingProgress for the experiments of `runner`.
WaitEnd WaitShowingProgress(ExperimentRunner& runner);

}  // namespace rollwick
