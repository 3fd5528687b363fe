// SPDX-License-Identifier: MIT
#include "gif_structure.h"

#include <algorithm>
#include <optional>

namespace rollwick {
namespace {

using Verdict = GifStructure::Verdict;

/// Reads a GIF from the front, remembering when it ran out of bytes.
class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::optional<std::uint8_t> byte() {
        if (rest_.empty()) return std::nullopt;
        const std::uint8_t b = rest_.front();
        rest_ = rest_.subspan(1);
        return b;
    }
    // Low byte first: the bytes 0x40 0x01 give 0x40 | 0x01 << 8 = 320. With a single byte left,
    // that byte is consumed and the result is still empty.
    std::optional<int> word() {
        const auto lo = byte();
        const auto hi = byte();
        if (!lo || !hi) return std::nullopt;
        return *lo | *hi << 8;
    }
    // A skip past the end empties the rest, so later reads fail as well and the walk cannot resume
    // inside a block whose end is missing.
    bool skip(std::size_t n) {
        if (rest_.size() < n) {
            rest_ = {};
            return false;
        }
        rest_ = rest_.subspan(n);
        return true;
    }
    /// Skips a chain of data sub-blocks up to and including its empty terminator.
    bool skipSubBlocks() {
        // Each pass consumes at least the length byte, so the loop ends on finite input. The bytes
        // 02 AA BB 00 are one block of two bytes and the terminator.
        for (;;) {
            const auto n = byte();
            if (!n) return false;
            if (*n == 0) return true;
            if (!skip(*n)) return false;
        }
    }

  private:
    std::span<const std::uint8_t> rest_;
};

/// The size of a colour table announced by a packed field, in bytes (0 when there is none).
std::size_t ColourTableBytes(std::uint8_t packed) {
    // The low three bits n mean 2 << n entries of 3 bytes each: 0xF7 has the top bit set and n =
    // 7, so 3 * 256 = 768 bytes, while n = 0 gives 6.
    return (packed & 0x80) ? 3u * (2u << (packed & 0x07)) : 0u;
}

constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;

}  // namespace

GifStructure CheckGifStructure(std::span<const std::uint8_t> bytes, int maxSide) {
    constexpr std::uint8_t kSignature87[] = {'G', 'I', 'F', '8', '7', 'a'};
    constexpr std::uint8_t kSignature89[] = {'G', 'I', 'F', '8', '9', 'a'};
    if (bytes.size() < 6 || (!std::equal(bytes.begin(), bytes.begin() + 6, kSignature87) &&
                             !std::equal(bytes.begin(), bytes.begin() + 6, kSignature89))) {
        return {Verdict::NoSignature};
    }
    Cursor in(bytes.subspan(6));
    const auto width = in.word();
    const auto height = in.word();
    const auto packed = in.byte();
    if (!width || !height || !packed || !in.skip(2)) return {Verdict::CutShort};
    GifStructure result{Verdict::Complete, *width, *height};
    // A side equal to maxSide passes. The test comes before the colour table is skipped, so a file
    // that is both too large and cut short there reports TooLarge.
    if (*width > maxSide || *height > maxSide) {
        result.verdict = Verdict::TooLarge;
        return result;
    }
    if (!in.skip(ColourTableBytes(*packed))) return {Verdict::CutShort, *width, *height};

    bool sawImage = false;
    for (;;) {
        const auto introducer = in.byte();
        if (!introducer) return {Verdict::CutShort, *width, *height};
        if (*introducer == kTrailer) {
            if (!sawImage) result.verdict = Verdict::Damaged;
            // The walk stops here, so bytes after the trailer do not affect the verdict.
            return result;
        }
        if (*introducer == kExtension) {
            if (!in.byte() || !in.skipSubBlocks()) return {Verdict::CutShort, *width, *height};
        } else if (*introducer == kImage) {
            const bool placed = in.skip(4);  // the image's place on the screen
            const auto w = in.word();
            const auto h = in.word();
            const auto imagePacked = in.byte();
            if (!placed || !w || !h || !imagePacked) return {Verdict::CutShort, *width, *height};
            // The size returned is the image's own, since that is what broke the bound; the other
            // verdicts carry the screen's.
            if (*w > maxSide || *h > maxSide) return {Verdict::TooLarge, *w, *h};
            // The table, the LZW code size, then the pixel data.
            if (!in.skip(ColourTableBytes(*imagePacked)) || !in.byte() || !in.skipSubBlocks()) {
                return {Verdict::CutShort, *width, *height};
            }
            // Set only after the pixel data has been walked to its terminator, so a partly present
            // image does not count.
            sawImage = true;
        } else {
            return {Verdict::Damaged, *width, *height};
        }
    }
}

}  // namespace rollwick
