// SPDX-License-Identifier: MIT
// Rollwick: where the numbers of a run come from. Only the counted throws draw from the
// generator seeded with the run's seed; the faces the animation shows between throws come from
// a second generator, seeded from the first when the run starts. So a seed's throws depend on
// the order of the throws alone, never on how many frames were shown before each, that is on
// when the presses came.
#pragma once

#include <cstdint>
#include <string>

#include "sim/dice_state.h"
#include "sim/uniform_source.h"

namespace rollwick {

/// The two generators of a run as text (pcg's own stream form, Pcg64Source::text()), and
/// whether the run's sources have started and for which run, so that a run carried on from a
/// file draws exactly the numbers it would have drawn had it never been saved.
struct SourcesState {
    std::string throws;
    std::string frames;
    std::uint64_t run = 0;  ///< the `runNumber` the sources were started for
    bool started = false;   ///< false: the next follow() starts them from the run's seed

    friend bool operator==(const SourcesState&, const SourcesState&) = default;
};

/// True when both generators' texts are states of pcg64 as Pcg64Source::text() writes them, so
/// that RunSources::restore() can take them in.
bool SourcesStateParses(const SourcesState& saved);

/// The sources of the throws and of the animation's frames, for the run in force.
class RunSources {
  public:
    virtual ~RunSources() = default;
    /// Readies the sources for the run of `state`; the tick calls it first.
    virtual void follow(const DiceState& state) = 0;
    virtual UniformSource& throws() = 0;
    virtual UniformSource& frames() = 0;
    /// Where the sources stand, to be written down with the run.
    virtual SourcesState saved() const = 0;
    /// Puts the sources where `saved` says, as saved() gave it. Needs SourcesStateParses(saved).
    virtual void restore(const SourcesState& saved) = 0;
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
    SourcesState saved() const override;
    void restore(const SourcesState& saved) override;

  private:
    Pcg64Source throws_{0};
    Pcg64Source frames_{0};
    std::uint64_t run_ = 0;
    bool started_ = false;
};

/// The window's tick: the sources follow the run of `state`, then Timer1Tick() draws from them.
void Timer1Tick(DiceState& state, RunSources& sources);

/// Throws `throws` more throws flat out, tick by tick as the window's bursts throw them, so that
/// the counts are those the window would reach: fewer when the Stop After number comes first.
/// Stop After is left as it was; the engine rests in single throws afterwards, as at a stop.
void ThrowFlatOut(DiceState& state, RunSources& sources, std::int64_t throws);

}  // namespace rollwick
