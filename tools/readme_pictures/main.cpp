// SPDX-License-Identifier: MIT
// readme_scenes: makes the README's pictures from the program's own windows. It opens the main
// window at start-up with the pictures the build copies next to the program and its charts'
// module, throws from a fixed seed, sets each scene up through the windows' controls, menus and
// public calls, and saves each as a PNG file at every zoom the README shows. Its timers never
// run, so nothing it draws depends on the clock or the machine's load; scripts/readme_pictures.sh
// starts it with settings of its own on an offscreen screen of a fixed size.
//
// Usage: readme_scenes FOLDER   (an existing folder, which the pictures are written into)
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <variant>

#include "pictures/dice_pictures.h"
#include "scene_steps.h"
#include "scenes.h"
#include "sim/experiment_pool.h"
#include "sim/run_sources.h"
#include "ui/main_window.h"

namespace {

/// The seed of the window's first run.
constexpr std::uint64_t kRunSeed = 20'270'101;
/// The threads the experiments run on; their results do not depend on how many.
constexpr int kThreads = 2;

/// Fails unless the program runs on Qt's offscreen platform, whose screen the script sets, so
/// that no desktop's screen, scale or theme reaches the pictures.
void RequireTheOffscreenPlatform() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        throw rollwick::scenes::SceneFault(
            "The scenes run on the offscreen platform: start them with "
            "scripts/readme_pictures.sh.");
    }
}

/// The dice pictures the build copies next to the program.
rollwick::DicePictures Pictures() {
    auto loaded = rollwick::DicePictures::load(QDir(QStringLiteral(ROLLWICK_PICTURES_DIR)));
    if (const auto* error = std::get_if<rollwick::PictureError>(&loaded)) {
        throw rollwick::scenes::SceneFault(error->message().toStdString());
    }
    return std::get<rollwick::DicePictures>(std::move(loaded));
}

/// Sets every scene up in one main window and saves its pictures into `folder`.
void PictureEveryScene(const QDir& folder) {
    RequireTheOffscreenPlatform();
    if (!folder.exists()) {
        throw rollwick::scenes::SceneFault("No folder " + folder.path().toStdString() + ".");
    }
    // The pool outlives the window, whose experiments' windows run on it.
    rollwick::ExperimentPool pool(kThreads);
    rollwick::MainWindow window(Pictures(), std::make_unique<rollwick::SeededSources>(), kRunSeed);
    const QString module = QStringLiteral(ROLLWICK_CHARTS_MODULE_FILE);
    window.setChartsModule(module);
    window.show();
    const rollwick::scenes::Studio studio{window, module, pool, folder};
    rollwick::scenes::PictureTheLoadedRun(studio);
    rollwick::scenes::PictureTheExperiments(studio);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: readme_scenes FOLDER\n");
        return 2;
    }
    try {
        PictureEveryScene(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const rollwick::scenes::SceneFault& fault) {
        std::fprintf(stderr, "readme_scenes: %s\n", fault.what());
        return 1;
    }
    return 0;
}
