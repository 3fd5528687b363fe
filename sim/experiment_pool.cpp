// SPDX-License-Identifier: MIT
#include "sim/experiment_pool.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/task_arena.h>

#include <algorithm>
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
};

ExperimentPool::ExperimentPool(int threads)
    : arena_(std::make_unique<Arena>(threads > 0 ? threads : tbb::info::default_concurrency())) {}

ExperimentPool::~ExperimentPool() = default;

int ExperimentPool::threads() const {
    return arena_->arena.max_concurrency();
}

void ExperimentPool::hand(std::function<void()> work) {
    arena_->arena.enqueue([work = std::move(work)] { tbb::this_task_arena::isolate(work); });
}

int ThreadsBesideTheWindow() {
    return std::max(1, tbb::info::default_concurrency() - 1);
}

}  // namespace rollwick
