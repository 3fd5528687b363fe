// SPDX-License-Identifier: MIT
#include "files/opened_state.h"

#include <string>

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/statistic_captions.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

// Lays the run over a state whose dice are already set, since the record's last segment is
// compared with the dice that state tests against. run.sources is not used here; it reaches
// PutInForce through RollwickFile.
void PutInTheRun(DiceState& state, const RunPart& run, FieldFault& fault) {
    state.seed = run.seed;
    state.runNumber = run.runNumber;
    SetRollMode(state, run.rollMode);
    state.rollState = run.rollState;
    state.runMode = run.runMode;
    state.sumCounts = run.sumCounts;
    state.faceTallies = run.faceTallies;
    state.lastFaces = run.lastFaces;
    state.controls.bigDieShown = run.bigDieShown;
    state.barStep = run.barStep;
    DrawBarsFromCounts(state);
    UpdateStatistics(state);
    // Set after UpdateStatistics, so that whatever that call leaves in the record, the points and
    // segments read from the file stand.
    state.record = run.record;
    // CheckSegments passes a record without segments only when it has no points and the run no
    // throws, so there are no dice to compare.
    if (state.record.segments.empty()) return;
    // The record has taken in the dice in force: it ends with the dice tested against.
    state.record.diceChangesTakenIn = state.diceChanges.testedAgainst;
    const DiceInForce tested = DiceTestedAgainstOf(state);
    const RecordSegment& last = state.record.segments.back();
    // Equality is exact, without the slack ReadSegment gives the sum: a probability off by 1e-12
    // faults the file.
    if (last.probs != tested.probs || last.labels != tested.labels) {
        fault.raise(
            QStringLiteral("the record ends with other dice than those the run is tested against"));
    }
}

}  // namespace

DiceState OpenedState(const SettingUp& setUp, const std::optional<RunPart>& run,
                      FieldFault& fault) {
    DiceState state = StartUp(0);
    // The position found here picks the caption, so diceCount must be one of kDiceOfChoice.
    const auto choice = std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), setUp.diceCount);
    state.controls.cmbDice =
        std::string(choiceNames[static_cast<std::size_t>(choice - kDiceOfChoice.begin())]);
    SelectDiceCount(state);
    state.faceLabels = setUp.labels;
    state.controls.btnEx1 = setUp.exampleButton;
    state.faceWeights = setUp.weights;
    state.testAgainstFair = setUp.testAgainstFair;
    state.weightsHidden = setUp.weightsHidden;
    state.lockHash = setUp.lockHash;
    state.stopAfter = setUp.stopAfter;
    UpdateProbabilities(state);
    // Comes before PutInTheRun, which sets the file's counts and draws the bars.
    ResetHistogram(state);
    if (run) PutInTheRun(state, *run, fault);
    return state;
}

}  // namespace rollwick
