// SPDX-License-Identifier: MIT
#include "lzw_encoder.h"

#include <algorithm>
#include <cassert>

namespace rollwick::dice {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
constexpr int kAlphabet = 256;

/// Appends codes of a given width to a byte vector, least significant bit first.
class BitPacker {
  public:
    void put(int code, int bits) {
        pending_ |= static_cast<std::uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_ & 0xFFu));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    std::vector<std::uint8_t> finish() && {
        if (pendingBits_ > 0) bytes_.push_back(static_cast<std::uint8_t>(pending_));
        return std::move(bytes_);
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

}  // namespace

std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> indices, int minCodeSize) {
    assert(minCodeSize >= 2 && minCodeSize <= 8 && !indices.empty());
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;

    // extension[prefix * 256 + byte] is the code of the string prefix+byte, or -1 while that
    // string has no code yet.
    std::vector<std::int16_t> extension(static_cast<std::size_t>(kTableSize) * kAlphabet, -1);
    int codeBits = minCodeSize + 1;
    int nextCode = clearCode + 2;
    BitPacker out;
    out.put(clearCode, codeBits);

    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int byte = indices[i];
        auto& slot = extension[static_cast<std::size_t>(prefix) * kAlphabet + byte];
        if (slot >= 0) {
            prefix = slot;
            continue;
        }
        out.put(prefix, codeBits);
        if (nextCode < kTableSize) {
            slot = static_cast<std::int16_t>(nextCode++);
            // The decoder learns each code one step later than we do, so it widens its codes
            // only once the code just made no longer fits; we must widen at the same point.
            if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
        } else {
            // The table is full: start afresh rather than go on with stale strings.
            out.put(clearCode, codeBits);
            std::fill(extension.begin(), extension.end(), std::int16_t{-1});
            codeBits = minCodeSize + 1;
            nextCode = clearCode + 2;
        }
        prefix = byte;
    }
    out.put(prefix, codeBits);
    // Reading that last code, the decoder makes one more string, which may widen the codes
    // before it reads the end code.
    if (nextCode == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
    out.put(endCode, codeBits);
    return std::move(out).finish();
}

}  // namespace rollwick::dice
