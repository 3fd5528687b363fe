// SPDX-License-Identifier: MIT
// Rollwick: the colours that tell the throws, the exact distribution and the fit apart, in the
// main window's chart and in the convergence window alike.
#pragma once

#include <QColor>

namespace rollwick {

/// Colour of every bar, and of the throws wherever they are drawn: solid, without a border.
inline const QColor kBarColour{0, 64, 0};
/// Colour of the expected-count marks, and of the exact distribution wherever it is drawn: a
/// strong magenta, as far from the bars' green in hue as a colour can be, and of a lightness
/// between the bars and the grey behind them, so that it reads against both.
inline const QColor kExpectedMarkColour{220, 0, 120};
/// Colour of the normal approximation's curve, and of the fit wherever it is drawn: a strong
/// blue, apart in hue from both the bars' green and the marks' magenta, and dark enough to read
/// against the grey behind it.
inline const QColor kNormalCurveColour{0, 90, 220};
/// Colour of each face's interval, the estimate of its chance: a dark orange, apart in hue from
/// the bars, the marks and the curve.
inline const QColor kEstimateColour{190, 100, 0};
/// Colour of the true chance marked over each face's interval while the weights show: black,
/// which reads over the orange of the interval and beside the green of the bar.
inline const QColor kTrueChanceColour{0, 0, 0};

}  // namespace rollwick
