// SPDX-License-Identifier: MIT
// Rollwick: a window's Copy and Save…As entries for the table it shows, both made from the one
// function that gives the table.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "readouts/table_text.h"

class QAction;
class QMenu;
class QWidget;

namespace rollwick {

class WindowSaves;

/// The table a window takes out, as it stands now, or none while it has none to give.
using TableFunction = std::function<std::optional<Table>()>;

/// How a window names its table's two entries.
struct TableEntryNames {
    const char* copyName;  ///< the Copy entry's object name, such as "copyCounts"
    QString copyText;      ///< what it reads, such as "Copy Counts"
    const char* saveName;  ///< the Save…As entry's object name, such as "saveCountsAs"
    QString saveTitle;     ///< its dialog's title, such as "Save Counts As"; the entry adds "…"
    QString proposedName;  ///< the CSV file's name the dialog proposes
};

/// The two entries, owned by their window.
struct TableEntries {
    QAction* copy = nullptr;
    QAction* save = nullptr;
};

/// Puts `table` on the clipboard as tab-separated text with the user's decimal point, as a
/// spreadsheet in the user's locale takes it.
void CopyTable(const Table& table);

/// Adds to the end of `menu` the Copy entry, which puts `table()` on the clipboard (CopyTable),
/// and the Save…As entry, which writes it as a CSV file through `saves` (WindowSaves::saveTable);
/// both are actions of `window` and do nothing while `table` gives none.
TableEntries AddTableEntries(QWidget& window, QMenu& menu, WindowSaves& saves,
                             const TableEntryNames& names, TableFunction table);

}  // namespace rollwick
