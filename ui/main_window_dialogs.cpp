// SPDX-License-Identifier: MIT
// Rollwick: what the user hands the main window through a dialog: the weights of Dice of My
// Own…, and real dice's throws, typed in Enter Throws… or read from the file Open Throws… names.
#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

#include "readouts/throws_text.h"
#include "sim/entered_throws.h"
#include "sim/tested_dice.h"
#include "ui/enter_throws_dialog.h"
#include "ui/main_window.h"
#include "ui/own_dice_dialog.h"
#include "ui/real_throws.h"

namespace rollwick {

void MainWindow::askOwnDice() {
    auto* dialog = new OwnDiceDialog(*this, state_.ownWeights, state_.faceLabels, state_.diceCount);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::array<std::int16_t, kFaceCount> weights = dialog->weights();
        handle([&] { ChooseOwnDice(state_, weights); });
    });
    dialog->open();
}

bool MainWindow::openThrows(const QString& fileName) {
    const std::optional<EnteredThrows> throws =
        ThrowsFromFile(*this, fileName, ThrownDiceOf(state_));
    if (throws) handle([&] { EnterThrows(state_, *throws); });
    return throws.has_value();
}

void MainWindow::enterThrows() {
    auto* dialog = new EnterThrowsDialog(*this, ThrownDiceOf(state_), [this](const auto& throws) {
        handle([&] { EnterThrows(state_, throws); });
    });
    dialog->open();
}

}  // namespace rollwick
