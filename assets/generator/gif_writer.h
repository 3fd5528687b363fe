// SPDX-License-Identifier: MIT
// Rollwick: a still GIF89a picture with a 256-colour palette and one transparent index,
// written through giflib.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace rollwick::dice {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// A picture as palette indices, row by row from the top left.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width * height palette indices
    std::array<Rgb, 256> palette{};
    std::uint8_t transparentIndex = 0;  ///< pixels of this index are see-through
};

/// The bytes of a GIF89a file that holds `picture` as one frame, written by giflib: the
/// palette as the global colour table, a graphic control extension that marks the
/// transparent index, and the pixels LZW-compressed. Throws std::runtime_error with giflib's
/// reason if giflib fails. Preconditions: 1 <= width, height <= 65535 and
/// pixels.size() == width * height.
std::vector<std::uint8_t> EncodeGif(const IndexedPicture& picture);

}  // namespace rollwick::dice
