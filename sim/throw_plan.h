// SPDX-License-Identifier: MIT
// Rollwick: the one routine that throws the dice, shared by the engine's bursts and the
// experiments. What a throw needs is formed once (PlanThrows) and read by a template over the
// source, so that the program's generator, whose class is final, gets its draws inlined.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stats/dice_limits.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// Cells of equal width that split [0, 1) for the guide of a ThrowPlan.
inline constexpr int kGuideCells = 1024;
/// The label of a guide cell that a bound cuts, whose face the comparisons decide; no face
/// carries it, since labels run from 1.
inline constexpr std::int16_t kCutCell = 0;

/// One cell of a ThrowPlan's guide: the face that every u in it picks, and that face's label.
/// The label is read first and alone, so that a throw which tallies no faces takes the label
/// with one load, as it would from a guide of labels.
struct GuideCell {
    std::int16_t label;  ///< kCutCell where a bound lies inside the cell
    std::int16_t face;   ///< the index, 0 to 5, of the face; unused in a cut cell
};

/// What a throw needs, formed once per burst: the running sums of the first five face
/// probabilities, in face order and in double precision (a die shows face k+1 for the smallest
/// k with u < bounds[k], face 6 when there is none), the face labels, the number of dice, and a
/// guide that gives the face of most numbers without the comparisons.
/// Kept apart from the state so that nothing has to be read again after each draw.
struct ThrowPlan {
    std::array<double, kFaceCount - 1> bounds;
    std::array<std::int16_t, kFaceCount> labels;
    int dice;
    /// For each cell [c / kGuideCells, (c + 1) / kGuideCells): the face that every u in it
    /// picks and its label, or the label kCutCell where a bound lies inside the cell.
    std::array<GuideCell, kGuideCells> guide;
};

/// The plan of throws of `dice`: its probabilities, labels and number of dice.
ThrowPlan PlanThrows(const DiceInForce& dice);

// Probabilities are never negative, so the bounds never decrease and the faces passed
// (u >= bound) always form a leading run: their number is the index of the strict comparison
// chain's face. Counting them costs no branch on the random number.
inline int FaceIndex(const ThrowPlan& plan, double u) {
    const auto& b = plan.bounds;
    return int{u >= b[0]} + int{u >= b[1]} + int{u >= b[2]} + int{u >= b[3]} + int{u >= b[4]};
}

/// The face that one die shows, as its index (0 to 5) and its label.
struct Shown {
    int face;
    int label;
};

// The face that u picks. Multiplying by a power of two is exact, so u falls in cell
// floor(u * kGuideCells) without rounding. Five bounds cut at most five cells of the 1024:
// almost every u takes its face from the guide, the few others from the comparisons, and the
// branch between them is nearly always guessed right. Next to the five comparisons and their sum
// this halves what a draw costs beyond the generator.
inline Shown ShownBy(const ThrowPlan& plan, double u) {
    const GuideCell& cell = plan.guide[static_cast<std::ptrdiff_t>(u * kGuideCells)];
    if (cell.label != kCutCell) return {cell.face, cell.label};
    const int face = FaceIndex(plan, u);
    return {face, plan.labels[face]};
}

// A flat-out burst of ten dice makes 100,000 draws. Through the UniformSource interface each
// would be a virtual call that nothing can inline, and it costs about as much as the generator
// itself. So the throwing routine is a template over the source's type: the program's own
// generator, whose class is final, gets its draws inlined into the loop; any other source, such
// as the scripted ones of the tests, is drawn from through the interface. Both instances are the
// same code, so the numbers a source hands out decide the throws alike either way.

/// One throw of all `plan.dice` dice, one draw per die in order: calls `countFace(k)` with the
/// index k (0 to 5) of each die's face as it is chosen, writes the label it shows into `shown`
/// (at least `plan.dice` long), and returns the sum of the labels. What counts the faces is a
/// parameter of the template, so that a caller that tallies none pays nothing for it.
template <typename Source, typename CountFace>
int ThrowDice(Source& source, const ThrowPlan& plan, std::int16_t* shown, CountFace&& countFace) {
    int sum = 0;
    for (int j = 0; j < plan.dice; ++j) {
        const Shown die = ShownBy(plan, source.next());
        countFace(die.face);
        shown[j] = static_cast<std::int16_t>(die.label);
        sum += die.label;
    }
    return sum;
}

}  // namespace rollwick
