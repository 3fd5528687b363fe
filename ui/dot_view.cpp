// SPDX-License-Identifier: MIT
#include "ui/dot_view.h"

#include <QPainter>

namespace rollwick {

DotView::DotView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fill and thin border both in the text colour, as menus draw their text.
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace rollwick
