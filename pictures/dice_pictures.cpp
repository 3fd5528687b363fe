// SPDX-License-Identifier: MIT
#include "pictures/dice_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <cassert>
#include <span>
#include <utility>

#include "pictures/gif_decoder.h"
#include "pictures/picture_names.h"

namespace rollwick {
namespace {

using Loaded = std::variant<QImage, PictureError>;
using Decoded = std::variant<QImage, GifFault>;

// Every fault kind the decoder reports has a counterpart here. Damaged leaves the switch and
// shares the final return, so a value outside the listed kinds would also come out as Damaged.
PictureProblem ProblemOf(GifFault::Kind kind) {
    switch (kind) {
        case GifFault::Kind::NotGif:
            return PictureProblem::NotGif;
        case GifFault::Kind::TooLarge:
            return PictureProblem::TooLarge;
        case GifFault::Kind::Empty:
            return PictureProblem::Empty;
        case GifFault::Kind::Damaged:
            break;
    }
    return PictureProblem::Damaged;
}

/// Reads and decodes the picture `name` in `folder`, or says why it cannot.
Loaded LoadPicture(const QDir& folder, const QString& name) {
    // Each refusal goes through here, so every error carries the same file name and absolute
    // folder. It holds folder and name by reference and is only used within this call.
    const auto fail = [&](PictureProblem problem, QString explanation) -> Loaded {
        return PictureError{problem, name, folder.absolutePath(), std::move(explanation)};
    };
    // Shared by the two size checks, before and after reading, so both give the same words with
    // the size each one saw.
    const auto tooLarge = [&](qint64 size) {
        return fail(
            PictureProblem::TooLarge,
            QStringLiteral("the file holds %1 bytes, more than a die picture can need").arg(size));
    };

    const QString path = folder.filePath(name);
    const QFileInfo info(path);
    // exists() follows symbolic links, so a link to nothing lands here too; isSymLink() then tells
    // it from a name that is simply absent.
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
    // A file of exactly the bound, 2,097,152 bytes, passes; one byte more is refused before it is
    // opened.
    if (info.size() > DicePictures::kMaxFileBytes) return tooLarge(info.size());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(PictureProblem::Unreadable,
                    QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    }
    // One byte beyond the bound tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(DicePictures::kMaxFileBytes + 1);
    // A failed read can return few or no bytes, so the error is checked before the content is
    // judged; otherwise the decoder would blame the file's format.
    if (file.error() != QFileDevice::NoError) {
        return fail(PictureProblem::Unreadable,
                    QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    if (bytes.size() > DicePictures::kMaxFileBytes) return tooLarge(bytes.size());

    // The span only views bytes, which must stay alive and unchanged until the decoder returns.
    Decoded decoded = DecodeGif(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())),
                                DicePictures::kMaxSide);
    if (auto* fault = std::get_if<GifFault>(&decoded)) {
        return fail(ProblemOf(fault->kind), std::move(fault->explanation));
    }
    return std::get<QImage>(std::move(decoded));
}

}  // namespace

// The three texts go into one arg() call, which replaces all markers at once; in chained calls a
// "%2" inside a file name would be taken for a marker.
QString PictureError::message() const {
    return QStringLiteral(
               "Cannot load the dice picture \"%1\" from the folder \"%2\": %3.\n"
               "Rollwick needs its twelve dice pictures in the folder it is started from.")
        .arg(fileName, folder, explanation);
}

std::variant<DicePictures, PictureError> DicePictures::load(const QDir& folder) {
    DicePictures pictures;
    for (std::size_t i = 0; i < kPictureNames.size(); ++i) {
        const std::string_view name = kPictureNames[i];
        Loaded loaded = LoadPicture(
            folder, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        // Returning here drops the pictures loaded so far, so a caller never gets an incomplete
        // set.
        if (auto* error = std::get_if<PictureError>(&loaded)) return std::move(*error);
        // Indexes 0 to 5 fill the big pictures and 6 to 11 the small ones: index 7 goes to
        // small_[7 % 6], slot 1, the face of value 2. The order of kPictureNames therefore decides
        // which face each file becomes.
        auto& images = i < pictures.big_.size() ? pictures.big_ : pictures.small_;
        images[i % images.size()] = std::get<QImage>(std::move(loaded));
    }
    return pictures;
}

// The value must be 1 to 6, which the assert checks only in builds without NDEBUG. The reference
// lasts as long as this object.
const QImage& DicePictures::bigPicture(int value) const {
    assert(value >= 1 && value <= 6);
    return big_[static_cast<std::size_t>(value - 1)];
}

const QImage& DicePictures::smallPicture(int value) const {
    assert(value >= 1 && value <= 6);
    return small_[static_cast<std::size_t>(value - 1)];
}

}  // namespace rollwick
