// SPDX-License-Identifier: MIT
// Rollwick: a button caption that always shows whole. A weight caption grows with the weights
// (up to «p(1) = 32757/32767»), and a style centres text too wide for its button, cutting it
// off at both ends; a smaller size of the same font shows it all.
#pragma once

class QPushButton;
class QString;

namespace rollwick {

/// Shows `text` on `button` in the button's font at `points`, or, where the text would not fit
/// the style's label area of the button at that size, at the largest size half a point at a
/// time smaller at which it does (never below one point). Only the size of the font changes.
void ShowFittedCaption(QPushButton* button, const QString& text, double points);

}  // namespace rollwick
