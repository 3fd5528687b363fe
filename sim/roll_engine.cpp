// SPDX-License-Identifier: MIT
#include "sim/roll_engine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/running_record.h"
#include "sim/statistic_captions.h"
#include "sim/stop_after.h"

namespace rollwick {
namespace {

/// Cells of equal width that split [0, 1) for the guide of a ThrowPlan.
constexpr int kGuideCells = 1024;
/// A guide cell that a bound cuts, whose face the comparisons decide.
constexpr int kCutCell = 0;

using FaceTallies = std::array<std::int64_t, kFaceCount>;

/// What a throw needs, formed once per burst: the running sums of the first five face
/// probabilities, in face order and in double precision (a die shows face k+1 for the smallest
/// k with u < bounds[k], face 6 when there is none), the face labels, the number of dice, and a
/// guide that gives the face of most numbers without the comparisons.
/// Kept apart from the state so that nothing has to be read again after each draw.
struct ThrowPlan {
    std::array<double, kFaceCount - 1> bounds;
    std::array<std::int16_t, kFaceCount> labels;
    int dice;
    /// For each cell [c / kGuideCells, (c + 1) / kGuideCells): one more than the index of the
    /// face that every u in it picks, or kCutCell where a bound lies inside the cell.
    std::array<int, kGuideCells> guide;
};

ThrowPlan PlanThrows(const DiceState& state) {
    ThrowPlan plan{{}, state.faceLabels, state.diceCount, {}};
    double total = 0.0;
    for (int k = 0; k < kFaceCount - 1; ++k) {
        total += state.faceProbs[k];
        plan.bounds[k] = total;
    }
    // The bounds never decrease, so walking the cells upwards passes them in order: `passed`
    // counts the bounds at or below the cell's lower edge, and the next bound cuts the cell when
    // it lies below the upper edge.
    int passed = 0;
    for (int c = 0; c < kGuideCells; ++c) {
        const double lower = static_cast<double>(c) / kGuideCells;
        const double upper = static_cast<double>(c + 1) / kGuideCells;
        while (passed < kFaceCount - 1 && plan.bounds[passed] <= lower) ++passed;
        const bool cut = passed < kFaceCount - 1 && plan.bounds[passed] < upper;
        plan.guide[c] = cut ? kCutCell : passed + 1;
    }
    return plan;
}

// Probabilities are never negative, so the bounds never decrease and the faces passed
// (u >= bound) always form a leading run: their number is the index of the strict comparison
// chain's face. Counting them costs no branch on the random number.
int FaceIndex(const ThrowPlan& plan, double u) {
    const auto& b = plan.bounds;
    return int{u >= b[0]} + int{u >= b[1]} + int{u >= b[2]} + int{u >= b[3]} + int{u >= b[4]};
}

// The index of the face that u picks. Multiplying by a power of two is exact, so u falls in
// cell floor(u * kGuideCells) without rounding. Five bounds cut at most five cells of the
// 1024: almost every u takes its face from the guide, the few others from the comparisons,
// and the branch between them is nearly always guessed right. Next to the five comparisons
// and their sum this halves what a draw costs beyond the generator.
int Face(const ThrowPlan& plan, double u) {
    const int guided = plan.guide[static_cast<std::ptrdiff_t>(u * kGuideCells)];
    return guided != kCutCell ? guided - 1 : FaceIndex(plan, u);
}

// A flat-out burst of ten dice makes 100,000 draws. Through the UniformSource interface each
// would be a virtual call that nothing can inline, and it costs about as much as the generator
// itself. So the throwing routines below are templates over the source's type, and the tick
// picks the instance once per throw or burst (ThrowAndCountFrom): the program's own generator,
// whose class is final, gets its draws inlined into the loop; any other source, such as the
// scripted ones of the tests, is drawn from through the interface. Both instances are the same
// code, so the numbers a source hands out decide the throws alike either way.

/// One throw of all dice, shared by RollOnce and the burst: each die's face is counted in
/// `tallies` as it is chosen, and its label is what the die shows and adds to the sum.
template <typename Source>
int ThrowDice(DiceState& state, Source& source, const ThrowPlan& plan, FaceTallies& tallies) {
    int sum = 0;
    for (int j = 0; j < plan.dice; ++j) {
        const int face = Face(plan, source.next());
        ++tallies[face];
        const int v = plan.labels[face];
        state.lastFaces[j] = static_cast<std::int16_t>(v);
        sum += v;
    }
    return sum;
}

/// Counts `throws` throws, each growing its bar by one step and rescaling when the bar runs
/// above the y axis. It never looks at the count: ThrowAndCount bounds it.
template <typename Source>
void CountThrows(DiceState& state, Source& source, const ThrowPlan& plan, std::int64_t throws) {
    // The faces are tallied apart from the state and added to it after the stretch: the state's
    // own tallies could share memory with the counts of the sums as far as the compiler knows,
    // so every count of a sum would make it read them afresh.
    FaceTallies tallied{};
    for (std::int64_t i = 0; i < throws; ++i) {
        const int s = ThrowDice(state, source, plan, tallied);
        ++state.sumCounts[s];
        BarShape& bar = state.controls.shpBar[s];
        bar.top -= state.barStep;
        bar.height += state.barStep;
        if (bar.top < kAxisTop) RescaleBars(state);
    }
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
    const ThrowPlan plan = PlanThrows(state);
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
        ThrowAndCount(state, source, throws);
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

int RollOnce(DiceState& state, UniformSource& source) {
    // The throw is not counted, so neither are its faces.
    FaceTallies uncounted{};
    return ThrowDice(state, source, PlanThrows(state), uncounted);
}

void RescaleBars(DiceState& state) {
    state.barStep *= 0.75;
    for (int s = 1; s <= kMaxSum; ++s) {
        BarShape& bar = state.controls.shpBar[s];
        bar.height = static_cast<double>(state.sumCounts[s]) * state.barStep;
        bar.top = kAxisBottom - bar.height;
    }
}

}  // namespace rollwick
