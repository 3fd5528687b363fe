// SPDX-License-Identifier: MIT
#include "scenes.h"

#include <QAction>
#include <QLabel>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "readouts/experiment_window_texts.h"
#include "scene_steps.h"
#include "sim/experiment_plan.h"
#include "sim/power_curve_plan.h"
#include "sim/stop_after.h"
#include "snapshots.h"
#include "stats/statistics.h"
#include "ui/charts_module.h"
#include "ui/experiment_results_window.h"
#include "ui/main_window.h"

namespace rollwick::scenes {
namespace {

/// The seed the experiments' windows run from, where the menu would take one from the clock.
constexpr std::uint64_t kExperimentsSeed = 20'270'102;
/// The experiments of the results window, one of the numbers Repeat the Experiment offers.
constexpr std::int64_t kExperiments = 1'000;
/// How long the pictures say the experiments took (see ShowTimeTaken()).
constexpr std::chrono::duration<double> kTimeShown{1.0};

/// A picture: its name, and the windows it shows side by side.
struct Picture {
    const char* name;
    std::vector<QWidget*> windows;
};

/// The second window `objectName` that `window` made, such as "convergenceWindow".
QWidget* SecondWindowNamed(const MainWindow& window, const char* objectName) {
    auto* second = window.findChild<QWidget*>(QLatin1String(objectName));
    if (!second) throw SceneFault(std::string("No ") + objectName + " was opened.");
    return second;
}

/// Saves `pictures` into the studio's folder at every zoom of kPictureZooms, viewing the main
/// window (and through it the second windows it made) and `alsoViewed` at it, then views them
/// all at 100% again.
void SaveAtEveryZoom(const Studio& studio, const std::vector<Picture>& pictures,
                     const std::vector<SecondWindow*>& alsoViewed = {}) {
    const auto viewAll = [&](const Viewing& viewing) {
        studio.window.view(viewing);
        for (SecondWindow* second : alsoViewed) second->view(viewing);
        Settle();
    };
    for (const int zoom : kPictureZooms) {
        const Viewing viewing{.zoomPercent = zoom};
        viewAll(viewing);
        for (const Picture& picture : pictures) {
            SavePicture(SideBySide(picture.windows), studio.pictures,
                        PictureName(picture.name, viewing));
        }
    }
    viewAll(Viewing{});
}

/// The window `made` by the module, shown at 100% as the main window shows each new one, once
/// its experiments are done (its table's Copy entry `copyName` enabled).
SecondWindow* ShownWhenDone(std::variant<ExperimentResultsWindow*, QString> made,
                            const char* copyName) {
    if (const QString* failure = std::get_if<QString>(&made)) {
        throw SceneFault(failure->toStdString());
    }
    ExperimentResultsWindow* window = std::get<ExperimentResultsWindow*>(made);
    window->view(Viewing{});
    window->show();
    RunUntil([&] { return ActionOf(*window, copyName).isEnabled(); }, "The experiments");
    return window;
}

/// Puts in `window`'s progress line the sentence it shows once `experiments` experiments are
/// done, for kTimeShown: the one text of these windows that tells the clock, how long they
/// took, which would differ from one making of the pictures to the next.
void ShowTimeTaken(QWidget& window, std::int64_t experiments) {
    auto* line = window.findChild<QLabel*>(QStringLiteral("progressText"));
    if (!line) throw SceneFault("The experiments' window has no progress line.");
    line->setText(QString::fromStdString(ProgressText(
        experiments, experiments, {.done = experiments, .total = experiments}, kTimeShown)));
    Settle();
}

/// Runs `window`'s ticks, its timers being stopped, until the run flat out has stopped at Stop
/// After's number.
void ThrowToStopAfter(MainWindow& window) {
    // Flat out, a tick throws a burst of thousands; a run still going after these has hung.
    constexpr int kMostTicks = 10'000;
    for (int tick = 0; !Stopped(window.state()); ++tick) {
        if (tick == kMostTicks) throw SceneFault("The run did not stop at Stop After.");
        window.timer1Tick();
    }
    if (ThrowCount(window.state().sumCounts) != window.state().stopAfter) {
        throw SceneFault("The run stopped short of Stop After.");
    }
}

}  // namespace

void PictureTheLoadedRun(const Studio& studio) {
    MainWindow& window = studio.window;
    ChooseInBox(window, "cmbDice", "Two Dice");
    Click(window, "btnProbs(0)");  // face 1 weighs 2, every other 1
    if (window.state().diceCount != 2 || window.state().faceWeights[0] != 2) {
        throw SceneFault("The dice are not two dice weighted 2:1:1:1:1:1.");
    }
    Trigger(window, "stopAfter10000");
    Click(window, "Command2");  // keep rolling
    Click(window, "Command2");  // flat out
    ThrowToStopAfter(window);
    Trigger(window, "showExactDistribution");
    Trigger(window, "showConvergence");
    Trigger(window, "showFaceTallies");
    QWidget* convergence = SecondWindowNamed(window, "convergenceWindow");
    SaveAtEveryZoom(studio, {{"main-window", {&window, convergence}},
                             {"convergence-window", {convergence}},
                             {"face-tallies", {SecondWindowNamed(window, "facesWindow")}}});
}

void PictureTheExperiments(const Studio& studio) {
    MainWindow& window = studio.window;
    Trigger(window, "testAgainstFairDice");
    Trigger(window, "stopAfterThrowsNeeded");
    // The menu's Repeat the Experiment and Power Curve take their seeds from the clock; these
    // are the same windows, made by the same module's functions, from a fixed seed.
    SecondWindow* results = ShownWhenDone(
        NewExperimentResultsWindow(window, studio.chartsModule,
                                   PlanExperiments(window.state(), kExperiments, kExperimentsSeed),
                                   studio.pool),
        "copyResults");
    ShowTimeTaken(*results, kExperiments);
    const std::optional<PowerCurvePlan> plan =
        PlanPowerCurve(window.state(), kPowerCurveExperiments, kExperimentsSeed);
    if (!plan) throw SceneFault("The dice have no power curve.");
    SecondWindow* curve = ShownWhenDone(
        NewPowerCurveWindow(window, studio.chartsModule, *plan, studio.pool), "copyPowerCurve");
    ShowTimeTaken(*curve, plan->each.experiments * static_cast<std::int64_t>(plan->throws.size()));
    SaveAtEveryZoom(studio, {{"repeated-experiments", {results}}, {"power-curve", {curve}}},
                    {results, curve});
}

}  // namespace rollwick::scenes
