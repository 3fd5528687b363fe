// SPDX-License-Identifier: MIT
// Rollwick tests: GIF files put together byte by byte, sound or hostile, for the picture
// tests, the picture fuzzer's checks and the picture benchmark.
#pragma once

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rollwick::testing {

using Colour = std::array<std::uint8_t, 3>;

/// LZW codes packed into bytes least significant bit first, as GIF data carries them.
class CodePacker {
  public:
    /// Appends `code` in `width` bits.
    CodePacker& put(int code, int width) {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        for (pendingBits_ += width; pendingBits_ >= 8; pendingBits_ -= 8, pending_ >>= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
        }
        return *this;
    }
    /// The bytes so far, with a last byte for the bits not yet sent.
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out = bytes_;
        if (pendingBits_ > 0) out.push_back(static_cast<std::uint8_t>(pending_));
        return out;
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

/// What LiteralCodes adds around the literals of the pixels.
struct LiteralExtras {
    int leadingClears = 0;  ///< clear codes before the first
    long extraCodes = 0;    ///< literals of index 0 after the last
    bool withEnd = true;    ///< whether the end code closes the data
};

/// Pixel data that gives `indices` as literal codes, each `codeSize` + 1 bits wide: a clear
/// code opens it and comes again after every 2^codeSize - 2 literals, before the string
/// table would make the codes wider; with what `extras` asks for. Precondition: 2 <=
/// codeSize <= 8 and every index below 2^codeSize.
inline std::vector<std::uint8_t> LiteralCodes(std::span<const std::uint8_t> indices, int codeSize,
                                              LiteralExtras extras = {}) {
    const int clear = 1 << codeSize;
    const int width = codeSize + 1;
    const int literalsPerClear = clear - 2;
    CodePacker packer;
    for (int i = 0; i < extras.leadingClears; ++i) packer.put(clear, width);
    long sent = 0;
    const auto literal = [&](int index) {
        if (sent++ % literalsPerClear == 0) packer.put(clear, width);
        packer.put(index, width);
    };
    for (const std::uint8_t index : indices) literal(index);
    for (long i = 0; i < extras.extraCodes; ++i) literal(0);
    if (extras.withEnd) packer.put(clear + 1, width);
    return packer.bytes();
}

/// Pixel data with LZW codes from 8 bits and no compression at all, at the widest codes there
/// are: `leadingClears` clear codes, then `literals` literals, pixel i of index 7i mod 256 so
/// that every index comes in turn, then the end code. Each literal but the first makes a
/// string, so the codes widen to 12 bits as the table fills, and stay so once it is full.
inline std::vector<std::uint8_t> TwelveBitLiterals(long literals, int leadingClears = 0) {
    constexpr int kClear = 256;
    CodePacker codes;
    for (int i = 0; i < leadingClears; ++i) codes.put(kClear, 9);
    // The codes widen when the next string would not fit, up to 12 bits.
    int width = 9;
    int strings = kClear + 2;
    for (long i = 0; i < literals; ++i) {
        codes.put(static_cast<int>(i * 7 % 256), width);
        if (i == 0 || strings == 4096) continue;
        if (++strings == (1 << width) && width < 12) ++width;
    }
    codes.put(kClear + 1, width);
    return codes.bytes();
}

/// A GIF file put together block by block, in the order of the calls.
class GifBuilder {
  public:
    /// Begins with `signature`, then a logical screen of `width` × `height` with `colours`
    /// as its global table (none when empty; otherwise 2, 4, ... or 256 entries).
    GifBuilder(int width, int height, std::span<const Colour> colours,
               const char* signature = "GIF89a") {
        append(std::span(reinterpret_cast<const std::uint8_t*>(signature), 6));
        word(width);
        word(height);
        bytes_.push_back(
            static_cast<std::uint8_t>(colours.empty() ? 0 : 0xF0 | TableBits(colours)));
        bytes_.push_back(0);  // background
        bytes_.push_back(0);  // square pixels
        table(colours);
    }

    /// A graphic control extension whose transparent index is `index`.
    GifBuilder& transparent(std::uint8_t index) {
        append(std::array<std::uint8_t, 8>{0x21, 0xF9, 4, 0x01, 0, 0, index, 0});
        return *this;
    }

    /// A comment extension of `blocks` sub-blocks of `blockSize` bytes each.
    GifBuilder& comment(long blocks, std::uint8_t blockSize = 1) {
        bytes_.insert(bytes_.end(), {0x21, 0xFE});
        for (long i = 0; i < blocks; ++i) {
            bytes_.push_back(blockSize);
            bytes_.insert(bytes_.end(), blockSize, 'x');
        }
        bytes_.push_back(0);
        return *this;
    }

    /// An image of `width` × `height` at (`left`, `top`) with `colours` as its local table
    /// (none when empty), LZW minimum code size `codeSize`, and `data` cut into sub-blocks of
    /// `blockSize` bytes, then the empty sub-block.
    GifBuilder& image(int width, int height, int codeSize, std::span<const std::uint8_t> data,
                      std::span<const Colour> colours = {}, bool interlaced = false, int left = 0,
                      int top = 0, std::uint8_t blockSize = 255) {
        bytes_.push_back(0x2C);
        word(left);
        word(top);
        word(width);
        word(height);
        bytes_.push_back(static_cast<std::uint8_t>(
            (colours.empty() ? 0 : 0x80 | TableBits(colours)) | (interlaced ? 0x40 : 0)));
        table(colours);
        bytes_.push_back(static_cast<std::uint8_t>(codeSize));
        for (std::size_t at = 0; at < data.size(); at += blockSize) {
            const std::size_t n = std::min<std::size_t>(blockSize, data.size() - at);
            bytes_.push_back(static_cast<std::uint8_t>(n));
            append(data.subspan(at, n));
        }
        bytes_.push_back(0);
        return *this;
    }

    /// The trailer.
    GifBuilder& trailer() {
        bytes_.push_back(0x3B);
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    QByteArray qbytes() const {
        return QByteArray(reinterpret_cast<const char*>(bytes_.data()),
                          static_cast<qsizetype>(bytes_.size()));
    }

  private:
    /// The packed field's size bits of a table: it holds 2^(bits + 1) entries.
    static int TableBits(std::span<const Colour> colours) {
        int bits = 0;
        while ((2u << bits) < colours.size()) ++bits;
        return bits;
    }
    void table(std::span<const Colour> colours) {
        for (const Colour& c : colours) append(c);
    }
    void word(int v) {
        bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void append(std::span<const std::uint8_t> more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace rollwick::testing
