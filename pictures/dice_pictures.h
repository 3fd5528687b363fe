// SPDX-License-Identifier: MIT
// Rollwick: the twelve dice pictures, loaded once at start-up.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <array>
#include <variant>

namespace rollwick {

/// Why a picture file could not be loaded.
enum class PictureProblem {
    Missing,     ///< no such file, or a symbolic link to nothing
    Directory,   ///< a folder stands where the file should be
    Unreadable,  ///< cannot be opened or read, or is not a regular file (a pipe, a device)
    NotGif,      ///< does not begin with "GIF87a" or "GIF89a"; an empty file is one of these
    TooLarge,    ///< declares more pixels a side than a die picture could need, the file
                 ///< itself is larger than any such picture, or it holds more images or
                 ///< LZW table clears than any such picture
    Empty,       ///< a GIF with nothing to show: no image, or no pixels in its screen or
                 ///< its first image
    Damaged,     ///< begins as a GIF but is cut short or damaged, or its pixel data gives
                 ///< too few pixels for its first image (GifFault::Kind::Damaged)
};

/// The first picture that failed to load, and why.
struct PictureError {
    PictureProblem problem = PictureProblem::Missing;
    QString fileName;     ///< the picture's file name, such as "Dice_3.gif"
    QString folder;       ///< absolute path of the folder searched
    QString explanation;  ///< the reason in words, with what the system or decoder said

    /// Two lines for standard error and an error dialog: which file, where, and why; then
    /// what the program needs.
    QString message() const;
};

/// The six big (80 × 80) and six small (50 × 50) die faces, for the values 1 to 6.
class DicePictures {
  public:
    /// Pictures larger than this a side are refused before decoding.
    static constexpr int kMaxSide = 1024;
    /// The largest picture file, in mebibytes. The largest picture the side allows needs
    /// 1.5 MiB stored with no compression at all, each of its kMaxSide × kMaxSide pixels a
    /// code of 12 bits, the widest LZW has; a die picture takes a few kilobytes. Files above
    /// it are refused unread, so that none can hold up the start for long.
    static constexpr int kMaxMegabytes = 2;
    /// The same, in bytes.
    static constexpr qint64 kMaxFileBytes = qint64{kMaxMegabytes} * 1024 * 1024;

    /// Loads "Dice_1.gif" to "Dice_6.gif", then "SmallDice_1.gif" to "SmallDice_6.gif", from
    /// `folder` (QDir(".") for the working directory, so files are read as "./Dice_1.gif"),
    /// and stops at the first that fails. The file's content decides: only a whole GIF is
    /// decoded, by giflib alone, and its first image is the picture. A picture of another
    /// size loads as it is. The time taken grows with the files' sizes and the pixels of
    /// their first images, however their compressed data is made.
    static std::variant<DicePictures, PictureError> load(const QDir& folder);

    /// The big picture of `value`, 1 to 6, as 32-bit premultiplied ARGB.
    const QImage& bigPicture(int value) const;
    /// The small picture of `value`, 1 to 6, as 32-bit premultiplied ARGB.
    const QImage& smallPicture(int value) const;

  private:
    DicePictures() = default;

    std::array<QImage, 6> big_;
    std::array<QImage, 6> small_;
};

}  // namespace rollwick
