// SPDX-License-Identifier: MIT
#include "ui/zoomed_layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QStyle>
#include <QWidget>
#include <QWidgetItem>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace rollwick {
namespace {

int Times(int length, double zoom) {
    return static_cast<int>(std::lround(length * zoom));
}

/// `size`, found at `zoom`, at actual size; a size without bound stays one.
QSize AtActual(const QSize& size, double zoom) {
    const auto one = [zoom](int length) {
        return length >= QLAYOUTSIZE_MAX ? length : Times(length, 1.0 / zoom);
    };
    return {one(size.width()), one(size.height())};
}

QSize AtZoom(const QSize& size, double zoom) {
    const auto one = [zoom](int length) {
        return length >= QLAYOUTSIZE_MAX ? length : std::min(Times(length, zoom), QLAYOUTSIZE_MAX);
    };
    return {one(size.width()), one(size.height())};
}

/// A control in a window's layout, which the layout sizes and places at actual size and which
/// lies at the zoom times that.
class ZoomedWidgetItem final : public QWidgetItem {
  public:
    ZoomedWidgetItem(QWidget* widget, const ZoomedLayout& zoomed)
        : QWidgetItem(widget), zoomed_(zoomed) {}

    QSize sizeHint() const override { return actual(QWidgetItem::sizeHint(), keptHint_); }
    QSize minimumSize() const override { return actual(QWidgetItem::minimumSize(), keptMinimum_); }
    QSize maximumSize() const override { return actual(QWidgetItem::maximumSize(), keptMaximum_); }
    /// The height for `width`, as sizeHint(): kept for each width laid out at actual size.
    int heightForWidth(int width) const override {
        const double zoom = placing_ ? 1.0 : zoomed_.zoom();
        const int divided = Times(QWidgetItem::heightForWidth(Times(width, zoom)), 1.0 / zoom);
        if (placing_) return divided;
        if (zoom == 1.0) {
            // A window resized again and again at actual size keeps only its latest widths.
            if (keptHeights_.size() >= kWidthsKept) keptHeights_.clear();
            return keptHeights_[width] = divided;
        }
        const auto kept = keptHeights_.find(width);
        return kept == keptHeights_.end() || divided > GrownPast(kept->second) ? divided
                                                                               : kept->second;
    }

    /// Each edge of `rect` at the zoom, rounded on its own. A control whose text at the zoomed
    /// font needs more than that is given what it needs, from the room after it.
    void setGeometry(const QRect& rect) override {
        const double zoom = zoomed_.zoom();
        const QPoint topLeft(Times(rect.left(), zoom), Times(rect.top(), zoom));
        const QPoint end(Times(rect.right() + 1, zoom), Times(rect.bottom() + 1, zoom));
        QRect placed(topLeft, end - QPoint(1, 1));
        // QWidgetItem bounds the rectangle by the sizes it asks this item for: those at the zoom.
        placing_ = true;
        if (zoom != 1.0) placed.setSize(placed.size().expandedTo(QWidgetItem::minimumSize()));
        if (zoom != 1.0 && QWidgetItem::hasHeightForWidth()) {
            placed.setHeight(
                std::max(placed.height(), QWidgetItem::heightForWidth(placed.width())));
        }
        QWidgetItem::setGeometry(placed);
        placing_ = false;
    }

    /// Keeps the sizes the control asks for now, at actual size.
    void keep() {
        keptHint_ = QWidgetItem::sizeHint();
        keptMinimum_ = QWidgetItem::minimumSize();
        keptMaximum_ = QWidgetItem::maximumSize();
    }

  private:
    /// `zoomed`, the size the control asks for at the zoom, as the layout sees it at actual size:
    /// at actual size itself, which `kept` keeps; at another step, along each edge, the length
    /// kept, unless the control now asks for more than about the zoom times it (its contents
    /// grew at the zoom, or it came into the window at the zoom: a second window is laid out at
    /// actual size before it is first shown), when it is `zoomed` divided by the zoom.
    QSize actual(const QSize& zoomed, QSize& kept) const {
        const double zoom = zoomed_.zoom();
        if (placing_) return zoomed;
        if (zoom == 1.0) return kept = zoomed;
        const QSize divided = AtActual(zoomed, zoom);
        if (!kept.isValid()) return divided;
        const auto one = [](int now, int was) { return now > GrownPast(was) ? now : was; };
        return {one(divided.width(), kept.width()), one(divided.height(), kept.height())};
    }

    /// The most a length of `actual` pixels at actual size may come to, divided by the zoom,
    /// from a zoomed font alone: its texts do not grow exactly with their fonts.
    static int GrownPast(int actual) { return actual + 3 + actual / 30; }

    static constexpr std::size_t kWidthsKept = 64;

    const ZoomedLayout& zoomed_;
    mutable std::map<int, int> keptHeights_;
    bool placing_ = false;
    mutable QSize keptHint_{-1, -1};
    mutable QSize keptMinimum_{-1, -1};
    mutable QSize keptMaximum_{-1, -1};
};

bool IsPlainWidgetItem(QLayoutItem* item) {
    return item->widget() != nullptr && dynamic_cast<ZoomedWidgetItem*>(item) == nullptr;
}

/// Puts every control of the box `layout` in a ZoomedWidgetItem, keeping its stretch and
/// alignment.
void ZoomItems(QBoxLayout& box, const ZoomedLayout& zoomed) {
    for (int i = 0; i < box.count(); ++i) {
        QLayoutItem* item = box.itemAt(i);
        if (!IsPlainWidgetItem(item)) continue;
        const int stretch = box.stretch(i);
        auto* replacing = new ZoomedWidgetItem(item->widget(), zoomed);
        replacing->setAlignment(item->alignment());
        delete box.takeAt(i);
        box.insertItem(i, replacing);
        box.setStretch(i, stretch);
    }
}

/// The same for a grid, whose items are added again in the order they were in.
void ZoomItems(QGridLayout& grid, const ZoomedLayout& zoomed) {
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Placed> all;
    bool plain = false;
    for (int i = 0; i < grid.count(); ++i) plain = plain || IsPlainWidgetItem(grid.itemAt(i));
    if (!plain) return;
    while (grid.count() > 0) {
        Placed placed{};
        grid.getItemPosition(0, &placed.row, &placed.column, &placed.rows, &placed.columns);
        placed.item = grid.takeAt(0);
        all.push_back(placed);
    }
    for (Placed& placed : all) {
        if (IsPlainWidgetItem(placed.item)) {
            auto* replacing = new ZoomedWidgetItem(placed.item->widget(), zoomed);
            replacing->setAlignment(placed.item->alignment());
            delete placed.item;
            placed.item = replacing;
        }
        grid.addItem(placed.item, placed.row, placed.column, placed.rows, placed.columns,
                     placed.item->alignment());
    }
}

/// Puts every control within `layout` in a ZoomedWidgetItem; while the window is at actual
/// size, each keeps the sizes its control asks for.
void ZoomItemsWithin(QLayout& layout, const ZoomedLayout& zoomed) {
    if (auto* box = qobject_cast<QBoxLayout*>(&layout)) ZoomItems(*box, zoomed);
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) ZoomItems(*grid, zoomed);
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QLayout* child = item->layout()) ZoomItemsWithin(*child, zoomed);
        auto* control = dynamic_cast<ZoomedWidgetItem*>(item);
        if (control != nullptr && zoomed.zoom() == 1.0) control->keep();
    }
}

}  // namespace

ZoomedLayout::ZoomedLayout(QWidget& window, QLayout* inner) : QLayout(&window), inner_(inner) {
    // Those the style gives the layout of a window, which differ from those of a child's.
    const QStyle& style = *window.style();
    const auto margin = [&](QStyle::PixelMetric metric) {
        return style.pixelMetric(metric, nullptr, &window);
    };
    inner->setContentsMargins(
        margin(QStyle::PM_LayoutLeftMargin), margin(QStyle::PM_LayoutTopMargin),
        margin(QStyle::PM_LayoutRightMargin), margin(QStyle::PM_LayoutBottomMargin));
    // Kept now, while the window has the style of actual size: the style of a zoom says more.
    setSpacing(spacing());
    setContentsMargins(0, 0, 0, 0);
    addChildLayout(inner);
}

void ZoomedLayout::setZoom(double zoom) {
    ZoomItemsWithin(*inner_, *this);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    inner_->invalidate();
    invalidate();
}

QSize ZoomedLayout::sizeHint() const {
    return AtZoom(inner_->sizeHint(), zoom_);
}

QSize ZoomedLayout::minimumSize() const {
    return AtZoom(inner_->minimumSize(), zoom_);
}

QSize ZoomedLayout::maximumSize() const {
    return AtZoom(inner_->maximumSize(), zoom_);
}

Qt::Orientations ZoomedLayout::expandingDirections() const {
    return inner_->expandingDirections();
}

void ZoomedLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QSize corner = AtActual({rect.left(), rect.top()}, zoom_);
    inner_->setGeometry(QRect({corner.width(), corner.height()}, AtActual(rect.size(), zoom_)));
}

void ZoomedLayout::addItem(QLayoutItem* item) {
    // Only addChildLayout() in the constructor gives it an item, which is inner_ itself.
    Q_ASSERT(item == inner_);
}

int ZoomedLayout::count() const {
    return inner_ != nullptr ? 1 : 0;
}

QLayoutItem* ZoomedLayout::itemAt(int index) const {
    return index == 0 ? inner_ : nullptr;
}

QLayoutItem* ZoomedLayout::takeAt(int index) {
    if (index != 0 || inner_ == nullptr) return nullptr;
    return std::exchange(inner_, nullptr);
}

bool WithinZoomedLayout(const QLayout& layout) {
    for (const QObject* at = &layout; at != nullptr && !at->isWidgetType(); at = at->parent()) {
        if (qobject_cast<const ZoomedLayout*>(at) != nullptr) return true;
    }
    return false;
}

}  // namespace rollwick
