// SPDX-License-Identifier: MIT
#include "gif_writer.h"

#include <gif_lib.h>

#include <cassert>
#include <memory>
#include <stdexcept>
#include <string>

namespace rollwick::dice {
namespace {

constexpr int kIndexBits = 8;  // a full 256-entry palette

/// giflib's write callback: appends to the vector the file was opened on.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + count);
    return count;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

[[noreturn]] void Fail(const char* step, int error) {
    throw std::runtime_error(std::string("giflib could not ") + step + ": " +
                             GifErrorString(error));
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const IndexedPicture& picture) {
    assert(picture.width >= 1 && picture.width <= 0xFFFF);
    assert(picture.height >= 1 && picture.height <= 0xFFFF);
    assert(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);

    std::vector<std::uint8_t> out;
    int error = E_GIF_SUCCEEDED;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, AppendBytes, &error));
    if (!gif) Fail("start a file", error);
    const auto check = [&gif](int status, const char* step) {
        if (status != GIF_OK) Fail(step, gif->Error);
    };

    // The graphic control extension makes the file GIF89a, which giflib's sequential writer
    // must be told before the screen descriptor goes out.
    EGifSetGifVersion(gif.get(), true);

    // Logical screen: the palette as the global colour table, 8 bits of colour resolution;
    // the background is the transparent index, so viewers that fill it show nothing either.
    GifColorType colours[1 << kIndexBits];
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        colours[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};
    }
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
        GifMakeMapObject(1 << kIndexBits, colours), GifFreeMapObject);
    if (!palette) Fail("make the colour table", E_GIF_ERR_NOT_ENOUGH_MEM);
    check(EGifPutScreenDesc(gif.get(), picture.width, picture.height, kIndexBits,
                            picture.transparentIndex, palette.get()),
          "write the screen descriptor");

    // Graphic control extension: no disposal, no delay, the transparent index.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = picture.transparentIndex;
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength),
                           extension),
          "write the graphic control extension");

    // The image: the whole screen, no local colour table, not interlaced; giflib compresses
    // the rows with LZW codes from 8 bits, the size of the palette.
    check(EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr),
          "write the image descriptor");
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        const auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        row.assign(first, first + picture.width);
        check(EGifPutLine(gif.get(), row.data(), picture.width), "write a row of pixels");
    }
    // Closing writes the trailer.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) Fail("finish the file", error);
    return out;
}

}  // namespace rollwick::dice
