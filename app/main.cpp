// SPDX-License-Identifier: MIT
// Rollwick: the program. It answers --help and --version, takes the seed of its first run from
// --seed or the clock and its zoom from --zoom or the user's settings, or does the headless work
// that --experiments, --power-curve,
// --test-throws or --throws asks for without a window, loads the dice pictures from the folder it
// is started in and opens the window, with the Rollwick file the command line names in it, or
// reports the picture it could not load and ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QMessageBox>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

#include "command_line_words.h"
#include "headless_commands.h"
#include "pictures/dice_pictures.h"
#include "sim/runs.h"
#include "sim/uniform_source.h"
#include "ui/main_window.h"
#include "ui/viewing.h"

namespace {

/// True where a person can see a dialog; the offscreen and minimal platforms have no screen.
bool OnRealDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

/// Where the installed program keeps its pictures, and how to start it with pictures of one's
/// own, for a program started in a folder without them.
QString InstalledPicturesHint() {
    return QStringLiteral(
               "The installed pictures are in %1, where the rollwick command starts the "
               "program. To use pictures of your own, start %2 in their folder.")
        .arg(QStringLiteral(ROLLWICK_INSTALLED_PICTURE_DIR),
             QStringLiteral(ROLLWICK_INSTALLED_PROGRAM));
}

int ReportFailure(const QString& report) {
    std::fprintf(stderr, "rollwick: %s\n", qPrintable(report));
    if (OnRealDisplay()) {
        QMessageBox::critical(nullptr, QStringLiteral("Rollwick cannot start"), report);
    }
    return 1;
}

/// How the window's command line goes, for its usage errors.
constexpr char kUsage[] = "rollwick [--seed N] [--zoom PERCENT] [FILE] | --help | --version";

const QString kSeedOption = QStringLiteral("seed");
const QString kZoomOption = QStringLiteral("zoom");

/// Gives `parser` the program's description and its options: --seed, --zoom, --help,
/// --help-all, --version, and those of the headless commands (AddHeadlessOptions()).
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Throws dice and charts how their sums fall.\n"
                       "It reads its pictures, Dice_1.gif to Dice_6.gif and SmallDice_1.gif to\n"
                       "SmallDice_6.gif, from the folder it is started in; see rollwick(1)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kSeedOption,
        QStringLiteral("Starts the first run with the seed N, from 0 to %1, in place of one from "
                       "the clock. The chart's tooltip shows the seed of each run; the same seed "
                       "and the same presses throw the same again.")
            .arg(rollwick::kLargestSeed),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        kZoomOption,
        QStringLiteral("Starts the window at PERCENT of its actual size, %1, in place of the zoom "
                       "chosen last with View in the chart's menu; a zoom the screen has no room "
                       "for starts at the largest it has.")
            .arg(rollwick::ZoomStepsText()),
        QStringLiteral("PERCENT")));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A Rollwick file to open in the window."),
                                 QStringLiteral("[FILE]"));
    rollwick::AddHeadlessOptions(parser);
}

/// What the command line asks for: to end at once with an exit status, or to run with a seed
/// for the first run, or with one from the clock when there is none, a zoom to start at, or the
/// one remembered when there is none, and a file to open.
struct Asked {
    std::optional<int> status;
    std::optional<std::uint64_t> seed = {};
    std::optional<int> zoom = {};
    std::optional<QString> file = {};
};

/// The zoom `typed` names: one of kZoomSteps in plain decimal digits, or none.
std::optional<int> ZoomFromText(const QString& typed) {
    bool number = false;
    const int percent = typed.toInt(&number);
    if (!number || !rollwick::IsZoomStep(percent) || typed != QString::number(percent)) {
        return std::nullopt;
    }
    return percent;
}

/// Reads the arguments that QApplication left after taking the toolkit's own (-platform,
/// -style and the rest). A usage error, a seed that is not a decimal number from 0 to kLargestSeed
/// or a zoom that is none of kZoomSteps among them, asks for its exit status; --help, --help-all
/// and --version print their answer on standard output and end the program with status 0.
Asked ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    if (!parser.parse(arguments)) {
        return {.status = rollwick::ReportUsageError(parser.errorText(), kUsage)};
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return {.status = rollwick::ReportUsageError(
                    rollwick::UnexpectedArgumentReason(positional.at(1)), kUsage)};
    }
    Asked asked;
    if (!positional.isEmpty()) asked.file = rollwick::FileAsTyped(positional.constFirst());
    if (parser.isSet(kSeedOption)) {
        asked.seed = rollwick::SeedFromText(parser.value(kSeedOption).toStdString());
        if (!asked.seed) {
            return {.status = rollwick::ReportUsageError(
                        rollwick::NotASeedReason(parser.value(kSeedOption)), kUsage)};
        }
    }
    if (parser.isSet(kZoomOption)) {
        asked.zoom = ZoomFromText(parser.value(kZoomOption));
        if (!asked.zoom) {
            return {.status = rollwick::ReportUsageError(
                        rollwick::NotAZoomReason(parser.value(kZoomOption)), kUsage)};
        }
    }
    // The arguments are known to be good here, so process() only answers the help and version
    // options, the way every Qt program does.
    parser.process(arguments);
    return asked;
}

/// True when the command line asks for nothing but --help or --version, which need no display.
/// The toolkit's own arguments, and --help-all that lists them, go the way of the window.
bool AsksOnlyForHelpOrVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
           !parser.isSet(QStringLiteral("help-all")) &&
           (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")));
}

/// The program's own icon at every size it is rendered at, compiled into the program.
QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator renderings(QStringLiteral(":/icon"), QDir::Files);
    while (renderings.hasNext()) {
        icon.addFile(renderings.next());
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt names the window's X11 class after the application, and the desktop entry's
    // StartupWMClass names that class, so that the desktop ties the window to its entry.
    QCoreApplication::setApplicationName(QStringLiteral(ROLLWICK_WINDOW_CLASS));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLLWICK_VERSION));
    // The help's usage line names the command as it is typed, not the path that the rollwick
    // command starts; the window's X11 instance name, taken from it too, is then always the same.
    char commandName[] = "rollwick";
    argv[0] = commandName;
    // Answered before any window system is opened, these work in a terminal with no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (rollwick::AsksForHeadlessWork(arguments)) return rollwick::RunHeadlessCommand(arguments);
    if (AsksOnlyForHelpOrVersion(argc, argv)) {
        const QCoreApplication app(argc, argv);
        return ReadCommandLine(QCoreApplication::arguments()).status.value_or(0);
    }
    QApplication app(argc, argv);
    const Asked asked = ReadCommandLine(QCoreApplication::arguments());
    if (asked.status) return *asked.status;
    // Wayland ties the window to its entry by the entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ROLLWICK_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());

    // Start-up order: the seed first, then the pictures; the window runs the rest.
    const std::uint64_t seed = asked.seed.value_or(rollwick::ClockSeed());
    const auto pictures = rollwick::DicePictures::load(QDir(QStringLiteral(".")));
    if (const auto* error = std::get_if<rollwick::PictureError>(&pictures)) {
        return ReportFailure(error->message() + u'\n' + InstalledPicturesHint());
    }

    rollwick::MainWindow window(std::get<rollwick::DicePictures>(pictures),
                                std::make_unique<rollwick::SeededSources>(), seed);
    // Shown at the zoom asked for, which overrides the one remembered without replacing it.
    if (asked.zoom) {
        window.view(
            {.zoomPercent = *asked.zoom, .projectorColours = window.viewing().projectorColours});
    }
    window.show();
    if (asked.file) window.openFile(*asked.file);
    window.startTimers();
    return QApplication::exec();
}
