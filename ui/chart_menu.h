// SPDX-License-Identifier: MIT
// Rollwick: the chart's context menu. It turns the exact distribution's marks and the normal
// curve on and off, opens the convergence window, and takes the counts and the chart out of
// the program, to the clipboard or to files.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/rollwick_file.h"
#include "readouts/counts_table.h"
#include "readouts/table_text.h"
#include "sim/test_against.h"
#include "ui/view_entries.h"
#include "ui/viewing.h"

class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QWidget;

namespace rollwick {

class WindowSaves;

/// What the menu asks of the window it serves.
struct ChartMenuHooks {
    /// One row for each sum the dice in force can throw, with its count and exact probability.
    std::function<std::vector<CountsRow>()> countsRows;
    /// Draws (true) or takes away (false) the marks of the exact distribution over the bars.
    std::function<void(bool shown)> showExact;
    // The hooks below start empty, for a menu whose other entries no one acts on.
    /// Draws (true) or takes away (false) the normal approximation's curve over the bars.
    std::function<void(bool shown)> showNormal = {};
    /// Opens the convergence window, or brings it to the front.
    std::function<void()> showConvergence = {};
    /// Opens the window of the face tallies, or brings it to the front.
    std::function<void()> showFaces = {};
    /// Stop After: the number of throws at which throwing stops, 0 for Never.
    std::function<void(std::int64_t throws)> stopAfter = {};
    /// Run Again and New Run.
    std::function<void()> runAgain = {};
    std::function<void()> newRun = {};
    /// Test Against: the dice in force or fair dice (the user's own go through ownDice).
    std::function<void(TestAgainst choice)> testAgainst = {};
    /// Hide the Weights: hides (true) or shows (false) the weights.
    std::function<void(bool hidden)> hideWeights = {};
    /// Repeat the Experiment: `experiments` experiments of the Stop After number of throws.
    std::function<void(std::int64_t experiments)> repeatExperiment = {};
    /// Test Against's Dice of My Own…: asks for the user's own weights, to test against them.
    std::function<void()> ownDice = {};
    /// Repeat the Experiment's Power Curve: opens a power curve window of the dice as they stand.
    std::function<void()> powerCurve = {};
    /// Open Throws…: makes the throws that the file `fileName` holds the run, or says why not.
    std::function<void(const QString& fileName)> openThrows = {};
    /// Enter Throws…: opens the dialog for typing throws in.
    std::function<void()> enterThrows = {};
    /// The Rollwick file of the window's state: a die, or the whole run.
    std::function<QByteArray(RollwickFileKind kind)> fileBytes = {};
    /// Opens the Rollwick file `fileName` in the window, or says over it why it cannot.
    std::function<void(const QString& fileName)> openFile = {};
    /// Carry On the Last Run, and whether a run is kept to carry on.
    std::function<void()> carryOn = {};
    std::function<bool()> lastRunKept = {};
    /// Lock with a Password…: asks for the password that locks the hidden weights.
    std::function<void()> lockWeights = {};
    /// The View entries: the viewing of every window, and how far the main window may zoom.
    ViewHooks view = {};
};

/// What the experiment entries show checked, as the window's state has it.
struct ChartChoices {
    std::int64_t stopAfter = 0;                          ///< 0 for Never
    TestAgainst testAgainst = TestAgainst::DiceInForce;  ///< TestedAgainstOf() the state
    bool weightsHidden = false;  ///< The Dice in Force cannot then be chosen
    bool weightsLocked = false;  ///< they can then be locked no more
    /// The throws needed that Stop After offers (StopAfterNeededOf()); none hides the entry.
    std::optional<std::int64_t> throwsNeeded = std::nullopt;
    /// Why the power curve cannot be drawn (PowerCurveUnavailableWhy()); none while it can.
    std::optional<std::string> powerCurveWhy = std::nullopt;

    friend bool operator==(const ChartChoices&, const ChartChoices&) = default;
};

/// The menu and its actions. The actions belong to the window, so their shortcuts work wherever
/// the window has the focus, except that the dice box keeps its own editing keys:
/// - "Show Exact Distribution" (Ctrl+Shift+E), checkable, off at start-up;
/// - "Show Normal Approximation", checkable, off at start-up;
/// - "Show Convergence" (Ctrl+Shift+G);
/// - "Copy Counts" (the standard Copy key): the counts as tab-separated text on the clipboard;
/// - "Save Counts As…" (the standard Save As key, Ctrl+Shift+S where the platform has none):
///   the counts as a CSV file;
/// - "Save Chart As…": the whole window as a PNG picture;
/// - "Stop After", a submenu of exclusive entries: Never (checked at start-up), 100, 1,000,
///   10,000, 100,000 and 1,000,000 throws, then "The Throws Needed (N)" while there are throws
///   needed to offer, and "Other…", which opens a StopAfterDialog for any other number; the
///   entry of the number in force shows checked, Other… for a number no other entry offers;
/// - "Run Again" and "New Run";
/// - "Test Against", a submenu of "The Dice in Force" (checked at start-up), "Fair Dice" and
///   "Dice of My Own…", which asks for the weights and shows checked only once they are in force;
/// - "Hide the Weights", checkable, off at start-up;
/// - "Show Face Tallies" (Ctrl+Shift+F).
/// - "Repeat the Experiment", a submenu of kRepeatChoices experiments of the Stop After number
///   of throws, which cannot be chosen while Stop After is Never, their tooltip then saying why,
///   and "Power Curve", which cannot be chosen while ChartChoices::powerCurveWhy says why; the
///   submenu itself cannot be opened while none of its entries can be chosen;
/// - "Real Throws", a submenu of "Open Throws…" (an open dialog, then the openThrows hook) and
///   "Enter Throws…";
/// - "Files", a submenu: "Open…" (the standard Open key), "Carry On the Last Run" (which
///   cannot be chosen while no run is kept; its tooltip then says why); "Save Run As…",
///   "Save Die As…" and "Lock with a Password…", which can be chosen only while the weights
///   are hidden and not yet locked;
/// - "View", a submenu of Zoom In, Zoom Out, Actual Size and Projector Colours (ViewEntries).
/// The save dialogs start in the folder last saved into, remembered for the session only and
/// only once a save there succeeded; Open Throws' dialog starts in the documents folder.
class ChartMenu final : public QObject {
    Q_OBJECT

  public:
    /// Builds the menu for `window`, which owns it and its actions, parents its dialogs and is
    /// the picture "Save Chart As…" saves. The menu calls a hook only when the user, or a test,
    /// acts on its entry, which must then be set.
    ChartMenu(QWidget& window, ChartMenuHooks hooks);

    /// Checks the experiment entries as `choices` says, without acting on them; while the
    /// weights are hidden "The Dice in Force" cannot be chosen.
    /// Does nothing when `choices` are those it last showed.
    void showChoices(const ChartChoices& choices);

    /// Opens the menu at `globalPos` without waiting for it to close.
    void popup(const QPoint& globalPos);

    /// Puts the counts on the clipboard, with the user's decimal point.
    void copyCounts() const;
    /// Writes the counts as CSV to `fileName` whole or not at all (see WriteWholeFile); reports
    /// a failure in a message box, opened window-modal without waiting for it to close, that
    /// names the file and the reason. Returns whether the file was written; only then does the
    /// file's folder become the dialogs' start.
    bool saveCounts(const QString& fileName);
    /// Writes the whole window as a PNG picture to `fileName`, as saveCounts writes the counts;
    /// a picture the encoder cannot make is a failure too, and nothing is written.
    bool saveChart(const QString& fileName);
    /// Writes the Rollwick file of `kind` to `fileName`, as saveCounts writes the counts.
    bool saveFile(const QString& fileName, RollwickFileKind kind);
    /// Enables Carry On the Last Run while a run is kept, and says why not while none is. The
    /// menu asks before it shows; the window tells it after it kept the run.
    void showLastRunKept();
    /// Shows `viewing`, the one in force, in the View entries (ViewEntries::show()).
    void showViewing(const Viewing& viewing);

  private:
    /// The counts as Copy Counts and Save Counts As… take them out.
    Table countsTable() const;
    /// An action of `window_` in the submenu `into`.
    QAction* addAction(QMenu* into, const QString& name, const QString& text);
    /// Stop After, Run Again, New Run, Test Against and Hide the Weights.
    void addExperimentActions();
    /// Test Against's submenu.
    void addTestAgainstActions();
    /// Checks the entry of Test Against that names `against`.
    void showTestedAgainst(TestAgainst against);
    /// Repeat the Experiment's submenu.
    void addRepeatActions();
    /// Real Throws' submenu: Open Throws… and Enter Throws….
    void addRealThrowsActions();
    /// The submenu of the Rollwick files: opening, carrying on, saving and locking.
    void addFileActions();
    /// Enables Lock with a Password… as `choices` allow, saying why while they do not.
    void showLockable(const ChartChoices& choices);
    /// Enables Repeat the Experiment's entries for Stop After at `stopAfter`, and names their
    /// throws; while it is Never, disables them with a tooltip that says why. Enables Power
    /// Curve unless `powerCurveWhy`, its tooltip.
    void showRepeatable(std::int64_t stopAfter, const std::optional<std::string>& powerCurveWhy);
    /// The entries beyond Stop After's fixed numbers: The Throws Needed and Other….
    void addStopAfterOthers(QMenu& stopAfter, QActionGroup& numbers);
    /// Checks Stop After's entry of `choices`' number, and offers its throws needed.
    void showStopAfter(const ChartChoices& choices);
    /// The View submenu, at the end of the menu.
    void addViewActions();

    QWidget& window_;
    ChartMenuHooks hooks_;
    QMenu* menu_ = nullptr;
    WindowSaves* saves_ = nullptr;                              ///< owned by the window
    std::vector<std::pair<std::int64_t, QAction*>> stopAfter_;  ///< each number and its entry
    QAction* stopAfterNeeded_ = nullptr;                        ///< The Throws Needed (N)
    QAction* stopAfterOther_ = nullptr;                         ///< Other…
    QAction* diceInForce_ = nullptr;
    QAction* fairDice_ = nullptr;
    QAction* ownDice_ = nullptr;
    QAction* hideWeights_ = nullptr;
    QMenu* repeat_ = nullptr;
    std::vector<std::pair<std::int64_t, QAction*>> repeatEntries_;  ///< each number and its entry
    QAction* powerCurve_ = nullptr;
    std::optional<ChartChoices> shown_;  ///< the choices last shown; none before the first
    QAction* carryOn_ = nullptr;
    QAction* lock_ = nullptr;
    ViewEntries* view_ = nullptr;  ///< owned by the window
};

}  // namespace rollwick
