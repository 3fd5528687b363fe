// SPDX-License-Identifier: MIT
// Rollwick: fitting a picture's colours into a GIF palette.
#pragma once

#include <optional>
#include <span>

#include "gif_writer.h"

namespace rollwick::dice {

/// The picture as palette indices. Index 0 is the see-through one (its palette entry is
/// `seeThroughColour`, for viewers that ignore transparency); the opaque colours get indices
/// 1 to 255, exactly when there are at most 255 of them, otherwise by median cut with each
/// pixel taking the nearest palette colour. Deterministic: the same pixels give the same
/// bytes. Precondition: pixels.size() == width * height.
IndexedPicture ToIndexed(int width, int height, std::span<const std::optional<Rgb>> pixels,
                         Rgb seeThroughColour);

}  // namespace rollwick::dice
