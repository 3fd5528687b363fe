// SPDX-License-Identifier: MIT
// The start-up load of the twelve pictures when one of them is the most costly file we can
// make below the file-size cap. The window must not wait on it: the load must stay under
// 100 ms. The first two files make giflib walk as many blocks as the cap lets it, of
// extensions or of images; the third makes it read as many codes as it can, twice, and is the
// costliest; the last is the largest picture the cap is made for, decoded whole.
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
using rollwick::testing::TwelveBitLiterals;

constexpr long kCapBytes = DicePictures::kMaxFileBytes;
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
/// comment up to the cap. The tables are of four colours, so that all the images fit below
/// the cap: tables of 256 would let only two thirds of them in, and cost less.
QByteArray ManySmallImages() {
    const std::vector<std::uint8_t> data = LiteralCodes(std::vector<std::uint8_t>{1}, 2);
    const std::vector<Colour> palette(4, Colour{30, 90, 200});
    GifBuilder gif(1, 1, palette);
    for (int i = 0; i < rollwick::kMaxGifImages; ++i) gif.image(1, 1, 2, data, palette);
    const long size = static_cast<long>(gif.bytes().size());
    return gif.comment((kCapBytes - size) / 2 - 64).trailer().qbytes();
}

/// The largest image, whose data opens with as many clear codes as are let through, fills
/// the string table so that its codes are 12 bits wide, and then gives each pixel as a literal
/// of its own; its data, in one-byte sub-blocks, goes on with more literals up to the cap,
/// which are fewer than its pixels. giflib reads every code twice: once to count the clear
/// codes, once to decode.
QByteArray LargestImageOfTwelveBitLiterals() {
    const long literals = (kCapBytes / 2 - 64 * 1024) * 8 / 12;
    return GifBuilder(kSide, kSide, Palette())
        .image(kSide, kSide, 8, TwelveBitLiterals(literals, rollwick::kMaxGifClears), {}, false, 0,
               0, 1)
        .trailer()
        .qbytes();
}

/// The largest picture, its pixels stored as twelve-bit literals in whole sub-blocks, after as
/// many clear codes as are let through; then a comment of one-byte sub-blocks up to the cap.
QByteArray LargestPictureUncompressed() {
    GifBuilder gif(kSide, kSide, Palette());
    gif.image(kSide, kSide, 8, TwelveBitLiterals(long{kSide} * kSide, rollwick::kMaxGifClears));
    const long size = static_cast<long>(gif.bytes().size());
    return gif.comment((kCapBytes - size) / 2 - 64).trailer().qbytes();
}

struct HostileFile {
    const char* name;
    QByteArray (*make)();
};

constexpr HostileFile kFiles[] = {
    {"CommentOfOneByteBlocks", CommentOfOneByteBlocks},
    {"ManySmallImages", ManySmallImages},
    {"LargestImageOfTwelveBitLiterals", LargestImageOfTwelveBitLiterals},
    {"LargestPictureUncompressed", LargestPictureUncompressed},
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
