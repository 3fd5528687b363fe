// SPDX-License-Identifier: MIT
// The cost of one flat-out tick as the user sees it: a burst of 10,000 throws of ten dice with
// its statistics, the window's redraw from the state, and the repaint of what that changed,
// offscreen. It must stay well inside the 20 ms between two ticks: its median under 1 ms, also
// while a results window's experiments run on the other cores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <memory>
#include <optional>
#include <variant>

#include "offscreen_application.h"
#include "pictures/dice_pictures.h"
#include "sim/experiment_plan.h"
#include "sim/experiment_pool.h"
#include "sim/experiments.h"
#include "sim/run_sources.h"
#include "ui/main_window.h"

namespace {

/// Counts the paint events a widget receives, to show that the repaint really happened.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Paints what the window has marked as changed since its last paint, into the offscreen
// backing store: the work the event loop does after a tick, without a render of the whole
// window.
void PaintPending(QWidget& window) {
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

/// Ten dice, 10,000 experiments of a million throws of the window's dice: more than any
/// measure lasts, so that the experiments run from its first iteration to its last.
rollwick::ExperimentPlan EndlessPlanOf(rollwick::DiceState dice) {
    dice.stopAfter = 1'000'000;
    return rollwick::PlanExperiments(dice, 10'000, 20'240'601);
}

/// With `experimentsRunning`, the experiments run on every core but one while the window throws
/// flat out, as Repeat the Experiment runs them.
void FlatOutTickWithWindow(benchmark::State& state, bool experimentsRunning) {
    rollwick::bench::OffscreenApplication();
    const auto pictures = rollwick::DicePictures::load(QDir(QStringLiteral(ROLLWICK_PICTURES_DIR)));
    if (const auto* error = std::get_if<rollwick::PictureError>(&pictures)) {
        state.SkipWithError(qPrintable(error->message()));
        return;
    }
    rollwick::MainWindow window(std::get<rollwick::DicePictures>(pictures),
                                std::make_unique<rollwick::SeededSources>(), 20'240'601);
    window.findChild<QComboBox*>(QStringLiteral("cmbDice"))
        ->setEditText(QStringLiteral("Ten Dice"));
    auto* modeButton = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    modeButton->click();
    modeButton->click();  // flat out
    window.show();
    // The window comes up and paints whole once, out of the measure.
    QApplication::processEvents();
    PaintCounter chartPaints;
    window.findChild<QWidget*>(QStringLiteral("chart"))->installEventFilter(&chartPaints);
    rollwick::ExperimentPool pool(rollwick::ThreadsBesideTheWindow());
    std::optional<rollwick::ExperimentRunner> experiments;
    if (experimentsRunning) experiments.emplace(EndlessPlanOf(window.state()), pool);

    for (auto _ : state) {
        // Flat out, a burst lands on one tick in six; the five pause ticks between change
        // nothing on screen and cost next to nothing, and taking them keeps every iteration one
        // burst.
        for (int tick = 0; tick < 6; ++tick) window.timer1Tick();
        PaintPending(window);
    }
    if (window.state().diceCount != 10 || window.state().rollMode != rollwick::RollMode::FlatOut) {
        state.SkipWithError("the window did not throw ten dice flat out");
    } else if (chartPaints.paints < state.iterations()) {
        state.SkipWithError("the chart was not repainted after every burst");
    } else if (experiments && experiments->finished()) {
        state.SkipWithError("the experiments did not run through the measure");
    }
}
BENCHMARK_CAPTURE(FlatOutTickWithWindow, Alone, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FlatOutTickWithWindow, WhileExperimentsRun, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
