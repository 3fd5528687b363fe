// SPDX-License-Identifier: MIT
// Rollwick: a check of a GIF file's block structure, made before any pixel is decoded.
#pragma once

#include <cstdint>
#include <span>

namespace rollwick {

/// What the block structure of a file says about it as a GIF picture.
struct GifStructure {
    enum class Verdict {
        Complete,     ///< signature, screen, at least one image, every block whole, trailer
        NoSignature,  ///< does not begin with "GIF87a" or "GIF89a"
        TooLarge,     ///< the screen or an image declares a side above the bound
        CutShort,     ///< the bytes end before the trailer
        Damaged,      ///< a block that no GIF has, or no image before the trailer
    };
    Verdict verdict = Verdict::Damaged;
    int width = 0;   ///< the declared size that decided the verdict: the screen's, or that
    int height = 0;  ///< of the image found too large; 0 × 0 when no screen was read
};

/// Walks the blocks of `bytes` (header, screen, colour tables, extensions, images and their
/// data sub-blocks) without decoding pixels. A decoder fed a file cut short in its pixel
/// data still hands back a picture, so completeness is checked here. Sides above `maxSide`
/// give TooLarge at the first block that declares one.
GifStructure CheckGifStructure(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace rollwick
