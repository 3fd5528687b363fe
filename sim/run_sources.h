// SPDX-License-Identifier: MIT
// Rollwick: where the numbers of a run come from. Only the counted throws draw from the
// generator seeded with the run's seed; the faces the animation shows between throws come from
// a second generator, seeded from the first when the run starts. So a seed's throws depend on
// the order of the throws alone, never on how many frames were shown before each, that is on
// when the presses came.
#pragma once

#include <cstdint>

#include "sim/dice_state.h"
#include "sim/uniform_source.h"

namespace rollwick {

/// The sources of the throws and of the animation's frames, for the run in force.
class RunSources {
  public:
    virtual ~RunSources() = default;
    /// Readies the sources for the run of `state`; the tick calls it first.
    virtual void follow(const DiceState& state) = 0;
    virtual UniformSource& throws() = 0;
    virtual UniformSource& frames() = 0;
};

/// The program's sources: two pcg64 generators, started again from the run's seed whenever
/// the run changes (a reset, Run Again, New Run), even when the seed stays the same.
class SeededSources final : public RunSources {
  public:
    /// At the start of the run of `state`: for the frames, a generator seeded with the first
    /// 64 bits of the throws' own, which the throws then follow.
    void follow(const DiceState& state) override;
    /// The throws' generator as itself, so that the burst draws from it without the interface.
    Pcg64Source& throws() override { return throws_; }
    Pcg64Source& frames() override { return frames_; }

  private:
    Pcg64Source throws_{0};
    Pcg64Source frames_{0};
    std::uint64_t run_ = 0;
    bool started_ = false;
};

/// The window's tick: the sources follow the run of `state`, then Timer1Tick() draws from them.
void Timer1Tick(DiceState& state, RunSources& sources);

}  // namespace rollwick
