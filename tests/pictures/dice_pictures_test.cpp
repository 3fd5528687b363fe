// SPDX-License-Identifier: MIT
#include "pictures/dice_pictures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "pictures/gif_decoder.h"
#include "pictures/picture_names.h"
#include "support/case_name.h"
#include "support/file_bytes.h"
#include "support/gif_builder.h"

namespace rollwick {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// ROLLWICK_ASSETS_DIR has to be a string literal set by the build, since QStringLiteral turns it
// into UTF-16 at compile time. The tests read and copy from this folder; what they spoil is the
// copies.
const QString kAssets = QStringLiteral(ROLLWICK_ASSETS_DIR);

// The order the program loads them in: big 1 to 6, then small 1 to 6.
const QStringList kLoadOrder = [] {
    QStringList names;
    for (const std::string_view name : kPictureNames) {
        // A string_view need not end in a NUL, so its length is passed along with its pointer.
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}();

/// A temporary folder holding a copy of the twelve committed pictures, for a test to spoil.
class PictureFolder {
  public:
    // EXPECT_ and not ASSERT_: a fatal assertion returns from its function with a value, which a
    // constructor may not do. A failed copy is therefore recorded while the test carries on.
    PictureFolder() {
        for (const QString& name : kLoadOrder) {
            EXPECT_TRUE(QFile::copy(kAssets + "/" + name, path(name))) << name.toStdString();
        }
    }
    // Only builds the path. Nothing has to exist there yet, so the constructor can use it to name
    // the targets of its copies.
    QString path(const QString& name) const { return dir_.filePath(name); }
    QDir dir() const { return QDir(dir_.path()); }

  private:
    // Deletes the folder and what is in it when the PictureFolder goes out of scope, so the object
    // must live until loading is done.
    QTemporaryDir dir_;
};

using testing::Colour;
using testing::GifBuilder;
using testing::LiteralCodes;
using testing::TwelveBitLiterals;

// Black, red, green and blue.
const std::vector<Colour> kFourColours = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

/// The data of `count` red pixels, with LZW codes from `codeSize` bits.
std::vector<std::uint8_t> RedPixels(int count, int codeSize = 2) {
    // Round brackets matter here: RedPixels(3) gives {1, 1, 1}, where braces would make a list of
    // the two values count and 1. Index 1 is red in kFourColours.
    return LiteralCodes(std::vector<std::uint8_t>(static_cast<std::size_t>(count), 1), codeSize);
}

/// A table of 256 colours, each of its own.
std::vector<Colour> AllIndices() {
    std::vector<Colour> colours(256);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The red channel alone makes each entry distinct: index 0 becomes (0, 40, 255) and index
        // 255 becomes (255, 40, 0).
        colours[i] = {static_cast<std::uint8_t>(i), 40, static_cast<std::uint8_t>(255 - i)};
    }
    return colours;
}

/// A GIF with the four colours as its table: a screen of `screen` and one image of `image`
/// whose data is `data` (every pixel red when not given), with the LZW code size `codeSize`.
QByteArray RedGif(QSize screen, QSize image, std::optional<std::vector<std::uint8_t>> data = {},
                  int codeSize = 2, const char* signature = "GIF89a") {
    // The default pixels are packed by RedPixels with its own code size of 2, whatever `codeSize`
    // announces, so a row can announce a wrong size over otherwise sound data. The default also
    // multiplies width by height as int, so rows with huge sizes must pass their own data.
    return GifBuilder(screen.width(), screen.height(), kFourColours, signature)
        .image(image.width(), image.height(), codeSize,
               data ? *data : RedPixels(image.width() * image.height()))
        .trailer()
        .qbytes();
}

TEST(DicePictures, TheCommittedPicturesLoad) {
    const auto loaded = DicePictures::load(QDir(kAssets));
    // The text after << is evaluated only when the assertion fails, which is when the variant
    // holds the error. On success std::get<PictureError> would throw.
    ASSERT_TRUE(std::holds_alternative<DicePictures>(loaded))
        << std::get<PictureError>(loaded).message().toStdString();
    const auto& pictures = std::get<DicePictures>(loaded);
    for (int v = 1; v <= 6; ++v) {
        // Pairs each accessor with the side and file it must match, so a value mixed up between
        // the sets, or between two dice, fails the comparison with the file below.
        const struct {
            const QImage& image;
            int side;
            QString file;
        } sets[] = {{pictures.bigPicture(v), 80, QStringLiteral("Dice_%1.gif").arg(v)},
                    {pictures.smallPicture(v), 50, QStringLiteral("SmallDice_%1.gif").arg(v)}};
        for (const auto& s : sets) {
            SCOPED_TRACE(s.file.toStdString());
            // Fatal, because the pixel checks below take their coordinates from `side` and would
            // reach outside a smaller picture.
            ASSERT_EQ(s.image.size(), QSize(s.side, s.side));
            // The highest valid coordinate: 79 for the big pictures and 49 for the small ones.
            const int last = s.side - 1;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
                EXPECT_EQ(qAlpha(s.image.pixel(corner)), 0) << corner.x() << "," << corner.y();
            }
            EXPECT_EQ(qAlpha(s.image.pixel(s.side / 2, s.side / 2)), 255);
            // Each value gets its own file's picture.
            EXPECT_EQ(s.image, QImage(kAssets + "/" + s.file)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

/// A spoiled picture file and the problem it must be reported as.
struct HostileCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    // Must be one of the names in kLoadOrder. The other eleven stay sound, so the error can only
    // come from this one.
    const char* file;
    // A plain function pointer, so the lambdas in the table cannot capture anything. An ASSERT_
    // that fails inside one leaves only the lambda: the failure is recorded and the test still
    // goes on to load.
    void (*spoil)(const QString& path);
    PictureProblem problem;
    // Set only for the row that takes away the file's permissions, which is skipped when the tests
    // run as root.
    bool rootReadsIt = false;
};

class HostilePicture : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostilePicture, StopsLoadingAndNamesFileFolderAndReason) {
    const HostileCase& c = GetParam();
    // Permissions do not stop root, so the file would be read after all.
    if (c.rootReadsIt && geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    PictureFolder folder;
    // Spoiling comes after the folder has been filled, so a case can cut down or replace a real
    // picture as well as remove one.
    c.spoil(folder.path(c.file));

    const auto loaded = DicePictures::load(folder.dir());
    ASSERT_TRUE(std::holds_alternative<PictureError>(loaded));
    const PictureError& error = std::get<PictureError>(loaded);
    EXPECT_EQ(error.problem, c.problem) << error.message().toStdString();
    EXPECT_EQ(error.fileName, c.file);
    // The report must give the absolute path, even if the caller's QDir was made from a relative
    // one.
    EXPECT_EQ(error.folder, folder.dir().absolutePath());
    const QString message = error.message();
    EXPECT_TRUE(message.contains(c.file) && message.contains(folder.dir().absolutePath()))
        << message.toStdString();
    // At most one line break, so the message takes no more than two lines.
    EXPECT_LE(message.count('\n'), 1) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostilePicture,
    ::testing::Values(
        HostileCase{"Missing", "Dice_1.gif", [](const QString& p) { QFile::remove(p); },
                    PictureProblem::Missing},
        HostileCase{"Empty", "SmallDice_6.gif", [](const QString& p) { WriteBytes(p, {}); },
                    PictureProblem::NotGif},
        // The decoder alone would hand back the top part of the picture.
        HostileCase{"CutShortInItsPixels", "Dice_2.gif",
                    [](const QString& p) {
                        // The whole file is in memory before WriteBytes replaces it on the next
                        // line.
                        const QByteArray gif = ReadBytes(p);
                        WriteBytes(p, gif.left(gif.size() / 2));
                    },
                    PictureProblem::Damaged},
        HostileCase{"CutBeforeTheTrailer", "SmallDice_3.gif",
                    [](const QString& p) { WriteBytes(p, ReadBytes(p).chopped(1)); },
                    PictureProblem::Damaged},
        HostileCase{"OnlyTheHeader", "Dice_6.gif",
                    [](const QString& p) { WriteBytes(p, ReadBytes(p).left(13)); },
                    PictureProblem::Damaged},
        // Whole in its blocks, but its pixel data announces codes of 14 bits, beyond the 12
        // that LZW allows.
        HostileCase{"DamagedPixelData", "Dice_3.gif",
                    [](const QString& p) {
                        // Only the announced code size is 13, which makes the first codes 13 + 1 =
                        // 14 bits wide. RedPixels(64) still packs the pixels for size 2.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, RedPixels(64), 13));
                    },
                    PictureProblem::Damaged},
        // GIFs with no real pixels, each of which once drew a black square for its die.
        HostileCase{"OnlyTheTerminatorAsPixelData", "Dice_1.gif",
                    [](const QString& p) {
                        // The inner braces are an empty byte list, which counts as data given. A
                        // bare {} would leave the optional empty and bring in the 64 default red
                        // pixels.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, {{}}));
                    },
                    PictureProblem::Damaged},
        HostileCase{"ZeroByZeroImage", "Dice_6.gif",
                    [](const QString& p) {
                        // The screen is a sound 8 by 8, so the image's own size has to be checked.
                        // One pixel is passed because the default would work out 0 × 0 = 0 of
                        // them.
                        WriteBytes(p, RedGif({8, 8}, {0, 0}, RedPixels(1)));
                    },
                    PictureProblem::Empty},
        HostileCase{"ZeroWideScreen", "SmallDice_2.gif",
                    [](const QString& p) {
                        // One side of zero is enough: the screen is still 8 high and the image has
                        // its full 64 pixels.
                        WriteBytes(p, RedGif({0, 8}, {8, 8}));
                    },
                    PictureProblem::Empty},
        HostileCase{"LzwCodeSizeZero", "SmallDice_1.gif",
                    [](const QString& p) {
                        // The {} leaves the data at its default of 64 sound red pixels, so the
                        // announced code size is the only thing wrong. The same holds for sizes 1
                        // and 9 below; the pictures that must load use 2 and 8.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, {}, 0));
                    },
                    PictureProblem::Damaged},
        HostileCase{"LzwCodeSizeOne", "Dice_2.gif",
                    [](const QString& p) {
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, {}, 1));
                    },
                    PictureProblem::Damaged},
        HostileCase{"LzwCodeSizeNine", "SmallDice_4.gif",
                    [](const QString& p) {
                        // Size 9 would start with codes of 10 bits, still within LZW's limit of
                        // 12, so a check on the code width alone would let it through.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, {}, 9));
                    },
                    PictureProblem::Damaged},
        HostileCase{"RandomBytesAsPixelData", "Dice_5.gif",
                    [](const QString& p) {
                        // The seed is fixed, and the standard defines the sequence of mt19937, so
                        // each run tests the same 300 bytes.
                        std::mt19937 random(11);
                        std::vector<std::uint8_t> data(300);
                        for (auto& b : data) b = static_cast<std::uint8_t>(random());
                        WriteBytes(p, RedGif({64, 64}, {64, 64}, data));
                    },
                    PictureProblem::Damaged},
        HostileCase{"EndCodeBeforeTheLastPixel", "SmallDice_5.gif",
                    [](const QString& p) {
                        // The picture has 8 × 8 = 64 pixels and the data stops after 63, so being
                        // short by a single pixel must already count as damage.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, RedPixels(63)));
                    },
                    PictureProblem::Damaged},
        HostileCase{"NoImage", "SmallDice_6.gif",
                    [](const QString& p) {
                        WriteBytes(p, GifBuilder(8, 8, kFourColours).trailer().qbytes());
                    },
                    PictureProblem::Empty},
        HostileCase{"PixelBeyondItsColourTable", "Dice_3.gif",
                    [](const QString& p) {
                        const std::vector<Colour> two = {{0, 0, 0}, {255, 0, 0}};
                        // A code size of 2 can express the indices 0 to 3, so index 3 is valid
                        // LZW, yet the table holds only 0 and 1. The fault shows only when pixels
                        // are checked against the table.
                        const std::vector<std::uint8_t> pixels = {0, 1, 3, 1};
                        WriteBytes(p, GifBuilder(2, 2, two)
                                          .image(2, 2, 2, LiteralCodes(pixels, 2))
                                          .trailer()
                                          .qbytes());
                    },
                    PictureProblem::Damaged},
        HostileCase{"NoColourTable", "Dice_4.gif",
                    [](const QString& p) {
                        // With no colours given, index 1 of the red pixels has nothing to refer
                        // to, although the pixel data itself is whole.
                        WriteBytes(
                            p,
                            GifBuilder(8, 8, {}).image(8, 8, 2, RedPixels(64)).trailer().qbytes());
                    },
                    PictureProblem::Damaged},
        HostileCase{"CutShortInALaterImage", "SmallDice_3.gif",
                    [](const QString& p) {
                        const QByteArray two = GifBuilder(8, 8, kFourColours)
                                                   .image(8, 8, 2, RedPixels(64))
                                                   .image(8, 8, 2, RedPixels(64))
                                                   .trailer()
                                                   .qbytes();
                        // An image descriptor alone takes 10 bytes, so cutting 8 takes the trailer
                        // and part of the second image but leaves the first one whole. Stopping
                        // after the first image would miss the damage.
                        WriteBytes(p, two.chopped(8));
                    },
                    PictureProblem::Damaged},
        HostileCase{"BlockOfNoKnownKind", "Dice_2.gif",
                    [](const QString& p) {
                        // Takes off the one-byte trailer, puts a byte that opens no GIF block in
                        // its place, and adds the trailer again as ';' so the file still ends
                        // properly. The escape stops at ';' because that is no hex digit.
                        WriteBytes(p, RedGif({8, 8}, {8, 8}).chopped(1) + "\x99;");
                    },
                    PictureProblem::Damaged},
        HostileCase{"UnknownSignature", "SmallDice_1.gif",
                    [](const QString& p) {
                        WriteBytes(p, RedGif({8, 8}, {8, 8}, {}, 2, "GIF88a"));
                    },
                    PictureProblem::NotGif},
        // Each would cost giflib the work of thousands of pixels without making one.
        HostileCase{"MoreImagesThanAllowed", "Dice_6.gif",
                    [](const QString& p) {
                        GifBuilder gif(1, 1, kFourColours);
                        // The <= is deliberate: it makes one image more than the cap.
                        // AsManyImagesAsAllowed is the matching case with exactly the cap.
                        for (int i = 0; i <= kMaxGifImages; ++i) gif.image(1, 1, 2, RedPixels(1));
                        WriteBytes(p, gif.trailer().qbytes());
                    },
                    PictureProblem::TooLarge},
        HostileCase{"MoreClearCodesThanAllowed", "SmallDice_2.gif",
                    [](const QString& p) {
                        const std::vector<std::uint8_t> pixel = {1};
                        // LiteralCodes adds a clear code of its own to the leading ones, so the
                        // stream holds kMaxGifClears + 1, one too many.
                        WriteBytes(
                            p, RedGif({1, 1}, {1, 1},
                                      LiteralCodes(pixel, 2, {.leadingClears = kMaxGifClears})));
                    },
                    PictureProblem::TooLarge},
        HostileCase{"RandomBytes", "Dice_4.gif",
                    [](const QString& p) {
                        std::mt19937 random(7);
                        QByteArray bytes;
                        for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>(random()));
                        WriteBytes(p, bytes);
                    },
                    PictureProblem::NotGif},
        // Other decoders would read these; only the content counts, not the name.
        HostileCase{"PngNamedGif", "Dice_5.gif",
                    [](const QString& p) {
                        QImage image(80, 80, QImage::Format_ARGB32);
                        image.fill(Qt::green);
                        // The format is named because Qt would otherwise choose it from the
                        // suffix, which is .gif here.
                        ASSERT_TRUE(image.save(p, "PNG"));
                    },
                    PictureProblem::NotGif},
        HostileCase{"BmpNamedGif", "SmallDice_1.gif",
                    [](const QString& p) {
                        QImage image(50, 50, QImage::Format_RGB32);
                        image.fill(Qt::green);
                        ASSERT_TRUE(image.save(p, "BMP"));
                    },
                    PictureProblem::NotGif},
        HostileCase{"Directory", "SmallDice_2.gif",
                    [](const QString& p) {
                        // The copied picture has to go first, since a folder cannot be made under
                        // a name already in use.
                        QFile::remove(p);
                        ASSERT_TRUE(QDir().mkdir(p));
                    },
                    PictureProblem::Directory},
        HostileCase{"SymbolicLinkToNothing", "SmallDice_4.gif",
                    [](const QString& p) {
                        QFile::remove(p);
                        // A relative target is looked up from the link's own folder, where no
                        // gone.gif exists, so the link dangles.
                        ASSERT_TRUE(QFile::link("gone.gif", p));
                    },
                    PictureProblem::Missing},
        // Decoding would take 16 GiB.
        HostileCase{"Declares65535Square", "SmallDice_5.gif",
                    [](const QString& p) {
                        // The one pixel must be passed explicitly: 65535 × 65535 is 4,294,836,225,
                        // more than the int product in RedGif can hold.
                        WriteBytes(p, RedGif({65535, 65535}, {65535, 65535}, RedPixels(1)));
                    },
                    PictureProblem::TooLarge},
        HostileCase{"ImageLargerThanItsScreen", "Dice_2.gif",
                    [](const QString& p) {
                        // The screen's size is acceptable, so checking only that would miss the
                        // image, whose declared size decides how much must be decoded.
                        WriteBytes(p, RedGif({80, 80}, {65535, 65535}, RedPixels(1)));
                    },
                    PictureProblem::TooLarge},
        HostileCase{"LargerThanAnyPicture", "Dice_5.gif",
                    [](const QString& p) {
                        WriteBytes(p, QByteArray("GIF89a") + QByteArray(9 * 1024 * 1024, '\0'));
                    },
                    PictureProblem::TooLarge},
        // Opening a pipe for reading would wait for a writer that never comes.
        HostileCase{"NamedPipe", "Dice_4.gif",
                    [](const QString& p) {
                        QFile::remove(p);
                        // Mode 0644 lets the owner read the pipe, so it is the kind of file, not
                        // its permissions, that must lead to Unreadable.
                        ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0644), 0);
                    },
                    PictureProblem::Unreadable},
        HostileCase{
            "Unreadable", "SmallDice_3.gif",
            [](const QString& p) { ASSERT_EQ(chmod(QFile::encodeName(p).constData(), 0), 0); },
            PictureProblem::Unreadable, true}),
    testing::CaseName{});

/// Files spoiled (removed) together, and the one that must be reported.
struct FirstFailureCase {
    const char* name;
    // Removed in the order given. The rows name a later file before an earlier one, so the report
    // cannot simply follow the order of removal.
    QStringList spoiled;
    QString reported;
};

class FirstFailure : public ::testing::TestWithParam<FirstFailureCase> {};

TEST_P(FirstFailure, IsTheFirstInLoadOrder) {
    PictureFolder folder;
    for (const QString& name : GetParam().spoiled) ASSERT_TRUE(QFile::remove(folder.path(name)));
    const auto loaded = DicePictures::load(folder.dir());
    ASSERT_TRUE(std::holds_alternative<PictureError>(loaded));
    EXPECT_EQ(std::get<PictureError>(loaded).fileName, GetParam().reported);
}

// In load order Dice_6.gif is sixth and SmallDice_1.gif seventh, so the first row checks the step
// from the big set to the small one.
INSTANTIATE_TEST_SUITE_P(
    Orders, FirstFailure,
    ::testing::Values(
        FirstFailureCase{"BigBeforeSmall", {"SmallDice_1.gif", "Dice_6.gif"}, "Dice_6.gif"},
        FirstFailureCase{
            "SmallInValueOrder", {"SmallDice_3.gif", "SmallDice_2.gif"}, "SmallDice_2.gif"},
        FirstFailureCase{"FirstAndLast", {"SmallDice_6.gif", "Dice_1.gif"}, "Dice_1.gif"},
        FirstFailureCase{"AllGone", kLoadOrder, "Dice_1.gif"}),
    testing::CaseName{});

/// A picture that is unusual but still a GIF, and the size it must load at.
struct UnusualCase {
    const char* name;
    const char* file;
    // Called when the test runs, so the large picture and the files read from the assets are not
    // built while the table is set up.
    QByteArray (*bytes)();
    QSize size;
};

class UnusualPicture : public ::testing::TestWithParam<UnusualCase> {};

// The window draws every picture at its control's size, so any size will do.
TEST_P(UnusualPicture, LoadsAtItsOwnSize) {
    const UnusualCase& c = GetParam();
    PictureFolder folder;
    WriteBytes(folder.path(c.file), c.bytes());
    const auto loaded = DicePictures::load(folder.dir());
    ASSERT_TRUE(std::holds_alternative<DicePictures>(loaded))
        << std::get<PictureError>(loaded).message().toStdString();
    const auto& pictures = std::get<DicePictures>(loaded);
    const QString file = c.file;
    // The digit just before the dot is the die's value: in SmallDice_4.gif the dot is at 11, so
    // the character at 10 gives 4. This works only for one-digit values.
    const int value = file.at(file.indexOf('.') - 1).digitValue();
    const QImage& image =
        file.startsWith("Small") ? pictures.smallPicture(value) : pictures.bigPicture(value);
    EXPECT_EQ(image.size(), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, UnusualPicture,
    ::testing::Values(
        UnusualCase{"WideBigPicture",
                    "Dice_3.gif",
                    [] {
                        return RedGif({120, 90}, {120, 90});
                    },
                    {120, 90}},
        UnusualCase{"TinySmallPicture",
                    "SmallDice_4.gif",
                    [] {
                        return RedGif({7, 3}, {7, 3});
                    },
                    {7, 3}},
        UnusualCase{"OlderSignature",
                    "Dice_1.gif",
                    [] {
                        return RedGif({10, 10}, {10, 10}, {}, 2, "GIF87a");
                    },
                    {10, 10}},
        UnusualCase{"AsManyImagesAsAllowed",
                    "SmallDice_6.gif",
                    [] {
                        GifBuilder gif(3, 2, kFourColours);
                        // Here < makes exactly kMaxGifImages images, the most that may load; the
                        // hostile row uses <= to go one over.
                        for (int i = 0; i < kMaxGifImages; ++i) {
                            gif.image(3, 2, 2, RedPixels(6));
                        }
                        return gif.trailer().qbytes();
                    },
                    {3, 2}},
        UnusualCase{"AsManyClearCodesAsAllowed",
                    "Dice_4.gif",
                    [] {
                        const std::vector<std::uint8_t> pixel = {1};
                        // The literal brings one clear code of its own.
                        return RedGif({1, 1}, {1, 1},
                                      LiteralCodes(pixel, 2, {.leadingClears = kMaxGifClears - 1}));
                    },
                    {1, 1}},
        // The cap on the file's size must let this through: 1.5 MiB of pixels.
        UnusualCase{"LargestPictureStoredUncompressed",
                    "Dice_6.gif",
                    [] {
                        constexpr int kSide = DicePictures::kMaxSide;
                        // Code size 8 fits the table of 256 colours, as 2 to the power 8 is 256.
                        // At twelve bits, the widest GIF code, each pixel takes one and a half
                        // bytes.
                        return GifBuilder(kSide, kSide, AllIndices())
                            .image(kSide, kSide, 8, TwelveBitLiterals(long{kSide} * kSide, 1))
                            .trailer()
                            .qbytes();
                    },
                    {DicePictures::kMaxSide, DicePictures::kMaxSide}},
        UnusualCase{"SmallFileInTheBigPlace",
                    "Dice_2.gif",
                    [] { return ReadBytes(kAssets + "/SmallDice_2.gif"); },
                    {50, 50}},
        UnusualCase{"BigFileInTheSmallPlace",
                    "SmallDice_5.gif",
                    [] { return ReadBytes(kAssets + "/Dice_5.gif"); },
                    {80, 80}}),
    testing::CaseName{});

// The cap counts bytes, whatever they hold: a sound picture with bytes after its trailer loads
// up to the cap and is refused unread one byte beyond it.
TEST(DicePictures, TheFileCapHoldsToTheByte) {
    PictureFolder folder;
    const QByteArray picture = RedGif({8, 8}, {8, 8});
    // The padding fills what the picture leaves free: a picture of 100 bytes would get
    // kMaxFileBytes - 100 zeros, so the total is exactly the cap.
    const QByteArray atTheCap =
        picture + QByteArray(DicePictures::kMaxFileBytes - picture.size(), '\0');
    WriteBytes(folder.path("Dice_3.gif"), atTheCap);
    // Not fatal, so the refusal one byte further on is still tested if this load fails.
    const auto loaded = DicePictures::load(folder.dir());
    EXPECT_TRUE(std::holds_alternative<DicePictures>(loaded))
        << std::get<PictureError>(loaded).message().toStdString();

    // Appends a single char and so one byte, even though it is zero. A string literal "\0" would
    // count as empty and add nothing.
    WriteBytes(folder.path("Dice_3.gif"), atTheCap + '\0');
    const auto refused = DicePictures::load(folder.dir());
    ASSERT_TRUE(std::holds_alternative<PictureError>(refused));
    const PictureError& error = std::get<PictureError>(refused);
    EXPECT_EQ(error.problem, PictureProblem::TooLarge);
    // 2097153 is 2 × 1024 × 1024 + 1, one byte over the cap. The number is written out, so it must
    // change along with kMaxFileBytes.
    EXPECT_EQ(error.explanation.toStdString(),
              "the file holds 2097153 bytes, more than a die picture can need");
}

// The program passes the working directory as "."; the report must still say where that is.
TEST(DicePictures, ReportsTheWorkingDirectoryAsAnAbsolutePath) {
    PictureFolder folder;
    ASSERT_TRUE(QFile::remove(folder.path("Dice_4.gif")));
    // The working directory belongs to the whole process, so it is kept here to be put back for
    // the tests that follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.dir().path()));
    const auto loaded = DicePictures::load(QDir(QStringLiteral(".")));
    // Restored before the checks, because a failed ASSERT_ returns at once and would leave the
    // process in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    ASSERT_TRUE(std::holds_alternative<PictureError>(loaded));
    const PictureError& error = std::get<PictureError>(loaded);
    EXPECT_EQ(error.fileName, "Dice_4.gif");
    // Canonical rather than absolute: the system reports the working directory with symbolic links
    // resolved, while the temporary folder's own path may pass through one.
    EXPECT_EQ(error.folder, folder.dir().canonicalPath());
}

}  // namespace
}  // namespace rollwick
