// SPDX-License-Identifier: MIT
// Counts the pixels of one colour inside a rectangle of an X window dump (the XWD files that
// xwd writes), so a test can tell what the real window showed.
//
//   xwd_colour_count FILE LEFT TOP WIDTH HEIGHT RED GREEN BLUE
//
// Prints the count. Exits 2 when the file cannot be read or holds a layout it does not know.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fixed part of an XWD header: 25 big-endian 32-bit fields, in this order.
enum Field {
    kHeaderSize,
    kFileVersion,
    kPixmapFormat,
    kPixmapDepth,
    kWidth,
    kHeight,
    kXOffset,
    kByteOrder,
    kBitmapUnit,
    kBitmapBitOrder,
    kBitmapPad,
    kBitsPerPixel,
    kBytesPerLine,
    kVisualClass,
    kRedMask,
    kGreenMask,
    kBlueMask,
    kBitsPerRgb,
    kColormapEntries,
    kNColors,
    kFieldCount = 25
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColourEntrySize = 12;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "xwd_colour_count: %s\n", why.c_str());
    std::exit(2);
}

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The 8-bit channel value that `mask` selects from `pixel`.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const std::uint32_t top = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255u / top);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) fail("usage: FILE LEFT TOP WIDTH HEIGHT RED GREEN BLUE");
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
    if (data.size() < kFieldCount * 4) fail("not an XWD file");
    std::uint32_t header[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i)
        header[i] = BigEndian(&data[4 * static_cast<std::size_t>(i)]);
    if (header[kFileVersion] != 7 || header[kPixmapFormat] != kZPixmap)
        fail("not a ZPixmap XWD file");
    const std::uint32_t bytesPerPixel = header[kBitsPerPixel] / 8;
    if (header[kBitsPerPixel] % 8 != 0 || bytesPerPixel < 3 || bytesPerPixel > 4) {
        fail("only 24 and 32 bits a pixel are read");
    }

    const std::size_t pixels = header[kHeaderSize] + header[kNColors] * kColourEntrySize;
    const std::size_t width = header[kWidth], height = header[kHeight];
    const std::size_t stride = header[kBytesPerLine];
    if (data.size() < pixels + stride * height) fail("the file ends early");

    const long left = std::atol(argv[2]), top = std::atol(argv[3]);
    const long right = left + std::atol(argv[4]), bottom = top + std::atol(argv[5]);
    const int red = std::atoi(argv[6]), green = std::atoi(argv[7]), blue = std::atoi(argv[8]);
    const bool mostSignificantFirst = header[kByteOrder] != 0;

    long count = 0;
    for (long y = top < 0 ? 0 : top; y < bottom && y < static_cast<long>(height); ++y) {
        for (long x = left < 0 ? 0 : left; x < right && x < static_cast<long>(width); ++x) {
            const unsigned char* p = &data[pixels + static_cast<std::size_t>(y) * stride +
                                           static_cast<std::size_t>(x) * bytesPerPixel];
            std::uint32_t pixel = 0;
            for (std::uint32_t b = 0; b < bytesPerPixel; ++b) {
                const std::uint32_t byte = p[mostSignificantFirst ? b : bytesPerPixel - 1 - b];
                pixel = pixel << 8 | byte;
            }
            if (Channel(pixel, header[kRedMask]) == red &&
                Channel(pixel, header[kGreenMask]) == green &&
                Channel(pixel, header[kBlueMask]) == blue) {
                ++count;
            }
        }
    }
    std::printf("%ld\n", count);
    return 0;
}
