// SPDX-License-Identifier: MIT
#include "ui/table_entries.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "ui/window_action.h"
#include "ui/window_saves.h"

namespace rollwick {

void CopyTable(const Table& table) {
    const std::string text = TabSeparatedText(table, QLocale().decimalPoint().toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

TableEntries AddTableEntries(QWidget& window, QMenu& menu, WindowSaves& saves,
                             const TableEntryNames& names, TableFunction table) {
    TableEntries entries;
    entries.copy = AddWindowAction(window, menu, QLatin1String(names.copyName), names.copyText);
    QObject::connect(entries.copy, &QAction::triggered, &window, [table] {
        if (const std::optional<Table> now = table()) CopyTable(*now);
    });
    entries.save =
        saves.addEntry(menu, {.objectName = names.saveName,
                              .title = names.saveTitle,
                              .filter = QStringLiteral("CSV files (*.csv)"),
                              .proposedName = names.proposedName,
                              .save = [&saves, table = std::move(table)](const QString& fileName) {
                                  if (const std::optional<Table> now = table())
                                      saves.saveTable(fileName, *now);
                              }});
    return entries;
}

}  // namespace rollwick
