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

// giflib sets its decoder up afresh for every image, and again at every clear code of the LZW
// data, each time at the cost of decoding some thousands of pixels, and neither makes a
// single pixel. A file made of little else would stall start-up for seconds, so both are
// bounded far above what a picture needs: a still picture has one image, and an encoder
// clears the table once per 4000 codes or so, or at worst once every few pixels.

/// The most images a GIF may hold.
inline constexpr int kMaxGifImages = 4096;
/// The most clear codes the first image's data may hold before it has given all its pixels.
inline constexpr int kMaxGifClears = 8192;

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
/// the trailer; more images or clear codes than the bounds above.
std::variant<QImage, GifFault> DecodeGif(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace rollwick
