// SPDX-License-Identifier: MIT
#include "ui/colours.h"

#include <algorithm>

namespace rollwick {

const Colours kTodaysColours{
    .windowBackground{224, 224, 224},
    // The labels' text, the chart's ink and the second windows' background are the
    // platform's.
    .text = std::nullopt,
    .secondWindowBackground = std::nullopt,
    .bar{0, 64, 0},
    // A strong magenta, as far from the bars' green in hue as a colour can be, and of a
    // lightness between the bars and the grey behind them, so that it reads against both.
    .expected{220, 0, 120},
    // A strong blue, apart in hue from both the bars' green and the marks' magenta, and dark
    // enough to read against the grey behind it.
    .fit{0, 90, 220},
    // A dark orange, apart in hue from the bars, the marks and the curve.
    .estimate{190, 100, 0},
    // Black reads over the orange of the interval and beside the green of the bar.
    .trueChance{0, 0, 0},
    .level{96, 96, 96},
    .change{0, 0, 0},
    .needed{128, 128, 128},
    .bandOpacity = 48,
    // Qt Charts' light theme, in which the charts have always been drawn: its background is a
    // gradient from white to white.
    .chartBackground{255, 255, 255},
    .chartText{0x40, 0x40, 0x44},
    .axisLine{0xd6, 0xd6, 0xd6},
    .grid{0xe2, 0xe2, 0xe2},
    .minorGrid{0xe2, 0xe2, 0xe2},
    .leastLinePixels = 0.0,
};

// Each colour is chosen for its contrast against white, and against the band laid over it
// where the running mean's lines cross the band; tests/ui/colours_test.cpp computes them all.
// The hues keep today's roles apart (green bars, magenta exact, blue fit, orange estimate), at
// full saturation and dark enough to read from across a bright room.
const Colours kProjectorColours{
    .windowBackground{255, 255, 255},
    .text = QColor(0, 0, 0),
    .secondWindowBackground = QColor(255, 255, 255),
    .bar{0, 120, 0},
    .expected{200, 0, 120},
    .fit{0, 70, 230},
    .estimate{200, 90, 0},
    .trueChance{0, 0, 0},
    .level{80, 80, 80},
    .change{0, 0, 0},
    .needed{100, 100, 100},
    .bandOpacity = 48,
    .chartBackground{255, 255, 255},
    .chartText{0, 0, 0},
    .axisLine{0, 0, 0},
    // Still 3:1 against white, as a line must be, and lighter than every line drawn over it.
    .grid{130, 130, 130},
    .minorGrid{146, 146, 146},
    .leastLinePixels = 2.0,
};

const Colours& ColoursOf(const Viewing& viewing) {
    return viewing.projectorColours ? kProjectorColours : kTodaysColours;
}

double LinePixels(double todaysPixels, const Viewing& viewing) {
    return std::max(todaysPixels, ColoursOf(viewing).leastLinePixels) * viewing.zoom();
}

QPalette PaletteOf(const Colours& colours, const std::optional<QColor>& background) {
    // A palette made empty resolves no role of its own: each one left unset here is the
    // platform's, as for a window whose palette was never set.
    QPalette palette;
    if (background) palette.setColor(QPalette::Window, *background);
    if (colours.text) palette.setColor(QPalette::WindowText, *colours.text);
    return palette;
}

}  // namespace rollwick
