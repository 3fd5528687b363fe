// SPDX-License-Identifier: MIT
#include "ui/chart_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "ui/chart_view.h"

namespace rollwick {
namespace {

/// The bar of the chart's `index`th sum with a tip. It holds no text of its own: it asks the
/// chart each time, so it always says what the tip would.
class BarAccessible final : public QAccessibleInterface {
  public:
    BarAccessible(ChartView* chart, int index) : chart_(chart), index_(index) {}

    bool isValid() const override { return chart_ && index_ < chart_->tipCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chart_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name:
                return QStringLiteral("Sum %1").arg(chart_->tipSum(index_));
            case QAccessible::Description:
                return chart_->tipText(chart_->tipSum(index_));
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect place = chart_->tipRect(chart_->tipSum(index_));
        return QRect(chart_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !chart_ || !chart_->isVisible();
        return state;
    }

  private:
    QPointer<ChartView> chart_;
    int index_;
};

class ChartAccessible final : public QAccessibleWidget {
  public:
    explicit ChartAccessible(ChartView* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~ChartAccessible() override {
        for (const QAccessible::Id id : bars_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return chart()->tipCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface for each place, made the first time it is asked for and kept: the
        // toolkit hands out an interface's id, which must stay the same.
        while (static_cast<int>(bars_.size()) <= index) {
            bars_.push_back(QAccessible::registerAccessibleInterface(
                new BarAccessible(chart(), static_cast<int>(bars_.size()))));
        }
        return QAccessible::accessibleInterface(bars_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* bar) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i) == bar) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }

  private:
    ChartView* chart() const { return static_cast<ChartView*>(widget()); }

    mutable std::vector<QAccessible::Id> bars_;
};

QAccessibleInterface* ChartAccessibleOf(const QString&, QObject* object) {
    auto* chart = dynamic_cast<ChartView*>(object);
    return chart ? new ChartAccessible(chart) : nullptr;
}

}  // namespace

void InstallChartAccessible() {
    static const bool installed = (QAccessible::installFactory(&ChartAccessibleOf), true);
    (void)installed;
}

}  // namespace rollwick
