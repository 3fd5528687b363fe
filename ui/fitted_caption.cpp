// SPDX-License-Identifier: MIT
#include "ui/fitted_caption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace rollwick {

namespace {

constexpr double kSizeStep = 0.5;
constexpr double kSmallestSize = 1.0;

/// Where the style draws the caption of `button`: the button less its frame.
QRect LabelArea(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

bool Fits(const QFont& font, const QString& text, const QSize& area) {
    const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace

void ShowFittedCaption(QPushButton* button, const QString& text, double points) {
    const QSize area = LabelArea(button).size();
    QFont font = button->font();
    font.setPointSizeF(points);
    while (font.pointSizeF() - kSizeStep >= kSmallestSize && !Fits(font, text, area)) {
        font.setPointSizeF(font.pointSizeF() - kSizeStep);
    }
    button->setFont(font);
    button->setText(text);
}

}  // namespace rollwick
