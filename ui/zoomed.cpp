// SPDX-License-Identifier: MIT
#include "ui/zoomed.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QWidget>
#include <cmath>

#include "ui/viewing.h"
#include "ui/zoomed_layout.h"

namespace rollwick {
namespace {

int ZoomedPixels(int actual, double zoom) {
    return static_cast<int>(std::lround(actual * zoom));
}

}  // namespace

QFont Zoomed(QFont actual, double zoom) {
    if (actual.pointSizeF() > 0) {
        actual.setPointSizeF(actual.pointSizeF() * zoom);
    } else {
        actual.setPixelSize(ZoomedPixels(actual.pixelSize(), zoom));
    }
    return actual;
}

QSize Zoomed(const QSizeF& actual, double zoom) {
    return (actual * zoom).toSize();
}

QMargins Zoomed(const QMargins& actual, double zoom) {
    return {ZoomedPixels(actual.left(), zoom), ZoomedPixels(actual.top(), zoom),
            ZoomedPixels(actual.right(), zoom), ZoomedPixels(actual.bottom(), zoom)};
}

QFont ActualApplicationFont() {
    // Kept the first time it is asked for, which is before ZoomApplicationFont() first sets it;
    // kept by the application rather than in a static, since the charts' module has copies of
    // its own of this library's statics, first asked for once the program may be zoomed.
    return ActualSize(*qApp, "rollwickActualFont", QApplication::font());
}

AtActualSize::AtActualSize() : was_(QApplication::font()) {
    const QFont actual = ActualApplicationFont();
    if (was_ != actual) QApplication::setFont(actual);
}

AtActualSize::~AtActualSize() {
    if (QApplication::font() != was_) QApplication::setFont(was_);
}

void ZoomApplicationFont(const Viewing& viewing) {
    const QFont zoomed = Zoomed(ActualApplicationFont(), viewing.zoom());
    if (QApplication::font() != zoomed) QApplication::setFont(zoomed);
}

void ZoomLayouts(QWidget& window, double zoom) {
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        if (WithinZoomedLayout(*layout)) continue;
        layout->setContentsMargins(
            Zoomed(ActualSize(*layout, "actualMargins", layout->contentsMargins()), zoom));
        // A layout whose spacing differs across and down says -1, and keeps the style's.
        const int spacing = ActualSize(*layout, "actualSpacing", layout->spacing());
        if (spacing >= 0) layout->setSpacing(ZoomedPixels(spacing, zoom));
    }
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        header->setDefaultSectionSize(ZoomedPixels(
            ActualSize(*header, "actualSectionSize", header->defaultSectionSize()), zoom));
    }
}

}  // namespace rollwick
