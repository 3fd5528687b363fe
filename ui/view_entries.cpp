// SPDX-License-Identifier: MIT
#include "ui/view_entries.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "ui/window_action.h"

namespace rollwick {
namespace {

// Why Zoom In cannot be chosen, in its tooltip.
constexpr char kAtTheGreatestZoom[] = "The window is at the greatest zoom.";
constexpr char kWouldNotFit[] = "A larger zoom would not fit the main window on this screen.";

}  // namespace

ViewEntries::ViewEntries(QWidget& window, QMenu& menu, ViewHooks hooks)
    : QObject(&window), hooks_(std::move(hooks)) {
    QMenu* view = menu.addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    // The tooltip of a disabled Zoom In is all that says why it cannot be chosen.
    view->setToolTipsVisible(true);
    zoomIn_ = AddWindowAction(window, *view, QStringLiteral("zoomIn"), QStringLiteral("Zoom In"));
    // Ctrl+= is Ctrl++ without the shift that the plus sign needs on many keyboards.
    zoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] {
        hooks_.change({.zoomPercent = ZoomedIn(shown_.zoomPercent),
                       .projectorColours = shown_.projectorColours});
    });
    zoomOut_ =
        AddWindowAction(window, *view, QStringLiteral("zoomOut"), QStringLiteral("Zoom Out"));
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut_, &QAction::triggered, this, [this] {
        hooks_.change({.zoomPercent = ZoomedOut(shown_.zoomPercent),
                       .projectorColours = shown_.projectorColours});
    });
    QAction* actualSize =
        AddWindowAction(window, *view, QStringLiteral("actualSize"), QStringLiteral("Actual Size"));
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(actualSize, &QAction::triggered, this, [this] {
        hooks_.change(
            {.zoomPercent = kZoomSteps.front(), .projectorColours = shown_.projectorColours});
    });
    view->addSeparator();
    projectorColours_ = AddWindowAction(window, *view, QStringLiteral("projectorColours"),
                                        QStringLiteral("Projector Colours"));
    projectorColours_->setCheckable(true);
    connect(projectorColours_, &QAction::triggered, this, [this](bool on) {
        hooks_.change({.zoomPercent = shown_.zoomPercent, .projectorColours = on});
    });
    // The main window may have moved to another screen since the entries were last shown.
    connect(view, &QMenu::aboutToShow, this, [this] { show(shown_); });
    show(shown_);
}

void ViewEntries::setHooks(ViewHooks hooks) {
    hooks_ = std::move(hooks);
    show(shown_);
}

void ViewEntries::show(const Viewing& viewing) {
    shown_ = viewing;
    projectorColours_->setChecked(viewing.projectorColours);
    zoomOut_->setEnabled(viewing.zoomPercent > kZoomSteps.front());
    const int next = ZoomedIn(viewing.zoomPercent);
    const int largest = hooks_.largestZoom ? hooks_.largestZoom() : kZoomSteps.back();
    const char* why = next == viewing.zoomPercent ? kAtTheGreatestZoom
                      : next > largest            ? kWouldNotFit
                                                  : nullptr;
    zoomIn_->setEnabled(why == nullptr);
    zoomIn_->setToolTip(why ? QString::fromUtf8(why) : QString());
}

}  // namespace rollwick
