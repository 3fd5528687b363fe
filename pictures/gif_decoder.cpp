// SPDX-License-Identifier: MIT
#include "pictures/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace rollwick {
namespace {

using Kind = GifFault::Kind;
using Decoded = std::variant<QImage, GifFault>;

/// The bytes giflib reads, and how far it has read them.
struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

/// giflib's read callback: hands out the next bytes, fewer than asked at the end. giflib asks
/// for each block's length byte alone, so one byte takes a short way.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto& in = *static_cast<MemoryInput*>(gif->UserData);
    if (wanted == 1 && in.position < in.bytes.size()) {
        *out = in.bytes[in.position++];
        return 1;
    }
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(wanted, 0)), in.bytes.size() - in.position);
    std::memcpy(out, in.bytes.data() + in.position, n);
    in.position += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

bool HasGifSignature(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature87[] = {'G', 'I', 'F', '8', '7', 'a'};
    constexpr std::uint8_t kSignature89[] = {'G', 'I', 'F', '8', '9', 'a'};
    return bytes.size() >= 6 && (std::equal(bytes.begin(), bytes.begin() + 6, kSignature87) ||
                                 std::equal(bytes.begin(), bytes.begin() + 6, kSignature89));
}

/// The size of a colour table announced by a packed field, in bytes (0 when there is none).
std::size_t ColourTableBytes(std::uint8_t packed) {
    return (packed & 0x80) ? 3u * (2u << (packed & 0x07)) : 0u;
}

/// The LZW minimum code size of the image whose descriptor follows its introducer at `at`,
/// or nothing when the bytes end first. giflib refuses a size above 8 only as a failed read
/// and takes 0 and 1 as they come, so the byte is looked at here before giflib reads it.
std::optional<int> LzwCodeSizeAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    constexpr std::size_t kPlaceAndSize = 8;  // left, top, width, height: a word each
    const std::size_t packedAt = at + kPlaceAndSize;
    if (packedAt >= bytes.size()) return std::nullopt;
    const std::size_t codeSizeAt = packedAt + 1 + ColourTableBytes(bytes[packedAt]);
    if (codeSizeAt >= bytes.size()) return std::nullopt;
    return bytes[codeSizeAt];
}

/// The rows of an image of `height` rows in the order its data gives them: top to bottom,
/// or interlaced: every eighth row from row 0, every eighth from 4, every fourth from 2,
/// then every second from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
    struct Pass {
        int first;
        int step;
    };
    constexpr Pass kStraight[] = {{0, 1}};
    constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    for (const Pass& pass :
         interlaced ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(kStraight)) {
        for (int y = pass.first; y < height; y += pass.step) rows.push_back(y);
    }
    return rows;
}

/// One pass through the records of a GIF, decoding the first image.
class Decoder {
  public:
    Decoder(std::span<const std::uint8_t> bytes, int maxSide) : input_{bytes}, maxSide_(maxSide) {}

    Decoded run() {
        if (!HasGifSignature(input_.bytes)) {
            return GifFault{Kind::NotGif,
                            input_.bytes.empty()
                                ? QStringLiteral("the file is empty, not a GIF picture")
                                : QStringLiteral("it is not a GIF picture (it does "
                                                 "not begin with GIF87a or GIF89a)")};
        }
        int error = D_GIF_SUCCEEDED;
        gif_.reset(DGifOpen(&input_, ReadFromMemory, &error));
        if (!gif_) return damaged(error);
        if (const auto fault =
                checkSides(QStringLiteral("it declares"), gif_->SWidth, gif_->SHeight)) {
            return *fault;
        }

        std::optional<QImage> picture;
        int transparentIndex = NO_TRANSPARENT_COLOR;
        int images = 0;
        for (;;) {
            GifRecordType record = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif_.get(), &record) == GIF_ERROR) return damaged(gif_->Error);
            switch (record) {
                case EXTENSION_RECORD_TYPE:
                    // Only a graphic control extension before the first image concerns it.
                    if (!readExtension(picture ? nullptr : &transparentIndex)) {
                        return damaged(gif_->Error);
                    }
                    break;
                case IMAGE_DESC_RECORD_TYPE: {
                    if (++images > kMaxGifImages) {
                        return GifFault{Kind::TooLarge,
                                        QStringLiteral("it holds more than %1 images, more than "
                                                       "a die picture can need")
                                            .arg(kMaxGifImages)};
                    }
                    if (picture) {
                        if (const auto fault = readImageHeader()) return *fault;
                        if (!skipImageData()) return damaged(gif_->Error);
                        break;
                    }
                    Decoded first = decodeFirstImage(transparentIndex);
                    if (auto* fault = std::get_if<GifFault>(&first)) return std::move(*fault);
                    picture = std::get<QImage>(std::move(first));
                    break;
                }
                case TERMINATE_RECORD_TYPE:
                    if (!picture) {
                        return GifFault{Kind::Empty,
                                        QStringLiteral("the GIF picture holds no image")};
                    }
                    return *std::move(picture);
                default:  // giflib reports any other introducer as an error
                    return damaged(D_GIF_ERR_WRONG_RECORD);
            }
        }
    }

  private:
    /// A fault of giflib's, by its error code.
    static GifFault damaged(int error) {
        const QString said = QString::fromUtf8(GifErrorString(error));
        if (error == D_GIF_ERR_READ_FAILED) {
            return {Kind::Damaged, QStringLiteral("the GIF picture is cut short (%1)").arg(said)};
        }
        return {Kind::Damaged, QStringLiteral("the GIF picture is damaged (%1)").arg(said)};
    }

    std::optional<GifFault> checkSides(const QString& what, int width, int height) const {
        if (width <= maxSide_ && height <= maxSide_) return std::nullopt;
        return GifFault{Kind::TooLarge,
                        QStringLiteral("%1 %2 × %3 pixels, more than the %4 × %4 a die "
                                       "picture may have")
                            .arg(what)
                            .arg(width)
                            .arg(height)
                            .arg(maxSide_)};
    }

    /// Reads an extension to its end; a graphic control extension sets `transparentIndex`
    /// when that is given.
    bool readExtension(int* transparentIndex) {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif_.get(), &code, &block) == GIF_ERROR) return false;
        GraphicsControlBlock control{};
        if (transparentIndex && code == GRAPHICS_EXT_FUNC_CODE && block &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            *transparentIndex = control.TransparentColor;
        }
        while (block) {
            if (DGifGetExtensionNext(gif_.get(), &block) == GIF_ERROR) return false;
        }
        return true;
    }

    /// Reads the image descriptor whose introducer was just read, and its colour table, up
    /// to its pixel data.
    std::optional<GifFault> readImageHeader() {
        const auto codeSize = LzwCodeSizeAt(input_.bytes, input_.position);
        if (codeSize && (*codeSize < 2 || *codeSize > 8)) {
            return GifFault{
                Kind::Damaged,
                QStringLiteral("the GIF picture is damaged (an image announces LZW codes from "
                               "%1 bits, where 2 to 8 are allowed)")
                    .arg(*codeSize)};
        }
        if (DGifGetImageHeader(gif_.get()) == GIF_ERROR) return damaged(gif_->Error);
        codeSize_ = codeSize.value_or(0);
        return checkSides(QStringLiteral("an image in it declares"), gif_->Image.Width,
                          gif_->Image.Height);
    }

    /// Walks the pixel data of an image that is not shown, block by block.
    bool skipImageData() {
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(gif_.get(), &codeSize, &block) == GIF_ERROR) return false;
        while (block) {
            if (DGifGetCodeNext(gif_.get(), &block) == GIF_ERROR) return false;
        }
        return true;
    }

    /// Refuses pixel data that clears the string table more often than kMaxGifClears before it
    /// can have made every pixel of the image: each code other than a clear code makes at
    /// least one pixel. Reading the codes alone costs little; a fault of any other kind is
    /// left for the decoding to find.
    std::optional<GifFault> countClears() {
        const long pixels = long{gif_->Image.Width} * gif_->Image.Height;
        const int clearCode = 1 << codeSize_;
        int clears = 0;
        for (long pixelCodes = 0; pixelCodes < pixels;) {
            int code = 0;
            // The end code reads as -1.
            if (DGifGetLZCodes(gif_.get(), &code) == GIF_ERROR || code < 0) break;
            if (code != clearCode) {
                ++pixelCodes;
            } else if (++clears > kMaxGifClears) {
                return GifFault{Kind::TooLarge,
                                QStringLiteral("its pixel data clears the LZW table more than "
                                               "%1 times, more than a die picture can need")
                                    .arg(kMaxGifClears)};
            }
        }
        return std::nullopt;
    }

    /// Reads and decodes the first image onto a see-through screen.
    Decoded decodeFirstImage(int transparentIndex) {
        const std::size_t descriptorAt = input_.position;
        if (const auto fault = readImageHeader()) return *fault;
        const GifImageDesc& image = gif_->Image;
        if (gif_->SWidth == 0 || gif_->SHeight == 0 || image.Width == 0 || image.Height == 0) {
            return GifFault{Kind::Empty,
                            QStringLiteral("the GIF picture has no pixels (a screen of %1 × %2, "
                                           "an image of %3 × %4)")
                                .arg(gif_->SWidth)
                                .arg(gif_->SHeight)
                                .arg(image.Width)
                                .arg(image.Height)};
        }
        if (const auto fault = countClears()) return *fault;
        // giflib reads its input only as far as it needs, so going back to the descriptor
        // makes it read the image again from there, with its decoder set up afresh.
        input_.position = descriptorAt;
        if (const auto fault = readImageHeader()) return *fault;

        const ColorMapObject* table = image.ColorMap ? image.ColorMap : gif_->SColorMap;
        if (!table) {
            return GifFault{Kind::Damaged,
                            QStringLiteral("the GIF picture is damaged (its image has no colour "
                                           "table)")};
        }
        // Opaque colours are their own premultiplied values; a see-through pixel is 0.
        std::array<std::optional<QRgb>, 256> colours{};
        for (int i = 0; i < std::min(table->ColorCount, 256); ++i) {
            const GifColorType& c = table->Colors[i];
            colours[static_cast<std::size_t>(i)] = qRgb(c.Red, c.Green, c.Blue);
        }
        if (transparentIndex >= 0 && transparentIndex < 256) {
            colours[static_cast<std::size_t>(transparentIndex)] = QRgb{0};
        }

        QImage canvas(gif_->SWidth, gif_->SHeight, QImage::Format_ARGB32_Premultiplied);
        if (canvas.isNull()) {
            return GifFault{Kind::Damaged, QStringLiteral("there is no memory for its pixels")};
        }
        canvas.fill(Qt::transparent);
        std::vector<GifPixelType> line(static_cast<std::size_t>(image.Width));
        for (const int y : RowOrder(image.Height, image.Interlace)) {
            if (DGifGetLine(gif_.get(), line.data(), image.Width) == GIF_ERROR) {
                return tooFewPixels(gif_->Error);
            }
            const int canvasY = image.Top + y;
            QRgb* row = canvasY < canvas.height()
                            ? reinterpret_cast<QRgb*>(canvas.scanLine(canvasY))
                            : nullptr;
            for (int x = 0; x < image.Width; ++x) {
                const GifPixelType index = line[static_cast<std::size_t>(x)];
                const std::optional<QRgb>& colour = colours[index];
                if (!colour) {
                    return GifFault{
                        Kind::Damaged,
                        QStringLiteral("the GIF picture is damaged (a pixel has colour %1 of "
                                       "a table of %2)")
                            .arg(index)
                            .arg(table->ColorCount)};
                }
                const int canvasX = image.Left + x;
                if (row && canvasX < canvas.width()) row[canvasX] = *colour;
            }
        }
        return canvas;
    }

    /// A fault met while the pixels of the first image are decoded.
    GifFault tooFewPixels(int error) const {
        if (error == D_GIF_ERR_READ_FAILED) return damaged(error);
        return {Kind::Damaged,
                QStringLiteral("the GIF picture is damaged: its pixel data does not give the "
                               "%1 × %2 pixels of its image (%3)")
                    .arg(gif_->Image.Width)
                    .arg(gif_->Image.Height)
                    .arg(QString::fromUtf8(GifErrorString(error)))};
    }

    MemoryInput input_;
    int maxSide_;
    GifHandle gif_;
    int codeSize_ = 0;  ///< the LZW minimum code size of the image last read
};

}  // namespace

std::variant<QImage, GifFault> DecodeGif(std::span<const std::uint8_t> bytes, int maxSide) {
    return Decoder(bytes, maxSide).run();
}

}  // namespace rollwick
