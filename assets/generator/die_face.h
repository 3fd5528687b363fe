// SPDX-License-Identifier: MIT
// Rollwick: one die face as a picture with a see-through background.
#pragma once

#include <optional>
#include <vector>

#include "gif_writer.h"

namespace rollwick::dice {

/// The colour that the window is painted in; edge pixels are blended with it, because a GIF
/// pixel is either fully opaque or fully see-through.
inline constexpr Rgb kWindowBackground{224, 224, 224};

/// A size × size picture of the face that shows `value` pips: green marble with rounded
/// corners, light grey pips, the die's dark side showing along the left and bottom edges, and
/// nothing (std::nullopt) around it. Rows from the top left. Preconditions: size >= 16 and
/// 1 <= value <= 6.
std::vector<std::optional<Rgb>> DrawDieFace(int size, int value);

}  // namespace rollwick::dice
