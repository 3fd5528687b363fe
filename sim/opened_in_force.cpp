// SPDX-License-Identifier: MIT
#include "sim/opened_in_force.h"

#include <utility>

#include "sim/runs.h"

namespace rollwick {

void PutOpenedInForce(DiceState& state, DiceState opened, RunSources& sources,
                      const std::optional<SourcesState>& saved, std::uint64_t freshSeed) {
    opened.diceChanges = state.diceChanges;
    // The record's segments were formed for these dice; the change below only tells the rest.
    opened.record.diceChangesTakenIn = state.diceChanges.testedAgainst + 1;
    opened.runNumber = state.runNumber;
    if (saved) {
        ++opened.runNumber;
        SourcesState restored = *saved;
        restored.run = opened.runNumber;
        sources.restore(restored);
    } else {
        StartWithSeed(opened, freshSeed);
    }
    DiceChanged(opened, DiceChange::Faces);
    state = std::move(opened);
}

}  // namespace rollwick
