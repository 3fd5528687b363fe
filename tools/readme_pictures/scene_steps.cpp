// SPDX-License-Identifier: MIT
#include "scene_steps.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <string>

namespace rollwick::scenes {
namespace {

/// Far longer than any scene takes on a loaded machine: the experiments' runs take seconds.
constexpr int kHungAfterMs = 300'000;

QWidget& ControlOf(const QWidget& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QLatin1String(name));
    if (!control) throw SceneFault(std::string("The window has no control ") + name + ".");
    return *control;
}

}  // namespace

QAction& ActionOf(const QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action) throw SceneFault(std::string("The window has no action ") + name + ".");
    return *action;
}

void Trigger(const QWidget& window, const char* name) {
    QAction& action = ActionOf(window, name);
    if (!action.isEnabled()) throw SceneFault(std::string("The action ") + name + " is disabled.");
    action.trigger();
    Settle();
}

void Click(const QWidget& window, const char* name) {
    QTest::mouseClick(&ControlOf(window, name), Qt::LeftButton);
    Settle();
}

void ChooseInBox(const QWidget& window, const char* name, const char* text) {
    auto* box = qobject_cast<QComboBox*>(&ControlOf(window, name));
    const QString choice = QString::fromUtf8(text);
    if (!box || box->findText(choice) < 0) {
        throw SceneFault(std::string("The window has no box ") + name + " with " + text + ".");
    }
    box->setEditText(choice);
    Settle();
}

void RunUntil(const std::function<bool()>& done, const char* what) {
    if (!QTest::qWaitFor(done, kHungAfterMs)) {
        throw SceneFault(std::string(what) + " did not finish.");
    }
    Settle();
}

void Settle() {
    // A delivered event may post others (a layout posts its repaints), so twice.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace rollwick::scenes
