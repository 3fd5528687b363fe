// SPDX-License-Identifier: MIT
// Rollwick: the View submenu, the same in every window of the program: Zoom In, Zoom Out, Actual
// Size and Projector Colours. Every window's entries act on the one viewing of the whole program,
// which the main window holds; a second window, made in the charts' module, reaches it through
// the hooks the main window gives it, never through a signal or a shared object.
#pragma once

#include <QObject>
#include <functional>

#include "ui/viewing.h"

class QAction;
class QMenu;
class QWidget;

namespace rollwick {

/// What the View entries ask of the program.
struct ViewHooks {
    /// Shows every window of the program as `viewing` says, and remembers it for the next start.
    std::function<void(const Viewing& viewing)> change;
    /// The greatest of kZoomSteps at which the main window fits its screen (LargestFittingZoom()).
    std::function<int()> largestZoom = {};
};

/// The submenu "View" (object name "viewMenu"), whose entries are actions of their window, so
/// that their keys work anywhere in it:
/// - "Zoom In" ("zoomIn", Ctrl++ and Ctrl+=): the next of kZoomSteps; it cannot be chosen at the
///   greatest step, nor where the next would not fit the main window on its screen, and its
///   tooltip then says why;
/// - "Zoom Out" ("zoomOut", Ctrl+−): the step before; it cannot be chosen at the least;
/// - "Actual Size" ("actualSize", Ctrl+0): 100%;
/// - "Projector Colours" ("projectorColours"), checkable.
class ViewEntries final : public QObject {
  public:
    /// Adds the submenu at the end of `menu`, with its entries actions of `window`, which owns
    /// them; they act through `hooks`, whose `change` must be set once an entry is chosen; with
    /// no `largestZoom`, every step is taken to fit. It shows the actual size in today's colours
    /// until show().
    ViewEntries(QWidget& window, QMenu& menu, ViewHooks hooks);

    /// From now on the entries act through `hooks`.
    void setHooks(ViewHooks hooks);
    /// Shows `viewing` as the one in force: checks Projector Colours as it says, and enables
    /// Zoom In and Zoom Out as its zoom and the main window's screen (the largestZoom hook) allow.
    /// The entries change the viewing from this one.
    void show(const Viewing& viewing);

  private:
    ViewHooks hooks_;
    Viewing shown_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* projectorColours_ = nullptr;
};

}  // namespace rollwick
