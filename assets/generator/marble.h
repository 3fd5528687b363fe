// SPDX-License-Identifier: MIT
// Rollwick: the green marble that the dice faces are cut from.
#pragma once

namespace rollwick::dice {

/// A colour with channels on the 0 to 255 scale, kept fractional until the picture is made.
struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

/// Linear blend: `a` at t = 0, `b` at t = 1.
Colour Mix(const Colour& a, const Colour& b, double t);

/// The marble's colour at (x, y), where the face spans 0 to 1 both ways; `face` picks a
/// different piece of marble for each face. Uses only additions, multiplications, divisions
/// and floor, all exactly rounded, so every machine with IEEE doubles draws the same marble.
Colour MarbleAt(double x, double y, int face);

}  // namespace rollwick::dice
