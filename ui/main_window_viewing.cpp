// SPDX-License-Identifier: MIT
// Rollwick: how the main window is seen: the one viewing of the program, which it holds, applies
// to its own controls and hands to every second window.
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "readouts/window_placement.h"
#include "ui/chart_menu.h"
#include "ui/chart_view.h"
#include "ui/colours.h"
#include "ui/dot_view.h"
#include "ui/experiment_results_window.h"
#include "ui/following_window.h"
#include "ui/main_window.h"
#include "ui/remembered_viewing.h"
#include "ui/twips.h"
#include "ui/zoom_fit.h"
#include "ui/zoomed.h"

namespace rollwick {

void MainWindow::view(const Viewing& viewing) {
    const int wasZoom = viewing_.zoomPercent;
    viewing_ = viewing;
    // No window is made larger than its screen.
    viewing_.zoomPercent = std::min(viewing.zoomPercent, largestZoom());
    ZoomApplicationFont(viewing_);
    if (viewing_.zoomPercent != wasZoom) zoomControls();
    colourControls(viewing_);
    chartMenu_->showViewing(viewing_);
    for (SecondWindow* window : secondWindows()) window->view(viewing_);
}

void MainWindow::changeViewing(const Viewing& viewing) {
    view(viewing);
    RememberViewing(viewing_);
}

ViewHooks MainWindow::viewHooks() {
    return {.change = [this](const Viewing& viewing) { changeViewing(viewing); },
            .largestZoom = [this] { return largestZoom(); }};
}

int MainWindow::largestZoom() const {
    // A window not yet shown has no frame, and is taken to need none.
    return LargestFittingZoom(QSize(kClientWidth, kClientHeight), frameGeometry().size() - size(),
                              screen()->availableGeometry().size());
}

void MainWindow::zoomControls() {
    const double zoom = viewing_.zoom();
    setFixedSize(ZoomedSize(QSize(kClientWidth, kClientHeight), zoom));
    for (const PlacedControl& placed : placed_) placeControl(placed);
    chart_->setZoom(zoom);
    for (DotView* dot : shape2_) dot->setZoom(zoom);
    // The axis labels stand where the state says and the weight captions are fitted to their
    // buttons, both at the zoom: they are drawn again.
    for (ShownValue<AxisLabel>& label : drawn_.lblGraph) label.forget();
    for (ShownValue<std::string>& caption : drawn_.btnProbs) caption.forget();
    draw();
    keepOnScreen();
}

void MainWindow::keepOnScreen() {
    if (!isVisible()) return;
    const QRect frame = frameGeometry();
    const QRect available = screen()->availableGeometry();
    const ScreenRect moved =
        MovedOnto({frame.left(), frame.top(), frame.width(), frame.height()},
                  {available.left(), available.top(), available.width(), available.height()});
    if (moved.left != frame.left() || moved.top != frame.top()) move(moved.left, moved.top);
}

void MainWindow::colourControls(const Viewing& viewing) {
    const Colours& colours = ColoursOf(viewing);
    // The labels, the chart's axes and the dots are drawn in the palette's window text.
    setPalette(PaletteOf(colours, colours.windowBackground));
    chart_->showColours(colours);
}

std::vector<SecondWindow*> MainWindow::secondWindows() const {
    std::vector<SecondWindow*> windows;
    if (convergence_) windows.push_back(convergence_);
    if (faces_) windows.push_back(faces_);
    for (const QPointer<ExperimentResultsWindow>& results : results_) {
        if (results) windows.push_back(results);
    }
    return windows;
}

}  // namespace rollwick
