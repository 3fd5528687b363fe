// SPDX-License-Identifier: MIT
// Rollwick: the threads that runs of repeated experiments share. However many runs are under
// way at once, together they never use more than the pool's threads, so that ten results
// windows weigh on the machine no more than one does, only each goes slower.
#pragma once

#include <functional>
#include <memory>

namespace rollwick {

/// A fixed number of threads, started when first needed, that work through what is handed to
/// them (oneTBB's arena). Each piece of work runs apart from the others: a thread waiting on the
/// parallel loops of one never takes up the work of another meanwhile.
class ExperimentPool {
  public:
    /// A pool of `threads` threads, or of one per core for 0.
    explicit ExperimentPool(int threads);
    /// Waits for the work handed to it that has not yet run to its end, which a cancelled run
    /// reaches at once, and for what that work holds to be freed.
    ~ExperimentPool();
    ExperimentPool(const ExperimentPool&) = delete;
    ExperimentPool& operator=(const ExperimentPool&) = delete;

    int threads() const;  ///< at least 1

    /// Hands `work` to the pool and returns at once; it runs once, on one of the pool's threads,
    /// and the parallel loops it starts run on the pool's threads alone. The caller's thread
    /// never works for the pool.
    void hand(std::function<void()> work);

  private:
    struct Arena;
    std::unique_ptr<Arena> arena_;
};

/// The threads that runs of experiments started from the window share: every core but one,
/// which the window keeps for throwing and answering while they run.
int ThreadsBesideTheWindow();

}  // namespace rollwick
