// SPDX-License-Identifier: MIT
// Rollwick: the first picture of a GIF file, decoded by giflib from bytes in memory.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

namespace rollwick {

/// Why the bytes of a GIF file give no picture.
struct GifFault {
    enum class Kind {
        NotGif,    ///< does not begin with "GIF87a" or "GIF89a"; no bytes at all is one of these
        TooLarge,  ///< the screen or an image declares a side above the bound
        Empty,     ///< holds no image, or its screen or first image has no pixels
        Damaged,   ///< cut short, or anything before the trailer that no sound GIF has
    };
    Kind kind = Kind::Damaged;
    QString explanation;  ///< the reason in words, with what giflib said where it said it
};

/// Decodes the first image of the GIF in `bytes` onto the file's logical screen, as 32-bit
/// premultiplied ARGB. The image takes its own colour table, or else the file's; the index
/// that a graphic control extension before it names is see-through, and so is the screen
/// outside the image; an interlaced image has its rows put in place. The image is decoded
/// only as far as its width × height pixels; its remaining data, and every block after it up
/// to the trailer, are walked block by block without decoding, so the time taken grows with
/// the size of `bytes` and the pixels of the first image, never with what the compressed data
/// says. Refused, as a GifFault: any side above `maxSide`; a screen or first image with no
/// pixels; no image; pixel data that gives fewer pixels than the image has; an LZW minimum
/// code size outside 2 to 8; a pixel whose colour the table lacks; anything cut short before
/// the trailer.
std::variant<QImage, GifFault> DecodeGif(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace rollwick
