// SPDX-License-Identifier: MIT
#include "ui/second_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShowEvent>
#include <utility>

#include "ui/context_menu_key.h"
#include "ui/place_beside.h"
#include "ui/window_saves.h"

namespace rollwick {

SecondWindow::SecondWindow(QWidget& beside, const SecondWindowFrame& frame)
    : QWidget(&beside, Qt::Window), menu_(new QMenu(this)), saves_(new WindowSaves(*this)) {
    setObjectName(QLatin1String(frame.objectName));
    setWindowTitle(frame.title);
    setAttribute(Qt::WA_DeleteOnClose, frame.deletedOnClose);
    setMinimumSize(frame.minimum);
    resize(frame.opening);
    menu_->setObjectName(QLatin1String(frame.menuName));
    OpenContextMenuOnShiftF10(*this);
    tableEntries_ =
        AddTableEntries(*this, *menu_, *saves_, frame.table, [this] { return table(); });
    saves_->addPictureEntry(*menu_, frame.pictureName);
    menu_->addSeparator();
    viewEntries_ = new ViewEntries(*this, *menu_,
                                   {.change = [this](const Viewing& viewing) { view(viewing); }});
}

void SecondWindow::setViewHooks(ViewHooks hooks) {
    viewEntries_->setHooks(std::move(hooks));
}

void SecondWindow::copyTable() const {
    tableEntries_.copy->trigger();
}

bool SecondWindow::saveTable(const QString& fileName) {
    const std::optional<Table> now = table();
    return now && saves_->saveTable(fileName, *now);
}

bool SecondWindow::savePicture(const QString& fileName) {
    return saves_->savePicture(fileName);
}

void SecondWindow::enableTableEntries(bool enabled) {
    tableEntries_.copy->setEnabled(enabled);
    tableEntries_.save->setEnabled(enabled);
}

void SecondWindow::view(const Viewing& viewing) {
    viewing_ = viewing;
    zoomContents(viewing);
    colourContents(viewing);
    viewEntries_->show(viewing);
}

void SecondWindow::zoomContents(const Viewing&) {}

void SecondWindow::colourContents(const Viewing&) {}

void SecondWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void SecondWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed once: shown again, the window opens where the user left it.
    if (placed_) return;
    placed_ = true;
    PlaceBeside(*this, *parentWidget());
}

}  // namespace rollwick
