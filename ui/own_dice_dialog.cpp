// SPDX-License-Identifier: MIT
#include "ui/own_dice_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "readouts/own_dice_texts.h"
#include "sim/tested_dice.h"

namespace rollwick {

OwnDiceDialog::OwnDiceDialog(QWidget& parent, const std::array<std::int16_t, kFaceCount>& weights,
                             const std::array<std::int16_t, kFaceCount>& labels, int diceCount)
    : QDialog(&parent) {
    setObjectName(QStringLiteral("ownDiceDialog"));
    setWindowTitle(QStringLiteral("Dice of My Own"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QString::fromStdString(OwnDiceHeading(labels, diceCount)), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    for (int k = 0; k < kFaceCount; ++k) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QStringLiteral("ownWeight%1").arg(k + 1));
        box->setRange(0, kMaxWeight);
        box->setValue(weights[k]);
        form->addRow(QString::fromStdString(OwnWeightName(k + 1, labels[k])), box);
        boxes_[k] = box;
    }
    layout->addLayout(form);
    refusal_ = new QLabel(QString::fromUtf8(kAllWeightsZero), this);
    refusal_->setObjectName(QStringLiteral("ownDiceRefusal"));
    refusal_->setWordWrap(true);
    refusal_->hide();
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnDiceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OwnDiceDialog::reject);
    layout->addWidget(buttons);
}

std::array<std::int16_t, kFaceCount> OwnDiceDialog::weights() const {
    std::array<std::int16_t, kFaceCount> weights{};
    for (int k = 0; k < kFaceCount; ++k) weights[k] = static_cast<std::int16_t>(boxes_[k]->value());
    return weights;
}

void OwnDiceDialog::accept() {
    if (!AreOwnWeights(weights())) {
        refusal_->show();
        return;
    }
    QDialog::accept();
}

}  // namespace rollwick
