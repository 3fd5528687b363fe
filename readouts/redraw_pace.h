// SPDX-License-Identifier: MIT
// Rollwick: how often a plot that follows the run draws it again. Thrown on and on, the record
// gains a point at nearly every tick; a plot drawn a few times a second looks no slower, and
// costs a fraction of one drawn at every tick.
#pragma once

#include <chrono>

#include "sim/dice_state.h"

namespace rollwick {

/// The least time between two redraws while the dice are thrown on and on: four a second.
inline constexpr std::chrono::milliseconds kLeastRedrawInterval{250};

/// True while the dice of `state` are thrown on and on: Keep Rolling or flat out, and not
/// stopped by Stop After.
bool ThrowsOnAndOn(const DiceState& state);

/// Whether a plot draws what changed in the run at once. It does when it is being `opening`, when
/// the run was `setUp` afresh (a reset or a change of the dice tested against, which the user
/// sees at once in the main window too), and whenever the dice are not `throwsOnAndOn` (a single
/// throw, a stop, a reset at rest), so that the last point shows as soon as the throwing ends;
/// while they are, only once `sinceDrawn`, the time since it last drew, reaches
/// kLeastRedrawInterval. A change held back is drawn at a later tick.
bool RedrawsNow(bool opening, bool setUp, bool throwsOnAndOn, std::chrono::milliseconds sinceDrawn);

}  // namespace rollwick
