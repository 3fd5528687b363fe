// SPDX-License-Identifier: MIT
#include "ui/dot_view.h"

#include <QPainter>

namespace rollwick {
namespace {

// The border's width at the actual size.
constexpr double kBorderPixels = 1.0;

}  // namespace

DotView::DotView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotView::setZoom(double zoom) {
    zoom_ = zoom;
    update();
}

void DotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fill and thin border both in the text colour, as menus draw their text.
    const QColor ink = palette().color(QPalette::WindowText);
    const double border = kBorderPixels * zoom_;
    painter.setPen(QPen(ink, border));
    painter.setBrush(ink);
    const double inset = border / 2;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace rollwick
