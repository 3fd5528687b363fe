// SPDX-License-Identifier: MIT
#include "ui/zoomed_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <cmath>
#include <map>

namespace rollwick {
namespace {

/// The application's style with its lengths `zoom` times as long.
class ZoomedProxyStyle final : public QProxyStyle {
  public:
    explicit ZoomedProxyStyle(double zoom)
        : QProxyStyle(QApplication::style()->name()), zoom_(zoom) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return zoomed(QProxyStyle::pixelMetric(metric, option, widget));
    }

    /// The room around the contents is already the zoomed metrics'; what the style or the
    /// control adds as a fixed number of pixels is zoomed here: a button's least width (the
    /// width the style gives a button with no text), and the room a progress bar leaves above
    /// and below its text.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = contents;
        if (type == CT_ProgressBar && widget != nullptr) {
            const int room = contents.height() - widget->fontMetrics().height();
            size.setHeight(widget->fontMetrics().height() + zoomed(room));
        }
        size = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_PushButton) return size;
        const QSize least = QProxyStyle::sizeFromContents(type, option, {0, 0}, widget);
        return size.expandedTo({zoomed(least.width()), 0});
    }

  private:
    int zoomed(int length) const { return static_cast<int>(std::lround(length * zoom_)); }

    double zoom_;
};

/// The style at `zoom`, made the first time it is asked for; none at actual size.
QStyle* StyleAt(double zoom) {
    // Owned by the application, which outlives every window that draws in them.
    static std::map<long, QPointer<QStyle>> styles;
    const long percent = std::lround(zoom * 100.0);
    if (percent == 100) return nullptr;
    QPointer<QStyle>& style = styles[percent];
    if (style.isNull()) {
        style = new ZoomedProxyStyle(zoom);
        style->setParent(qApp);
    }
    return style.data();
}

}  // namespace

void ZoomStyle(QWidget& window, double zoom) {
    QStyle* style = StyleAt(zoom);
    // A widget given its style again is polished and laid out again; one that has it is left.
    QStyle* shown = style != nullptr ? style : QApplication::style();
    const auto give = [style, shown](QWidget& widget) {
        if (widget.style() != shown) widget.setStyle(style);
    };
    give(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) give(*widget);
}

}  // namespace rollwick
