// SPDX-License-Identifier: MIT
#include "terminal_progress.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "readouts/experiment_window_texts.h"
#include "sim/experiments.h"

namespace rollwick {
namespace {

/// How often the wait looks at the work and at Ctrl+C: well within the 100 ms a stop promises,
/// and seldom enough to cost nothing beside the work.
constexpr std::chrono::milliseconds kLookEvery{10};
/// How often the line may change: often enough to be seen moving, seldom enough not to flood a
/// terminal reached over a slow link.
constexpr std::chrono::milliseconds kShowEvery{200};

/// Set by the SIGINT handler, read by the waiting thread. A lock-free atomic is one of the few
/// things a signal handler may touch.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void NoteInterrupt(int) {
    interrupted.store(true, std::memory_order_relaxed);
}

/// Catches SIGINT for as long as it lives, and gives back the handler before it afterwards.
class InterruptWatch {
  public:
    InterruptWatch() {
        interrupted.store(false, std::memory_order_relaxed);
        struct sigaction caught {};
        caught.sa_handler = NoteInterrupt;
        sigemptyset(&caught.sa_mask);
        sigaction(SIGINT, &caught, &before_);
    }
    ~InterruptWatch() { sigaction(SIGINT, &before_, nullptr); }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    bool heard() const { return interrupted.load(std::memory_order_relaxed); }

  private:
    struct sigaction before_ {};
};

/// The one line of progress on a terminal's standard error, written again only when its text
/// changes; nothing at all when standard error is not a terminal.
class ProgressLine {
  public:
    ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}

    /// Puts `text` in place of the line's last text.
    void show(const std::string& text) {
        if (!shown_ || text == last_) return;
        last_ = text;
        // Back to the line's start, the text, and the rest of the line cleared of a longer one.
        std::fprintf(stderr, "\r%s\x1b[K", text.c_str());
        std::fflush(stderr);
    }

    /// Ends the line with `text`, so that what follows starts on a line of its own.
    void end(const std::string& text) {
        show(text);
        if (shown_) std::fputc('\n', stderr);
    }

  private:
    bool shown_;
    std::string last_;
};

}  // namespace

WaitEnd WaitShowingProgress(const WaitedWork& work) {
    const InterruptWatch watch;
    ProgressLine line;
    const auto start = std::chrono::steady_clock::now();
    auto nextShown = start;
    // The line is shown once before the first look at whether the work is over, so that a run
    // which ends at once still shows that it ran.
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextShown) {
            line.show(RunningProgressText(work.done(), work.total, work.work(), now - start));
            nextShown = now + kShowEvery;
        }
        if (work.finished()) break;
        if (watch.heard()) {
            work.cancel();
            while (!work.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            line.end(CancelledText(work.done(), work.total));
            return WaitEnd::Interrupted;
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    line.end(ProgressText(work.total, work.total, work.work(),
                          std::chrono::steady_clock::now() - start));
    return WaitEnd::Finished;
}

WaitEnd WaitShowingProgress(ExperimentRunner& runner) {
    return WaitShowingProgress({.total = runner.plan().experiments,
                                .done = [&runner] { return runner.done(); },
                                .work = [&runner] { return runner.workDone(); },
                                .finished = [&runner] { return runner.finished(); },
                                .cancel = [&runner] { runner.cancel(); }});
}

}  // namespace rollwick
