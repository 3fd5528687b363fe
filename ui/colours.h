// SPDX-License-Identifier: MIT
// Rollwick: every colour the windows are drawn in, said once: today's set, in which the program
// has always been shown, and the projector's, saturated and dark on white so that a chart reads
// from the back of a bright room. The windows take the set in force from ColoursOf().
#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

#include "ui/viewing.h"

namespace rollwick {

/// One set of the windows' colours. The same role keeps the same colour in every window, so a
/// colour read in one window means the same in another.
struct Colours {
    /// The main window's background.
    QColor windowBackground;
    /// The text of every window, which is also the ink of the main chart's axes, its arrowheads
    /// and the dots, drawn in the palette's window text; none where the platform's palette gives
    /// it, as in today's set.
    std::optional<QColor> text;
    /// The background of the second windows, behind their charts, labels and tables; none where
    /// the platform's palette gives it, as in today's set.
    std::optional<QColor> secondWindowBackground;

    /// Every bar, and the throws wherever they are drawn: solid, without a border.
    QColor bar;
    /// The expected-count marks, and the exact distribution wherever it is drawn.
    QColor expected;
    /// The normal approximation's curve, and the fit and the evidence wherever they are drawn.
    QColor fit;
    /// Each face's interval, the estimate of its chance.
    QColor estimate;
    /// The true chance marked over each face's interval while the weights show.
    QColor trueChance;
    /// The levels a line is read against: the 5% of the fit, the 20 to 1 of the evidence.
    QColor level;
    /// The line at each change of the dice tested against.
    QColor change;
    /// The mark of the throws needed on the power curve.
    QColor needed;
    /// How opaque the running mean's band is, from 0 to 255, in the colour of the exact
    /// distribution: faint, so that the mean shows through it.
    int bandOpacity = 0;

    /// The charts' own background, behind and within their plots.
    QColor chartBackground;
    /// The charts' titles, their axes' labels and titles, and their legends.
    QColor chartText;
    /// The line of each chart's axis and its ticks.
    QColor axisLine;
    /// The grid of a chart, at each labelled tick, and its minor grid between.
    QColor grid;
    QColor minorGrid;

    /// The least width of every line a chart draws, in pixels at 100%: a thinner line of today's
    /// set is drawn this wide.
    double leastLinePixels = 0.0;
};

/// The colours the program has always been shown in.
extern const Colours kTodaysColours;
/// The Projector Colours: black text on white, bars and lines in saturated colours at least 2
/// pixels wide, each text at a contrast of 7:1 or more against its background and each bar,
/// mark and line at 3:1 or more (WCAG 2).
extern const Colours kProjectorColours;

/// The set of colours `viewing` is shown in.
const Colours& ColoursOf(const Viewing& viewing);

/// How wide a line that today's set draws `todaysPixels` wide is drawn in `viewing`: at least
/// its colours' least width, and scaled by its zoom.
double LinePixels(double todaysPixels, const Viewing& viewing);

/// The palette of a window in `colours`, on `background`: its window text in the set's text,
/// and every role the set leaves to the platform unset, so that the window takes the platform's
/// own, as it did before any was set.
QPalette PaletteOf(const Colours& colours, const std::optional<QColor>& background);

}  // namespace rollwick
