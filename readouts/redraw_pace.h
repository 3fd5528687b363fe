// SPDX-License-Identifier: MIT
// Rollwick: when what follows the run is drawn again. Thrown on and on, the counts change at
// nearly every tick, mostly by less than a pixel of anything drawn; what is drawn again only when
// it would move by a pixel, or a plot drawn about once a second, looks no slower and costs a
// fraction of one drawn at every tick. At rest everything stands exactly where the counts put it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "sim/dice_state.h"
#include "sim/histogram.h"

namespace rollwick {

/// The least time between two redraws of a plot while the dice are thrown on and on: once a
/// second. Each redraw of the convergence window lays out its three plots of a few thousand
/// points whole, which drawn more often than this costs the program most of its share of a core.
inline constexpr std::chrono::milliseconds kLeastRedrawInterval{1000};

/// True while the dice of `state` are thrown on and on: Keep Rolling or flat out, and not
/// stopped by Stop After.
bool ThrowsOnAndOn(const DiceState& state);

/// Whether a plot of the running record draws what changed in the run at once. It does when it
/// is being `opening`, when the run was `setUp` afresh (a reset or a change of the dice tested
/// against, which the user sees at once in the main window too), and whenever the dice are not
/// `throwsOnAndOn` (a single throw, a stop, a reset at rest), so that the last point shows as
/// soon as the throwing ends. While they are, it draws once a point was `recordedSince` it last
/// drew and `sinceDrawn`, the time since then, reaches kLeastRedrawInterval: between two
/// checkpoints only the point at the present count moves, by less than the 1% of the throws
/// between checkpoints on the log axis. A change held back is drawn at a later tick.
bool RedrawsNow(bool opening, bool setUp, bool throwsOnAndOn, bool recordedSince,
                std::chrono::milliseconds sinceDrawn);

/// What the expected-count marks and the normal curve over the bars are formed from.
struct OverlayScale {
    std::int64_t throws = 0;  ///< the count thrown
    double barStep = 0.0;     ///< the bars' scale, `barStep`
    /// The changes of the dice tested against so far (DiceChanges::testedAgainst): another
    /// count, other dice.
    std::uint64_t testedAgainstChanges = 0;
    bool marksShown = false;
    bool curveShown = false;

    friend bool operator==(const OverlayScale&, const OverlayScale&) = default;
};

/// Whether the marks and the curve, `formed` (none yet) at the scale there and reaching at most
/// `tallest` twips above the x axis, are formed again for `now`. At rest (not `throwsOnAndOn`)
/// they are whenever anything differs. Thrown on and on, they are whenever anything but the
/// count differs; at the same scale and dice every height grows in proportion to the count, and
/// they are formed again only once the tallest would move by a pixel (kTwipsPerPixel).
bool FormsOverlaysAgain(const std::optional<OverlayScale>& formed, const OverlayScale& now,
                        double tallest, bool throwsOnAndOn);

/// Whether any of the values `now` stands on another row of pixels than the value at its place
/// in `drawn`, both on a value axis from 0 to `top` (above 0) that is `pixels` high, each rounded
/// to the nearest row as a plot draws it; true too when they are not as many.
bool MovesByAPixel(std::span<const double> drawn, std::span<const double> now, double top,
                   double pixels);

/// Whether the place of a bar painted as `painted` is painted again for it to show `now`. At rest
/// (not `throwsOnAndOn`) it is whenever they differ. Thrown on and on, a bar that only grows or
/// shrinks from the same foot is painted again once its top reaches another row of pixels,
/// where the top is rounded to the nearest pixel as a fill without antialiasing rounds it; any
/// other change is painted at once.
bool RepaintsBar(const BarShape& painted, const BarShape& now, bool throwsOnAndOn);

/// True where two shown bars differ only in how far up they reach from the same foot. The foot
/// is compared to far below a pixel, since tops and heights are sums of the bar step.
bool OnTheSameFoot(const BarShape& a, const BarShape& b);

}  // namespace rollwick
