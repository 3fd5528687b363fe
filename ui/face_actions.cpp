// SPDX-License-Identifier: MIT
#include "ui/face_actions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <cstdlib>

namespace rollwick {

namespace {

class FaceAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    FaceAccessible(QWidget* control, FaceActions* actions)
        : QAccessibleWidget(control, QAccessible::SpinBox), actions_(actions) {}

    QString text(QAccessible::Text kind) const override {
        // A button says its caption; a picture says the name it was given.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
                return button->text();
            }
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType kind) override {
        if (kind == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(kind);
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::increaseAction(),
                QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString& name) override {
        if (!actions_) return;
        if (name == QAccessibleActionInterface::increaseAction()) {
            actions_->press(MouseButton::Left);
        } else if (name == QAccessibleActionInterface::decreaseAction()) {
            actions_->press(MouseButton::Right);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override {
        const std::optional<int> value = actions_ ? actions_->value() : std::nullopt;
        return value ? QVariant(*value) : QVariant();
    }
    QVariant minimumValue() const override { return actions_ ? actions_->minimum() : 0; }
    QVariant maximumValue() const override { return actions_ ? actions_->maximum() : 0; }
    QVariant minimumStepSize() const override { return 1; }

    // A value typed into a screen reader is reached by the presses a mouse would make, one at a
    // time, so it changes exactly what they change; it stops where a press brings it no nearer
    // (a weight at its limit, or the last weight that would leave all of them zero), and a
    // value not told cannot be aimed at.
    void setCurrentValue(const QVariant& wanted) override {
        if (!actions_ || !actions_->value()) return;
        const int target = wanted.toInt();
        for (int now = *actions_->value(); now != target;) {
            actions_->press(now < target ? MouseButton::Left : MouseButton::Right);
            const std::optional<int> next = actions_->value();
            if (!next || std::abs(target - *next) >= std::abs(target - now)) break;
            now = *next;
        }
    }

  private:
    QPointer<FaceActions> actions_;
};

QAccessibleInterface* FaceAccessibleFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control) return nullptr;
    auto* actions = control->findChild<FaceActions*>(QString(), Qt::FindDirectChildrenOnly);
    return actions ? new FaceAccessible(control, actions) : nullptr;
}

}  // namespace

FaceActions::FaceActions(QWidget* control, FacePresses presses)
    : QObject(control), presses_(std::move(presses)) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&FaceAccessibleFactory), true);
}

}  // namespace rollwick
