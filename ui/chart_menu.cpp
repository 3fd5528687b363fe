// SPDX-License-Identifier: MIT
#include "ui/chart_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QStandardPaths>
#include <QWidget>
#include <optional>
#include <utility>

#include "readouts/counts_table.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/numbers.h"
#include "readouts/power_curve_readouts.h"
#include "readouts/stop_after_texts.h"
#include "sim/stop_after.h"
#include "ui/real_throws.h"
#include "ui/stop_after_dialog.h"
#include "ui/table_entries.h"
#include "ui/window_action.h"
#include "ui/window_saves.h"

namespace rollwick {
namespace {

/// The platform's Save As keys, or Ctrl+Shift+S where it has none (the offscreen platform and
/// a plain X server among them), so that the action has a key everywhere.
QList<QKeySequence> SaveAsKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (keys.isEmpty()) keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    return keys;
}

const QString kRollwickFilter = QStringLiteral("Rollwick files (*.rollwick)");

// Why an entry of the files cannot be chosen, in its tooltip.
constexpr char kNoRunKept[] = "No run is kept yet: a run is kept once it has throws.";
constexpr char kLockNeedsHidden[] = "Only hidden weights can be locked: choose Hide the Weights.";
constexpr char kLockedAlready[] = "The weights are locked already.";

/// Asks in an open dialog over `parent` for a Rollwick file; empty when it is cancelled.
QString AskOpenFileName(QWidget& parent) {
    QFileDialog dialog(&parent, QStringLiteral("Open"), QString(),
                       kRollwickFilter + QStringLiteral(";;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

/// Enables `entry` when `why` is empty, and otherwise says in its tooltip why it cannot be chosen.
void EnableOrSayWhy(QAction* entry, const char* why) {
    entry->setEnabled(why == nullptr);
    entry->setToolTip(why ? QString::fromUtf8(why) : QString());
}

}  // namespace

ChartMenu::ChartMenu(QWidget& window, ChartMenuHooks hooks)
    : QObject(&window),
      window_(window),
      hooks_(std::move(hooks)),
      menu_(new QMenu(&window)),
      saves_(new WindowSaves(window)) {
    setObjectName(QStringLiteral("chartMenu"));
    menu_->setObjectName(QStringLiteral("chartContextMenu"));

    QAction* exact = AddWindowAction(window_, *menu_, QStringLiteral("showExactDistribution"),
                                     QStringLiteral("Show Exact Distribution"));
    exact->setCheckable(true);
    // Not Ctrl+E: in a line edit such as the dice box's that moves to the end of the text.
    exact->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(exact, &QAction::toggled, this, hooks_.showExact);

    QAction* normal = AddWindowAction(window_, *menu_, QStringLiteral("showNormalApproximation"),
                                      QStringLiteral("Show Normal Approximation"));
    normal->setCheckable(true);
    connect(normal, &QAction::toggled, this, hooks_.showNormal);

    QAction* convergence = AddWindowAction(window_, *menu_, QStringLiteral("showConvergence"),
                                           QStringLiteral("Show Convergence"));
    convergence->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(convergence, &QAction::triggered, this, hooks_.showConvergence);
    menu_->addSeparator();

    const TableEntries counts =
        AddTableEntries(window_, *menu_, *saves_,
                        {.copyName = "copyCounts",
                         .copyText = QStringLiteral("Copy Counts"),
                         .saveName = "saveCountsAs",
                         .saveTitle = QStringLiteral("Save Counts As"),
                         .proposedName = QStringLiteral("rollwick-counts.csv")},
                        [this] { return std::optional<Table>(countsTable()); });
    counts.copy->setShortcut(QKeySequence::Copy);
    counts.save->setShortcuts(SaveAsKeys());
    saves_->addEntry(*menu_, {.objectName = "saveChartAs",
                              .title = QStringLiteral("Save Chart As"),
                              .filter = QStringLiteral("PNG pictures (*.png)"),
                              .proposedName = QStringLiteral("rollwick-chart.png"),
                              .save = [this](const QString& name) { saveChart(name); }});
    addExperimentActions();
    menu_->addSeparator();
    QAction* faces = AddWindowAction(window_, *menu_, QStringLiteral("showFaceTallies"),
                                     QStringLiteral("Show Face Tallies"));
    faces->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(faces, &QAction::triggered, this, hooks_.showFaces);
    addRepeatActions();
    addRealThrowsActions();
    addFileActions();
    addViewActions();
}

void ChartMenu::addViewActions() {
    menu_->addSeparator();
    view_ = new ViewEntries(window_, *menu_, hooks_.view);
}

void ChartMenu::showViewing(const Viewing& viewing) {
    view_->show(viewing);
}

void ChartMenu::addFileActions() {
    menu_->addSeparator();
    QMenu* files = menu_->addMenu(QStringLiteral("Files"));
    files->setObjectName(QStringLiteral("filesMenu"));
    files->setToolTipsVisible(true);
    QAction* open =
        AddWindowAction(window_, *files, QStringLiteral("openFile"), QStringLiteral("Open\u2026"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, [this] {
        const QString name = AskOpenFileName(window_);
        if (!name.isEmpty()) hooks_.openFile(name);
    });
    carryOn_ = AddWindowAction(window_, *files, QStringLiteral("carryOnTheLastRun"),
                               QStringLiteral("Carry On the Last Run"));
    connect(carryOn_, &QAction::triggered, this, [this] { hooks_.carryOn(); });
    files->addSeparator();
    struct FileSave {
        const char* objectName;
        const char* title;
        const char* proposedName;
        RollwickFileKind kind;
    };
    for (const FileSave& save :
         {FileSave{"saveRunAs", "Save Run As", "rollwick-run.rollwick", RollwickFileKind::Run},
          FileSave{"saveDieAs", "Save Die As", "rollwick-die.rollwick", RollwickFileKind::Die}}) {
        saves_->addEntry(*files, {.objectName = save.objectName,
                                  .title = QString::fromUtf8(save.title),
                                  .filter = kRollwickFilter,
                                  .proposedName = QString::fromUtf8(save.proposedName),
                                  .save = [this, kind = save.kind](const QString& name) {
                                      saveFile(name, kind);
                                  }});
    }
    lock_ = AddWindowAction(window_, *files, QStringLiteral("lockWithPassword"),
                            QStringLiteral("Lock with a Password\u2026"));
    connect(lock_, &QAction::triggered, this, [this] { hooks_.lockWeights(); });
    showLockable({});
    // Whether a run is kept changes outside the window too, so it is asked as the menu opens.
    for (QMenu* menu : {menu_, files}) {
        connect(menu, &QMenu::aboutToShow, this, &ChartMenu::showLastRunKept);
    }
}

void ChartMenu::showLockable(const ChartChoices& choices) {
    EnableOrSayWhy(lock_, choices.weightsLocked    ? kLockedAlready
                          : !choices.weightsHidden ? kLockNeedsHidden
                                                   : nullptr);
}

void ChartMenu::showLastRunKept() {
    EnableOrSayWhy(carryOn_, hooks_.lastRunKept && hooks_.lastRunKept() ? nullptr : kNoRunKept);
}

QAction* ChartMenu::addAction(QMenu* into, const QString& name, const QString& text) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(name);
    into->addAction(action);
    return action;
}

void ChartMenu::addExperimentActions() {
    menu_->addSeparator();
    QMenu* stopAfter = menu_->addMenu(QStringLiteral("Stop After"));
    stopAfter->setObjectName(QStringLiteral("stopAfterMenu"));
    auto* numbers = new QActionGroup(this);
    for (const std::int64_t throws : kStopAfterChoices) {
        const QString number = QString::number(throws);
        QAction* entry = addAction(
            stopAfter, QStringLiteral("stopAfter") + (throws == 0 ? "Never" : number),
            throws == 0 ? QStringLiteral("Never")
                        : QString::fromStdString(GroupedCount(throws)) + QStringLiteral(" throws"));
        entry->setCheckable(true);
        entry->setChecked(throws == 0);
        numbers->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, throws] { hooks_.stopAfter(throws); });
        stopAfter_.emplace_back(throws, entry);
    }
    addStopAfterOthers(*stopAfter, *numbers);
    QAction* runAgain =
        AddWindowAction(window_, *menu_, QStringLiteral("runAgain"), QStringLiteral("Run Again"));
    connect(runAgain, &QAction::triggered, this, [this] { hooks_.runAgain(); });
    QAction* newRun =
        AddWindowAction(window_, *menu_, QStringLiteral("newRun"), QStringLiteral("New Run"));
    connect(newRun, &QAction::triggered, this, [this] { hooks_.newRun(); });
    menu_->addSeparator();
    addTestAgainstActions();
    hideWeights_ = AddWindowAction(window_, *menu_, QStringLiteral("hideTheWeights"),
                                   QStringLiteral("Hide the Weights"));
    hideWeights_->setCheckable(true);
    connect(hideWeights_, &QAction::triggered, this, [this](bool hidden) {
        hooks_.hideWeights(hidden);
        // A change the window refused (locked weights) leaves the state's choice checked.
        if (shown_) hideWeights_->setChecked(shown_->weightsHidden);
    });
}

void ChartMenu::addTestAgainstActions() {
    QMenu* against = menu_->addMenu(QStringLiteral("Test Against"));
    against->setObjectName(QStringLiteral("testAgainstMenu"));
    auto* dice = new QActionGroup(this);
    diceInForce_ = addAction(against, QStringLiteral("testAgainstDiceInForce"),
                             QStringLiteral("The Dice in Force"));
    fairDice_ =
        addAction(against, QStringLiteral("testAgainstFairDice"), QStringLiteral("Fair Dice"));
    ownDice_ = addAction(against, QStringLiteral("testAgainstOwnDice"),
                         QStringLiteral("Dice of My Own\u2026"));
    for (QAction* entry : {diceInForce_, fairDice_, ownDice_}) {
        entry->setCheckable(true);
        dice->addAction(entry);
    }
    connect(diceInForce_, &QAction::triggered, this,
            [this] { hooks_.testAgainst(TestAgainst::DiceInForce); });
    connect(fairDice_, &QAction::triggered, this,
            [this] { hooks_.testAgainst(TestAgainst::FairDice); });
    // The entry shows checked once the weights asked for are in force, not while they are asked.
    connect(ownDice_, &QAction::triggered, this, [this] {
        showTestedAgainst(shown_ ? shown_->testAgainst : TestAgainst::DiceInForce);
        hooks_.ownDice();
    });
    diceInForce_->setChecked(true);
}

void ChartMenu::showTestedAgainst(TestAgainst against) {
    switch (against) {
        case TestAgainst::DiceInForce:
            diceInForce_->setChecked(true);
            return;
        case TestAgainst::FairDice:
            fairDice_->setChecked(true);
            return;
        case TestAgainst::OwnDice:
            ownDice_->setChecked(true);
            return;
    }
}

void ChartMenu::addStopAfterOthers(QMenu& stopAfter, QActionGroup& numbers) {
    stopAfter.addSeparator();
    stopAfterNeeded_ = addAction(&stopAfter, QStringLiteral("stopAfterThrowsNeeded"), QString());
    stopAfterNeeded_->setVisible(false);
    connect(stopAfterNeeded_, &QAction::triggered, this, [this] {
        if (shown_ && shown_->throwsNeeded) hooks_.stopAfter(*shown_->throwsNeeded);
    });
    stopAfterOther_ = addAction(&stopAfter, QStringLiteral("stopAfterOther"),
                                QString::fromUtf8(kStopAfterOtherText));
    connect(stopAfterOther_, &QAction::triggered, this, [this] {
        // The entry checks itself as it is chosen: until a number is taken, the one in force
        // shows checked again.
        const std::int64_t inForce = shown_ ? shown_->stopAfter : 0;
        if (shown_) showStopAfter(*shown_);
        StopAfterDialog::open(window_, inForce,
                              [this](std::int64_t throws) { hooks_.stopAfter(throws); });
    });
    for (QAction* entry : {stopAfterNeeded_, stopAfterOther_}) {
        entry->setCheckable(true);
        numbers.addAction(entry);
    }
}

void ChartMenu::showStopAfter(const ChartChoices& choices) {
    stopAfterNeeded_->setVisible(choices.throwsNeeded.has_value());
    if (choices.throwsNeeded) {
        stopAfterNeeded_->setText(
            QString::fromStdString(ThrowsNeededEntryText(*choices.throwsNeeded)));
    }
    for (const auto& [throws, entry] : stopAfter_) {
        if (throws == choices.stopAfter) {
            entry->setChecked(true);
            return;
        }
    }
    (choices.throwsNeeded == choices.stopAfter ? stopAfterNeeded_ : stopAfterOther_)
        ->setChecked(true);
}

void ChartMenu::addRealThrowsActions() {
    menu_->addSeparator();
    QMenu* real = menu_->addMenu(QStringLiteral("Real Throws"));
    real->setObjectName(QStringLiteral("realThrowsMenu"));
    QAction* open =
        addAction(real, QStringLiteral("openThrows"), QStringLiteral("Open Throws\u2026"));
    connect(open, &QAction::triggered, this, [this] {
        const QString name = AskThrowsFileName(
            window_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (!name.isEmpty()) hooks_.openThrows(name);
    });
    QAction* enter =
        addAction(real, QStringLiteral("enterThrows"), QStringLiteral("Enter Throws\u2026"));
    connect(enter, &QAction::triggered, this, [this] { hooks_.enterThrows(); });
}

void ChartMenu::addRepeatActions() {
    menu_->addSeparator();
    // The tooltip of a disabled entry is all that says why it cannot be chosen.
    menu_->setToolTipsVisible(true);
    repeat_ = menu_->addMenu(QStringLiteral("Repeat the Experiment"));
    repeat_->setObjectName(QStringLiteral("repeatExperimentMenu"));
    repeat_->setToolTipsVisible(true);
    for (const std::int64_t experiments : kRepeatChoices) {
        QAction* entry =
            addAction(repeat_, QStringLiteral("repeatExperiment") + QString::number(experiments),
                      QString::fromStdString(RepeatEntryText(experiments, 0)));
        connect(entry, &QAction::triggered, this,
                [this, experiments] { hooks_.repeatExperiment(experiments); });
        repeatEntries_.emplace_back(experiments, entry);
    }
    repeat_->addSeparator();
    powerCurve_ =
        addAction(repeat_, QStringLiteral("powerCurve"), QString::fromUtf8(kPowerCurveEntryText));
    connect(powerCurve_, &QAction::triggered, this, [this] { hooks_.powerCurve(); });
    showRepeatable(0, std::nullopt);
}

void ChartMenu::showRepeatable(std::int64_t stopAfter,
                               const std::optional<std::string>& powerCurveWhy) {
    const std::optional<std::string> why = RepeatUnavailableWhy(stopAfter);
    const QString tip = why ? QString::fromStdString(*why) : QString();
    // The submenu opens while any of its entries can be chosen; shut, it says what opens it.
    repeat_->menuAction()->setEnabled(!why || !powerCurveWhy);
    repeat_->menuAction()->setToolTip(why && powerCurveWhy ? tip : QString());
    for (const auto& [experiments, entry] : repeatEntries_) {
        entry->setText(QString::fromStdString(RepeatEntryText(experiments, stopAfter)));
        entry->setEnabled(!why);
        entry->setToolTip(tip);
    }
    powerCurve_->setEnabled(!powerCurveWhy);
    powerCurve_->setToolTip(powerCurveWhy ? QString::fromStdString(*powerCurveWhy) : QString());
}

void ChartMenu::showChoices(const ChartChoices& choices) {
    if (shown_ == choices) return;
    shown_ = choices;
    showStopAfter(choices);
    showTestedAgainst(choices.testAgainst);
    diceInForce_->setEnabled(!choices.weightsHidden);
    hideWeights_->setChecked(choices.weightsHidden);
    showRepeatable(choices.stopAfter, choices.powerCurveWhy);
    showLockable(choices);
}

void ChartMenu::popup(const QPoint& globalPos) {
    menu_->popup(globalPos);
}

Table ChartMenu::countsTable() const {
    return CountsTableOf(hooks_.countsRows());
}

void ChartMenu::copyCounts() const {
    CopyTable(countsTable());
}

bool ChartMenu::saveCounts(const QString& fileName) {
    return saves_->saveTable(fileName, countsTable());
}

bool ChartMenu::saveChart(const QString& fileName) {
    return saves_->savePicture(fileName);
}

bool ChartMenu::saveFile(const QString& fileName, RollwickFileKind kind) {
    return saves_->saveBytes(fileName, hooks_.fileBytes(kind));
}

}  // namespace rollwick
