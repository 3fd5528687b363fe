// SPDX-License-Identifier: MIT
// The cost of one flat-out tick as the user sees it: a burst of 10,000 throws of ten dice with
// its statistics, the window's redraw from the state, and the whole window rendered to an
// image. It must stay well inside the 20 ms between two ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <memory>
#include <variant>

#include "sim/uniform_source.h"
#include "ui/dice_pictures.h"
#include "ui/main_window.h"

namespace {

// One application for the whole run, on the offscreen platform so no display is needed.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "rollwick_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void FlatOutTickWithWindow(benchmark::State& state) {
    Application();
    const auto pictures = rollwick::DicePictures::load(QDir(QStringLiteral(ROLLWICK_PICTURES_DIR)));
    if (const auto* error = std::get_if<rollwick::PictureError>(&pictures)) {
        state.SkipWithError(qPrintable(error->message()));
        return;
    }
    rollwick::MainWindow window(std::get<rollwick::DicePictures>(pictures),
                                std::make_unique<rollwick::Mt64Source>(20'240'601));
    window.findChild<QComboBox*>(QStringLiteral("cmbDice"))
        ->setEditText(QStringLiteral("Ten Dice"));
    auto* modeButton = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    modeButton->click();
    modeButton->click();  // flat out
    window.show();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);

    for (auto _ : state) {
        // Flat out, a burst lands on one tick in six; the five pause ticks between cost next to
        // nothing, and taking them keeps every iteration one burst.
        for (int tick = 0; tick < 6; ++tick) window.timer1Tick();
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (window.state().diceCount != 10 || window.state().rollMode != 2) {
        state.SkipWithError("the window did not throw ten dice flat out");
    }
}
BENCHMARK(FlatOutTickWithWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
