// SPDX-License-Identifier: MIT
#include "sim/experiment_pool.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace rollwick {

/// The arena, with no slot kept for the threads that hand it work, so that all of its threads
/// are oneTBB's workers. oneTBB starts one worker fewer than the cores, counting on the thread
/// that waits to work too; a pool of as many threads as that or more asks for its threads as
/// long as it lives.
struct ExperimentPool::Arena {
    explicit Arena(int threads) : arena(threads, 0) {
        if (threads >= tbb::info::default_concurrency()) {
            enough.emplace(tbb::global_control::max_allowed_parallelism,
                           static_cast<std::size_t>(threads) + 1);
        }
    }
    std::optional<tbb::global_control> enough;
    tbb::task_arena arena;
    /// The pieces of work handed over that have not yet run to their end. An arena destroyed
    /// with work still queued drops it unrun and never frees it, a run cancelled before any
    /// thread took it up among them, so the pool waits for them. Each piece holds the count too,
    /// so that the last can still wake the pool as it ends.
    std::shared_ptr<std::atomic<int>> unfinished = std::make_shared<std::atomic<int>>(0);
};

ExperimentPool::ExperimentPool(int threads)
    : arena_(std::make_unique<Arena>(threads > 0 ? threads : tbb::info::default_concurrency())) {}

ExperimentPool::~ExperimentPool() {
    const std::atomic<int>& unfinished = *arena_->unfinished;
    for (int left = unfinished.load(std::memory_order_acquire); left != 0;
         left = unfinished.load(std::memory_order_acquire)) {
        unfinished.wait(left, std::memory_order_acquire);
    }
}

int ExperimentPool::threads() const {
    return arena_->arena.max_concurrency();
}

void ExperimentPool::hand(std::function<void()> work) {
    arena_->unfinished->fetch_add(1, std::memory_order_relaxed);
    auto piece = std::make_shared<std::function<void()>>(std::move(work));
    arena_->arena.enqueue([piece, unfinished = arena_->unfinished] {
        tbb::this_task_arena::isolate(*piece);
        // What the work holds, a run's results among it, is freed before the pool may end.
        *piece = nullptr;
        unfinished->fetch_sub(1, std::memory_order_release);
        unfinished->notify_all();
    });
}

int ThreadsBesideTheWindow() {
    return std::max(1, tbb::info::default_concurrency() - 1);
}

}  // namespace rollwick
