// SPDX-License-Identifier: MIT
#include "readouts/redraw_pace.h"

#include <cmath>
#include <cstdlib>

#include "sim/stop_after.h"

namespace rollwick {

bool ThrowsOnAndOn(const DiceState& state) {
    return state.rollMode != RollMode::SingleThrows && !Stopped(state);
}

bool RedrawsNow(bool opening, bool setUp, bool throwsOnAndOn, bool recordedSince,
                std::chrono::milliseconds sinceDrawn) {
    return opening || setUp || !throwsOnAndOn ||
           (recordedSince && sinceDrawn >= kLeastRedrawInterval);
}

bool FormsOverlaysAgain(const std::optional<OverlayScale>& formed, const OverlayScale& now,
                        double tallest, bool throwsOnAndOn) {
    if (!formed) return true;
    if (!throwsOnAndOn || formed->throws == 0 || now.throws == 0) return *formed != now;
    OverlayScale countAside = now;
    countAside.throws = formed->throws;
    if (countAside != *formed) return true;
    const auto grown = static_cast<double>(std::abs(now.throws - formed->throws));
    return tallest * grown / static_cast<double>(formed->throws) >= kTwipsPerPixel;
}

bool MovesByAPixel(std::span<const double> drawn, std::span<const double> now, double top,
                   double pixels) {
    if (drawn.size() != now.size()) return true;
    const auto row = [&](double value) { return std::round(value / top * pixels); };
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (row(drawn[i]) != row(now[i])) return true;
    }
    return false;
}

bool OnTheSameFoot(const BarShape& a, const BarShape& b) {
    return a.visible && b.visible && a.left == b.left && a.width == b.width &&
           std::abs((a.top + a.height) - (b.top + b.height)) < kTwipsPerPixel / 100;
}

bool RepaintsBar(const BarShape& painted, const BarShape& now, bool throwsOnAndOn) {
    if (painted == now) return false;
    if (!throwsOnAndOn || !OnTheSameFoot(painted, now)) return true;
    const auto row = [](double top) { return std::round(top / kTwipsPerPixel); };
    return row(painted.top) != row(now.top);
}

}  // namespace rollwick
