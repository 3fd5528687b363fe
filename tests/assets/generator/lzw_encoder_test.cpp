// SPDX-License-Identifier: MIT
#include "lzw_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rollwick::dice {
namespace {

/// A strict reader of a GIF LZW code stream, by the rules of the format: it refuses a stream
/// that does not open with a clear code, uses a code that stands for no string yet, runs out
/// before the end code, or goes on past it. Returns the indices, or nothing when refused.
std::optional<std::vector<std::uint8_t>> StrictDecode(const std::vector<std::uint8_t>& stream,
                                                      int minCodeSize) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::size_t bitPos = 0;
    const auto read = [&](int width) -> std::optional<int> {
        if (bitPos + static_cast<std::size_t>(width) > stream.size() * 8) return std::nullopt;
        int code = 0;
        for (int i = 0; i < width; ++i, ++bitPos) {
            code |= ((stream[bitPos / 8] >> (bitPos % 8)) & 1) << i;
        }
        return code;
    };

    std::vector<std::vector<std::uint8_t>> table;
    int width = minCodeSize + 1;
    std::optional<std::vector<std::uint8_t>> previous;
    std::vector<std::uint8_t> out;
    if (read(width) != clear) return std::nullopt;
    const auto reset = [&] {
        table.assign(static_cast<std::size_t>(clear + 2), {});
        for (int i = 0; i < clear; ++i)
            table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
        width = minCodeSize + 1;
        previous.reset();
    };
    reset();
    for (;;) {
        const auto code = read(width);
        if (!code) return std::nullopt;  // ran out before the end code
        if (*code == end) break;
        if (*code == clear) {
            reset();
            continue;
        }
        const auto next = static_cast<int>(table.size());
        std::vector<std::uint8_t> string;
        if (*code < next && (*code < clear || *code > end)) {
            string = table[static_cast<std::size_t>(*code)];
        } else if (*code == next && previous) {
            string = *previous;
            string.push_back(previous->front());
        } else {
            return std::nullopt;  // a code for no string
        }
        if (previous && next < 4096) {
            std::vector<std::uint8_t> made = *previous;
            made.push_back(string.front());
            table.push_back(made);
            if (static_cast<int>(table.size()) == (1 << width) && width < 12) ++width;
        }
        out.insert(out.end(), string.begin(), string.end());
        previous = string;
    }
    // Only the padding of the last byte may follow, and it must be zero.
    if (stream.size() * 8 - bitPos >= 8) return std::nullopt;
    for (; bitPos < stream.size() * 8; ++bitPos) {
        if ((stream[bitPos / 8] >> (bitPos % 8)) & 1) return std::nullopt;
    }
    return out;
}

struct StreamCase {
    std::string name;
    int minCodeSize;
    std::vector<std::uint8_t> indices;
};

class LzwStream : public testing::TestWithParam<StreamCase> {};

TEST_P(LzwStream, ReadsBackStrictly) {
    const StreamCase& c = GetParam();
    const auto decoded = StrictDecode(LzwEncode(c.indices, c.minCodeSize), c.minCodeSize);
    ASSERT_TRUE(decoded.has_value()) << "the stream breaks the format's rules";
    EXPECT_EQ(*decoded, c.indices);
}

std::vector<std::uint8_t> Noise(std::size_t n) {
    std::mt19937 random(3);
    std::vector<std::uint8_t> v(n);
    for (auto& x : v) x = static_cast<std::uint8_t>(random());
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LzwStream,
    testing::Values(StreamCase{"OneIndex", 8, {42}},
                    // No pair repeats, so each index is a code of its own: the last one makes the
                    // 16th string, which widens the end code to 5 bits. Written 4 bits wide, the
                    // stream would end on a byte boundary one bit short.
                    StreamCase{"EndCodeAfterTheWidthGrows", 2, {0, 0, 1, 1, 2, 2, 3, 3, 0, 2, 1}},
                    StreamCase{"LongRunOfOneIndex", 8, std::vector<std::uint8_t>(50000, 9)},
                    StreamCase{"NoiseFillsTheTableManyTimes", 8, Noise(40000)}),
    [](const testing::TestParamInfo<StreamCase>& row) { return row.param.name; });

}  // namespace
}  // namespace rollwick::dice
