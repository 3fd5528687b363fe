// SPDX-License-Identifier: MIT
// The start-up load of the twelve pictures when one of them is the most costly file we can
// make below the file-size cap. The window must not wait on it: the load must stay under
// 100 ms. The first two files make giflib walk as many blocks as the cap lets it, of
// extensions or of images; the last makes it read as many codes as it can, twice.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "pictures/dice_pictures.h"
#include "pictures/gif_decoder.h"
#include "support/gif_builder.h"

namespace {

using rollwick::DicePictures;
using rollwick::testing::Colour;
using rollwick::testing::GifBuilder;
using rollwick::testing::LiteralCodes;

constexpr long kCapBytes = long{DicePictures::kMaxMegabytes} * 1024 * 1024;
constexpr int kSide = DicePictures::kMaxSide;

std::vector<Colour> Palette() {
    std::vector<Colour> colours(256);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = {static_cast<std::uint8_t>(i), 90, static_cast<std::uint8_t>(255 - i)};
    }
    return colours;
}

/// A comment of one-byte sub-blocks filling the cap, then a small image.
QByteArray CommentOfOneByteBlocks() {
    const std::vector<std::uint8_t> pixels(80 * 80, 1);
    return GifBuilder(80, 80, Palette())
        .comment(kCapBytes / 2 - 8000)
        .image(80, 80, 8, LiteralCodes(pixels, 8))
        .trailer()
        .qbytes();
}

/// As many images as are let through, each of one pixel with a table of its own, then a
/// comment up to the cap.
QByteArray ManySmallImages() {
    const std::vector<std::uint8_t> pixel{1};
    const std::vector<std::uint8_t> data = LiteralCodes(pixel, 8);
    const std::vector<Colour> palette = Palette();
    GifBuilder gif(1, 1, palette);
    long size = 13 + 768;
    for (int i = 0; i < rollwick::kMaxGifImages; ++i) {
        gif.image(1, 1, 8, data, palette);
        size += 10 + 768 + 1 + 1 + long(data.size()) + 1;
    }
    return gif.comment((kCapBytes - size) / 2 - 64).trailer().qbytes();
}

/// The largest image, whose data opens with as many clear codes as are let through, fills
/// the string table so that its codes are 12 bits wide, and then gives each pixel as a literal
/// of its own; its data, in one-byte sub-blocks, goes on with more literals up to the cap.
/// giflib reads the codes of the pixels twice: once to count the clear codes, once to decode.
QByteArray LargestImageOfTwelveBitLiterals() {
    constexpr int kClear = 256;
    rollwick::testing::CodePacker codes;
    for (int i = 0; i < rollwick::kMaxGifClears; ++i) codes.put(kClear, 9);
    // After the last clear code, each literal but the first makes a string; the codes widen
    // when the next string would not fit, up to 12 bits, where the full table stays.
    int width = 9;
    int strings = kClear + 2;
    const long allCodes = (kCapBytes / 2 - 64 * 1024) * 8 / 12;
    for (long i = 0; i < allCodes; ++i) {
        codes.put(static_cast<int>(i * 7 % 256), width);
        if (i == 0 || strings == 4096) continue;
        if (++strings == (1 << width) && width < 12) ++width;
    }
    codes.put(kClear + 1, width);
    return GifBuilder(kSide, kSide, Palette())
        .image(kSide, kSide, 8, codes.bytes(), {}, false, 0, 0, 1)
        .trailer()
        .qbytes();
}

struct HostileFile {
    const char* name;
    QByteArray (*make)();
};

constexpr HostileFile kFiles[] = {
    {"CommentOfOneByteBlocks", CommentOfOneByteBlocks},
    {"ManySmallImages", ManySmallImages},
    {"LargestImageOfTwelveBitLiterals", LargestImageOfTwelveBitLiterals},
};

/// Loads the twelve pictures from a folder where the last of them is `kFiles[range(0)]`.
void LoadWithHostilePicture(benchmark::State& state) {
    const HostileFile& file = kFiles[state.range(0)];
    QTemporaryDir folder;
    const QDir committed(QStringLiteral(ROLLWICK_PICTURES_DIR));
    for (const QString& name : committed.entryList({QStringLiteral("*.gif")}, QDir::Files)) {
        QFile::copy(committed.filePath(name), folder.filePath(name));
    }
    const QByteArray bytes = file.make();
    if (bytes.size() > kCapBytes) {
        state.SkipWithError("the file is above the cap");
        return;
    }
    QFile out(folder.filePath(QStringLiteral("SmallDice_6.gif")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    out.close();
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    bool refused = false;
    for (auto _ : state) {
        const auto loaded = DicePictures::load(QDir(folder.path()));
        refused = std::holds_alternative<rollwick::PictureError>(loaded);
        benchmark::DoNotOptimize(&loaded);
    }
    state.SetLabel(std::string(file.name) + (refused ? ", refused" : ", loaded"));
}
BENCHMARK(LoadWithHostilePicture)
    ->DenseRange(0, std::size(kFiles) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
