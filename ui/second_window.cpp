// SPDX-License-Identifier: MIT
#include "ui/second_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShowEvent>
#include <utility>

#include "ui/colours.h"
#include "ui/context_menu_key.h"
#include "ui/place_beside.h"
#include "ui/window_saves.h"
#include "ui/zoomed.h"
#include "ui/zoomed_layout.h"
#include "ui/zoomed_style.h"

namespace rollwick {

SecondWindow::SecondWindow(QWidget& beside, const SecondWindowFrame& frame)
    : QWidget(&beside, Qt::Window),
      menu_(new QMenu(this)),
      saves_(new WindowSaves(*this)),
      actualMinimum_(frame.minimum),
      actualSize_(frame.opening),
      zoomedSize_(frame.opening) {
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
    zoomFrame(viewing.zoom());
    viewing_ = viewing;
    const Colours& colours = ColoursOf(viewing);
    setPalette(PaletteOf(colours, colours.secondWindowBackground));
    zoomContents(viewing);
    colourContents(viewing);
    viewEntries_->show(viewing);
}

void SecondWindow::zoomFrame(double zoom) {
    // Any other size than the last one given here is the user's, or the screen's, shown or not
    // yet: the window keeps it, at the zoom it was given at, for this step and the next.
    if (size() != zoomedSize_) actualSize_ = QSizeF(size()) / viewing_.zoom();
    // Before the fonts change, so that its controls keep the sizes they ask for at actual size.
    if (auto* zoomed = qobject_cast<ZoomedLayout*>(layout())) zoomed->setZoom(zoom);
    setFont(Zoomed(ActualApplicationFont(), zoom));
    ZoomLayouts(*this, zoom);
    ZoomStyle(*this, zoom);
    const QSize room = RoomOnScreen(*this, *parentWidget());
    const QSize minimum = Zoomed(QSizeF(actualMinimum_), zoom).boundedTo(room);
    zoomedSize_ = Zoomed(actualSize_, zoom).boundedTo(room).expandedTo(minimum);
    // Lowered first and raised last, the least size never holds the window back from its size.
    setMinimumSize(minimum.boundedTo(minimumSize()));
    resize(zoomedSize_);
    setMinimumSize(minimum);
    if (placed_) KeepOnScreen(*this, *parentWidget());
}

void SecondWindow::zoomContents(const Viewing&) {}

void SecondWindow::colourContents(const Viewing&) {}

void SecondWindow::setVisible(bool visible) {
    if (visible && !laidOut_) layOutAtActualSize();
    QWidget::setVisible(visible);
}

void SecondWindow::layOutAtActualSize() {
    laidOut_ = true;
    const Viewing shown = viewing_;
    const Viewing actual{.projectorColours = shown.projectorColours};
    if (shown != actual) view(actual);
    // Polished as showing it polishes it, so that its controls ask for what they ask for shown.
    ensurePolished();
    if (layout() != nullptr) layout()->activate();
    if (shown != actual) view(shown);
}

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
