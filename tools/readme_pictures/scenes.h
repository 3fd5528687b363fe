// SPDX-License-Identifier: MIT
// The README's scenes: the program's windows set up as a user would set them up, each saved as
// a picture at every zoom the README shows.
#pragma once

#include <QDir>
#include <QString>
#include <array>

namespace rollwick {

class ExperimentPool;
class MainWindow;

namespace scenes {

/// The zooms, in percent, that every picture is saved at.
inline constexpr std::array<int, 2> kPictureZooms{100, 150};

/// Where the scenes are set up and saved.
struct Studio {
    MainWindow& window;    ///< the main window at start-up, shown, its timers stopped
    QString chartsModule;  ///< the charts' module it loads its second windows from
    ExperimentPool& pool;  ///< the threads the experiments' windows share; outlives the window
    QDir pictures;         ///< the folder the pictures are written to
};

/// Two dice, face 1 twice as likely as each other, thrown flat out to Stop After's 10,000 throws,
/// with Show Exact Distribution on: "main-window" (the main window beside the convergence
/// window), "convergence-window" and "face-tallies". Leaves the run and the windows open.
void PictureTheLoadedRun(const Studio& studio);

/// The run of PictureTheLoadedRun() tested against fair dice, with Stop After at the throws
/// needed: "repeated-experiments" (1,000 experiments) and "power-curve", each run from a fixed
/// seed to the end.
void PictureTheExperiments(const Studio& studio);

}  // namespace scenes
}  // namespace rollwick
