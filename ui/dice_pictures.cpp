// SPDX-License-Identifier: MIT
#include "ui/dice_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cassert>
#include <span>
#include <utility>

#include "ui/gif_structure.h"

namespace rollwick {
namespace {

constexpr qint64 kMaxFileBytes = qint64{DicePictures::kMaxMegabytes} * 1024 * 1024;

using Loaded = std::variant<QImage, PictureError>;

/// Reads and decodes the picture `name` in `folder`, or says why it cannot.
Loaded LoadPicture(const QDir& folder, const QString& name) {
    const auto fail = [&](PictureProblem problem, QString explanation) -> Loaded {
        return PictureError{problem, name, folder.absolutePath(), std::move(explanation)};
    };
    const auto tooLarge = [&](qint64 size) {
        return fail(
            PictureProblem::TooLarge,
            QStringLiteral("the file holds %1 bytes, more than a die picture can need").arg(size));
    };

    const QString path = folder.filePath(name);
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink()) {
            return fail(PictureProblem::Missing,
                        QStringLiteral("it is a symbolic link to \"%1\", which does not exist")
                            .arg(info.symLinkTarget()));
        }
        return fail(PictureProblem::Missing, QStringLiteral("the file does not exist"));
    }
    if (info.isDir()) {
        return fail(PictureProblem::Directory,
                    QStringLiteral("it is a folder, not a picture file"));
    }
    // Opening a pipe would wait for a writer, and a device may never end.
    if (!info.isFile()) {
        return fail(PictureProblem::Unreadable, QStringLiteral("it is not a regular file"));
    }
    if (info.size() > kMaxFileBytes) return tooLarge(info.size());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(PictureProblem::Unreadable,
                    QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    }
    // One byte beyond the bound tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return fail(PictureProblem::Unreadable,
                    QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    if (bytes.size() > kMaxFileBytes) return tooLarge(bytes.size());

    const auto structure =
        CheckGifStructure(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())),
                          DicePictures::kMaxSide);
    switch (structure.verdict) {
        case GifStructure::Verdict::NoSignature:
            return fail(PictureProblem::NotGif,
                        bytes.isEmpty() ? QStringLiteral("the file is empty, not a GIF picture")
                                        : QStringLiteral("it is not a GIF picture (it does not "
                                                         "begin with GIF87a or GIF89a)"));
        case GifStructure::Verdict::TooLarge:
            return fail(PictureProblem::TooLarge,
                        QStringLiteral("it declares %1 × %2 pixels, more than the %3 × %3 a die "
                                       "picture may have")
                            .arg(structure.width)
                            .arg(structure.height)
                            .arg(DicePictures::kMaxSide));
        case GifStructure::Verdict::CutShort:
            return fail(PictureProblem::Undecodable,
                        QStringLiteral("the GIF picture is cut short"));
        case GifStructure::Verdict::Damaged:
            return fail(PictureProblem::Undecodable, QStringLiteral("the GIF picture is damaged"));
        case GifStructure::Verdict::Complete:
            break;
    }

    // The GIF decoder alone: no other decoder gets to guess at the content.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(DicePictures::kMaxMegabytes);
    const QImage image = reader.read();
    if (image.isNull()) {
        return fail(
            PictureProblem::Undecodable,
            QStringLiteral("the GIF picture cannot be decoded (%1)").arg(reader.errorString()));
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QString PictureError::message() const {
    return QStringLiteral(
               "Cannot load the dice picture \"%1\" from the folder \"%2\": %3.\n"
               "Rollwick needs its twelve dice pictures in the folder it is started from.")
        .arg(fileName, folder, explanation);
}

std::variant<DicePictures, PictureError> DicePictures::load(const QDir& folder) {
    DicePictures pictures;
    const std::pair<QString, std::array<QImage, 6>*> sets[] = {
        {QStringLiteral("Dice_"), &pictures.big_},
        {QStringLiteral("SmallDice_"), &pictures.small_},
    };
    for (const auto& [prefix, images] : sets) {
        for (int value = 1; value <= 6; ++value) {
            Loaded loaded =
                LoadPicture(folder, prefix + QString::number(value) + QStringLiteral(".gif"));
            if (auto* error = std::get_if<PictureError>(&loaded)) return std::move(*error);
            (*images)[static_cast<std::size_t>(value - 1)] = std::get<QImage>(std::move(loaded));
        }
    }
    return pictures;
}

const QImage& DicePictures::bigPicture(int value) const {
    assert(value >= 1 && value <= 6);
    return big_[static_cast<std::size_t>(value - 1)];
}

const QImage& DicePictures::smallPicture(int value) const {
    assert(value >= 1 && value <= 6);
    return small_[static_cast<std::size_t>(value - 1)];
}

}  // namespace rollwick
