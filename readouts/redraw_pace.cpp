// SPDX-License-Identifier: MIT
#include "readouts/redraw_pace.h"

#include "sim/stop_after.h"

namespace rollwick {

bool ThrowsOnAndOn(const DiceState& state) {
    return state.rollMode != RollMode::SingleThrows && !Stopped(state);
}

bool RedrawsNow(bool opening, bool setUp, bool throwsOnAndOn,
                std::chrono::milliseconds sinceDrawn) {
    return opening || setUp || !throwsOnAndOn || sinceDrawn >= kLeastRedrawInterval;
}

}  // namespace rollwick
