// SPDX-License-Identifier: MIT
// Rollwick: Dice of My Own…, the dialog in which the user gives six weights of their own for
// the dice the throws are tested against. It shows the labels and the number of the dice in
// force, which the dice given take; it refuses weights that are all 0, saying so in the dialog.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "stats/dice_limits.h"

class QLabel;
class QSpinBox;

namespace rollwick {

/// The dialog. It blocks only the window it belongs to (window-modal) and is opened with open(),
/// so nothing waits on it; a test sets its boxes and calls accept() as a user's OK would.
class OwnDiceDialog final : public QDialog {
    Q_OBJECT

  public:
    /// A dialog of `parent` at `weights` (each from 0 to kMaxWeight), for dice labelled `labels`,
    /// `diceCount` of them. Object names: "ownDiceDialog", its boxes "ownWeight1" to
    /// "ownWeight6", the refusal "ownDiceRefusal".
    OwnDiceDialog(QWidget& parent, const std::array<std::int16_t, kFaceCount>& weights,
                  const std::array<std::int16_t, kFaceCount>& labels, int diceCount);

    /// The weights the boxes hold.
    std::array<std::int16_t, kFaceCount> weights() const;

    /// OK: closes the dialog as accepted when the weights are not all 0 (AreOwnWeights());
    /// otherwise shows why in the dialog and stays open, accepting nothing.
    void accept() override;

  private:
    std::array<QSpinBox*, kFaceCount> boxes_{};
    QLabel* refusal_ = nullptr;
};

}  // namespace rollwick
