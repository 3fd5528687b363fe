// SPDX-License-Identifier: MIT
// Rollwick: the variable-length LZW code stream that carries a GIF picture's pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rollwick::dice {

/// Compresses `indices` (each below 2^minCodeSize) into a GIF LZW code stream: a clear code,
/// the codes, and the end-of-information code, packed least significant bit first. The result
/// is the raw stream, not yet cut into sub-blocks. Preconditions: 2 <= minCodeSize <= 8 and
/// `indices` is not empty.
std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> indices, int minCodeSize);

}  // namespace rollwick::dice
