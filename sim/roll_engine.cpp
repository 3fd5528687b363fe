// SPDX-License-Identifier: MIT
#include "sim/roll_engine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/running_record.h"
#include "sim/statistic_captions.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "sim/throw_plan.h"

namespace rollwick {
namespace {

using FaceTallies = std::array<std::int64_t, kFaceCount>;

/// A source drawn from through the interface, held as a value that CountThrowsWith can copy like
/// the program's generator: a copy draws from the same source.
struct ThroughInterface {
    UniformSource* source;
    double next() { return source->next(); }
};

/// Counts `throws` throws, each growing its bar by one step and rescaling when the bar runs
/// above the y axis, calls `countFace` with each die's face, and leaves `source` where the draws
/// left it. It never looks at the count: ThrowAndCount bounds it.
template <typename Source, typename CountFace>
void CountThrowsWith(DiceState& state, Source& source, const ThrowPlan& plan, std::int64_t throws,
                     CountFace&& countFace) {
    // RescaleBars, which the loop calls, could reach the caller's generator as far as the
    // compiler knows, so drawing from it in place stores its 128 bits back after every throw,
    // and how that store is read again can triple what a throw of one die costs. The loop draws
    // from a copy in its own frame, which nothing else can reach, and hands it back after.
    Source drawn = source;
    for (std::int64_t i = 0; i < throws; ++i) {
        const int s = ThrowDice(drawn, plan, state.lastFaces.data(), countFace);
        ++state.sumCounts[s];
        BarShape& bar = state.controls.shpBar[s];
        bar.top -= state.barStep;
        bar.height += state.barStep;
        if (bar.top < kAxisTop) RescaleBars(state);
    }
    source = drawn;
}

/// Whether each sum of `plan`'s throws tells the one face that made it: one die, no two of whose
/// faces carry the same label.
bool SumsTellTheFaces(const ThrowPlan& plan) {
    if (plan.dice != 1) return false;
    auto labels = plan.labels;
    std::sort(labels.begin(), labels.end());
    return std::adjacent_find(labels.begin(), labels.end()) == labels.end();
}

/// Counts `throws` throws as CountThrowsWith does, and their faces into the state's tallies.
template <typename Source>
void CountThrows(DiceState& state, Source& source, const ThrowPlan& plan, std::int64_t throws) {
    if (SumsTellTheFaces(plan)) {
        // Each face's tally grows as the count of its label's sum does, so the loop counts the
        // sums alone: one die makes the fewest draws for each count, so a tally in the loop
        // weighs most there.
        FaceTallies countedBefore{};
        for (int k = 0; k < kFaceCount; ++k) countedBefore[k] = state.sumCounts[plan.labels[k]];
        CountThrowsWith(state, source, plan, throws, [](int) {});
        for (int k = 0; k < kFaceCount; ++k) {
            state.faceTallies[k] += state.sumCounts[plan.labels[k]] - countedBefore[k];
        }
        return;
    }
    // The faces are tallied apart from the state and added to it after the stretch: the state's
    // own tallies could share memory with the counts of the sums as far as the compiler knows,
    // so every count of a sum would make it read them afresh.
    FaceTallies tallied{};
    CountThrowsWith(state, source, plan, throws, [&](int face) { ++tallied[face]; });
    for (int k = 0; k < kFaceCount; ++k) state.faceTallies[k] += tallied[k];
}

/// The one place where a burst asks how many throws it may make before it must stop and look
/// at the count: up to the Stop After number, and up to the running record's next checkpoint.
/// Anything else that must see the count at a chosen throw bounds the stretch here too, and is
/// looked at after it in ThrowAndCount.
std::int64_t ThrowsBeforeLooking(const DiceState& state) {
    return std::min(ThrowsBeforeTheStop(state), ThrowsBeforeTheCheckpoint(state));
}

/// Counts up to `throws` throws in stretches, each as long as ThrowsBeforeLooking() allows,
/// and ends where a stretch may make none: at the Stop After number. Nothing is thrown beyond
/// it, so nothing has to be taken back. The record is kept before the first stretch and after
/// each, so that it sees every checkpoint the stretches end on.
template <typename Source>
void ThrowAndCount(DiceState& state, Source& source, std::int64_t throws) {
    const ThrowPlan plan = PlanThrows(DiceInForceOf(state));
    KeepRecord(state);
    while (throws > 0) {
        const std::int64_t stretch = std::min(throws, ThrowsBeforeLooking(state));
        if (stretch == 0) return;
        CountThrows(state, source, plan, stretch);
        throws -= stretch;
        KeepRecord(state);
    }
}

/// ThrowAndCount with the source's own type when it is the program's generator.
void ThrowAndCountFrom(DiceState& state, UniformSource& source, std::int64_t throws) {
    if (auto* generator = dynamic_cast<Pcg64Source*>(&source)) {
        ThrowAndCount(state, *generator, throws);
    } else {
        ThroughInterface through{&source};
        ThrowAndCount(state, through, throws);
    }
}

void AnimationFrame(DiceState& state, UniformSource& source) {
    Controls& c = state.controls;
    for (int k = 0; k < kBigDieCount; ++k) {
        if (c.image1Visible[k]) {
            c.bigDieShown[k] = state.faceLabels[static_cast<int>(source.next() * kFaceCount)];
        }
    }
}

void ShowThrownFaces(DiceState& state) {
    Controls& c = state.controls;
    for (int k = 0; k < kBigDieCount; ++k) {
        if (c.image1Visible[k]) c.bigDieShown[k] = state.lastFaces[k];
    }
}

}  // namespace

void SetRollMode(DiceState& state, RollMode mode) {
    state.rollMode = mode;
    state.controls.command2 = std::string(ModeCaptionOf(mode));
}

void Command1Click(DiceState& state) {
    if (Stopped(state)) return;
    state.rollState = FramesThenThrow(kRollOnceFrames);
    SetRollMode(state, RollMode::SingleThrows);
}

void Command2Click(DiceState& state) {
    if (Stopped(state)) return;
    const auto next = (static_cast<std::size_t>(state.rollMode) + 1) % kRollModes.size();
    SetRollMode(state, kRollModes[next]);
}

// The mode is read afresh at each point that depends on it, so a press of the mode button takes
// effect at the next such point.
void Timer1Tick(DiceState& state, UniformSource& throws, UniformSource& frames) {
    if (Pauses(state.rollState)) ++state.rollState;
    if (ShowsFrames(state.rollState)) {
        AnimationFrame(state, frames);
        --state.rollState;
    }
    if (state.rollState == kAtRest) {
        if (state.rollMode == RollMode::KeepRolling) {
            state.rollState = FramesThenThrow(kKeepRollingFrames);
        }
        if (state.rollMode == RollMode::FlatOut) state.rollState = kThrowNow;
    }
    if (state.rollState != kThrowNow) return;

    if (!state.runMode) state.runMode = state.rollMode;
    const bool burst = state.rollMode == RollMode::FlatOut;
    ThrowAndCountFrom(state, throws, burst ? kBurstThrows : 1);
    ShowThrownFaces(state);
    UpdateStatistics(state);
    if (Stopped(state)) {
        RestAtTheStop(state);
        return;
    }
    constexpr std::array<std::int16_t, 3> kAfterThrow{kAtRest, PauseOf(kKeepRollingPause),
                                                      PauseOf(kFlatOutPause)};
    state.rollState = kAfterThrow[static_cast<std::size_t>(state.rollMode)];
}

void Timer1Tick(DiceState& state, UniformSource& source) {
    Timer1Tick(state, source, source);
}

void RescaleBars(DiceState& state) {
    state.barStep *= 0.75;
    DrawBarsFromCounts(state);
}

void DrawBarsFromCounts(DiceState& state) {
    for (int s = 1; s <= kMaxSum; ++s) {
        BarShape& bar = state.controls.shpBar[s];
        bar.height = static_cast<double>(state.sumCounts[s]) * state.barStep;
        bar.top = kAxisBottom - bar.height;
    }
}

}  // namespace rollwick
