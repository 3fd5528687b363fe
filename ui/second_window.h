// SPDX-License-Identifier: MIT
// Rollwick: the frame of every second window of the program (the convergence window, the face
// tallies, the results of the repeated experiments): its context menu, Copy and Save…As of its
// table, Save Picture As…, its place on the screen and its closing. A window built on it draws
// and gives its table; the frame does the rest the same way for every one of them.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

#include "readouts/table_text.h"
#include "ui/table_entries.h"
#include "ui/view_entries.h"
#include "ui/viewing.h"

class QMenu;

namespace rollwick {

class WindowSaves;

/// What sets one second window's frame apart from another's.
struct SecondWindowFrame {
    const char* objectName;  ///< the window's, such as "facesWindow"
    QString title;           ///< the window's title
    const char* menuName;    ///< the context menu's object name
    TableEntryNames table;   ///< the table's Copy and Save…As entries
    QString pictureName;     ///< the PNG file's name that Save Picture As… proposes
    QSize opening;           ///< the size the window opens at, made smaller to fit the screen
    /// The least size at which every text of the window reads whole, within a 1366 × 768 screen.
    QSize minimum;
    bool deletedOnClose = false;  ///< closing deletes the window, rather than hiding it
};

/// A window of its own beside the main window, not modal. Its context menu, opened by the right
/// button, the Menu key or Shift+F10 (OpenContextMenuOnShiftF10), holds the table's Copy entry,
/// its Save…As entry, "Save Picture As…" (object name "savePictureAs") and the View submenu
/// (ViewEntries), in that order; the
/// file dialogs start in the folder last saved into (WindowSaves). The first time the window is
/// shown it is placed beside the main window wholly on its screen (PlaceBeside); afterwards it
/// stays where the user left it. At a zoom its font, the room its layouts leave, its opening and
/// least sizes, and the size the user left it at, scale by the zoom, within the screen. Every size
/// is scaled from the one it has at actual size: the window is built at actual size
/// (BuiltAtActualSize()) and laid out at actual size before it is first shown, so that one opened
/// at a zoom looks exactly as one opened at actual size and then zoomed.
class SecondWindow : public QWidget {
  public:
    /// Puts table() on the clipboard as the Copy entry does; does nothing while there is none
    /// or the entry is disabled.
    void copyTable() const;
    /// Writes table() as CSV to `fileName`, whole or not at all; says why in a message box that
    /// does not block when it cannot. Returns whether the file was written (never while there
    /// is no table); only then does the file's folder become the dialogs' start.
    bool saveTable(const QString& fileName);
    /// Writes the window as a PNG picture to `fileName`, as saveTable() writes; a picture the
    /// encoder cannot make is a failure too, and nothing is written.
    bool savePicture(const QString& fileName);
    /// Shows the window as `viewing` says: its size, fonts, lines and marks at its zoom, its
    /// background, its texts and what it draws in its colours (ColoursOf()). The main window
    /// calls it on every second window whenever the viewing changes, and on a new one before it
    /// is first shown. Virtual, though no window overrides it, so that a call from the program
    /// runs the frame of the copy the window was built with: the charts' module has copies of
    /// its own of the libraries, whose casts know their own classes alone (its ZoomedLayout).
    virtual void view(const Viewing& viewing);
    /// The viewing the window is shown at.
    const Viewing& viewing() const { return viewing_; }
    /// From now on the View entries act through `hooks`, which the main window gives, so that a
    /// choice in this window changes every window. Until then they change this window alone.
    void setViewHooks(ViewHooks hooks);
    /// Shown for the first time, the window is laid out at actual size first, as a window
    /// opened at actual size is as it is first shown, and then at its zoom: its controls keep
    /// the sizes they ask for at actual size, with what it shows by then, and every step scales
    /// those, whatever zoom it opened at.
    void setVisible(bool visible) override;

  protected:
    /// A window owned by the main window `beside`, framed as `frame` says, hidden until shown.
    SecondWindow(QWidget& beside, const SecondWindowFrame& frame);

    /// The table the window shows, as Copy and Save…As take it out, or none while it has none.
    virtual std::optional<Table> table() const = 0;
    /// Enables or disables the table's Copy and Save…As entries.
    void enableTableEntries(bool enabled);
    /// Scales what the window itself lays out and draws (its fonts, lines and marks) to
    /// `viewing`'s zoom; the frame scales the window's own size.
    virtual void zoomContents(const Viewing& viewing);
    /// Draws what the window draws in `viewing`'s colours; the frame has given the window's
    /// background and texts their colours already.
    virtual void colourContents(const Viewing& viewing);

    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    /// Scales the window's font, its layouts' margins and spacing, the style's lengths in it
    /// (ZoomStyle()) and its sizes from viewing_'s zoom to `zoom`: its least size and its size
    /// to `zoom` times actualMinimum_ and actualSize_, each no larger than the room on its
    /// screen, and moves it as little as keeps it wholly there.
    void zoomFrame(double zoom);
    /// Lays the window out at actual size, in the colours it is shown in, and views it again as
    /// it was: its zoom's sizes are then scaled from what its controls asked for at actual size.
    void layOutAtActualSize();

    QMenu* menu_ = nullptr;
    WindowSaves* saves_ = nullptr;  ///< owned by the window
    TableEntries tableEntries_;
    ViewEntries* viewEntries_ = nullptr;  ///< owned by the window
    bool placed_ = false;
    bool laidOut_ = false;  ///< laid out at actual size, as it is before it is first shown
    Viewing viewing_;
    QSize actualMinimum_;  ///< SecondWindowFrame::minimum
    /// The size the window has at actual size: the frame's opening size, then the size the user
    /// left it at, divided by the zoom it was left at.
    QSizeF actualSize_;
    QSize zoomedSize_;  ///< the size zoomFrame() last gave it; any other is the user's
};

}  // namespace rollwick
