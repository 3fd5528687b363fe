// SPDX-License-Identifier: MIT
#include "gif_writer.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "lzw_encoder.h"

namespace rollwick::dice {
namespace {

constexpr int kIndexBits = 8;  // a full 256-entry palette

void PutWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const IndexedPicture& picture) {
    assert(picture.width >= 1 && picture.width <= 0xFFFF);
    assert(picture.height >= 1 && picture.height <= 0xFFFF);
    assert(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);

    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};

    // Logical screen: global colour table present, 8 bits of colour resolution, 256 entries;
    // the background is the transparent index, so viewers that fill it show nothing either.
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out.push_back(0x80 | (kIndexBits - 1) << 4 | (kIndexBits - 1));
    out.push_back(picture.transparentIndex);
    out.push_back(0);  // square pixels
    for (const Rgb& c : picture.palette) out.insert(out.end(), {c.r, c.g, c.b});

    // Graphic control extension: no disposal, no delay, transparent colour flag set.
    out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, picture.transparentIndex, 0x00});

    // Image descriptor: the whole screen, no local colour table, not interlaced.
    out.push_back(0x2C);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out.push_back(0x00);

    out.push_back(kIndexBits);
    const std::vector<std::uint8_t> codes = LzwEncode(picture.pixels, kIndexBits);
    std::span<const std::uint8_t> rest(codes);
    while (!rest.empty()) {
        const std::size_t n = std::min<std::size_t>(rest.size(), 255);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
        rest = rest.subspan(n);
    }
    out.push_back(0x00);  // end of the image data
    out.push_back(0x3B);  // trailer
    return out;
}

}  // namespace rollwick::dice
