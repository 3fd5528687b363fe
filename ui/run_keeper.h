// SPDX-License-Identifier: MIT
// Rollwick: nothing is lost. While a run has throws, it is kept whole in the user's state
// folder, so that a crash, a logout or a closed lid leaves it to be carried on.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace rollwick {

/// How often a run that throws is kept at the least.
inline constexpr std::chrono::seconds kKeepInterval{60};

/// The file the last run is kept in: rollwick/last.rollwick in $XDG_STATE_HOME, or in
/// ~/.local/state where that is unset, empty or not an absolute path, as the XDG base directory
/// rules say. Qt names no state folder of its own, so the variable is read here.
QString KeptRunFile();

/// Keeps the run of one window in KeptRunFile().
class RunKeeper final : public QObject {
    Q_OBJECT

  public:
    /// A keeper owned by `parent`; `runBytes` gives the Rollwick file of the run in force, or
    /// nothing while the run has no throws. It keeps nothing until start().
    RunKeeper(QObject& parent, std::function<std::optional<QByteArray>()> runBytes);

    /// From now on keeps the run every kKeepInterval, when the application is about to quit,
    /// and when the session manager asks the program to save its data before a logout.
    void start();

    /// Writes the run whole (WriteWholeFile) to KeptRunFile(), making its folder for the user
    /// alone, when it has throws and differs from the run last kept. Returns whether the file
    /// holds the run in force afterwards. A failure is said on standard error, since at quit
    /// or logout there is no window to say it in, and leaves the file kept before as it was.
    bool keep();

  private:
    std::function<std::optional<QByteArray>()> runBytes_;
    QTimer* timer_ = nullptr;
    QByteArray kept_;  ///< the bytes last written, so that a run at rest is not written again
};

}  // namespace rollwick
