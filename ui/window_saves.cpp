// SPDX-License-Identifier: MIT
#include "ui/window_saves.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <optional>
#include <utility>

#include "files/whole_file.h"
#include "readouts/table_text.h"
#include "ui/window_action.h"

namespace rollwick {
namespace {

/// Shows `failure` in a message box over `parent` that does not block.
void ShowFailure(QWidget& parent, const WriteFailure& failure) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rollwick"), QString(),
                                QMessageBox::Ok, &parent);
    box->setObjectName(QStringLiteral("saveFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A file name is the user's text, never markup: "<b>" in it must show as typed.
    box->setTextFormat(Qt::PlainText);
    // A long path would wrap into more lines than the screen holds and push the OK button out
    // of reach, so it is shortened in the middle to half the screen's width, where its folder
    // and its file name both still show; the details keep it whole.
    const QString wholeName = QDir::toNativeSeparators(failure.fileName);
    const QString shownName = box->fontMetrics().elidedText(
        wholeName, Qt::ElideMiddle, parent.screen()->availableGeometry().width() / 2);
    box->setText(failure.messageShowing(shownName));
    if (shownName != wholeName) box->setDetailedText(failure.message());
    box->open();
}

/// Asks in a save dialog over `parent`, starting in `folder`, for the name of a file to save.
/// Returns the name chosen, or an empty string when the dialog is cancelled.
QString AskSaveFileName(QWidget& parent, const QString& folder, const SaveEntry& entry) {
    QFileDialog dialog(&parent, entry.title, folder, entry.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(entry.proposedName).suffix());
    dialog.selectFile(entry.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

WindowSaves::WindowSaves(QWidget& window)
    : QObject(&window),
      window_(window),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

QAction* WindowSaves::addEntry(QMenu& menu, SaveEntry entry) {
    QAction* action = AddWindowAction(window_, menu, QLatin1String(entry.objectName),
                                      entry.title + QStringLiteral("\u2026"));
    connect(action, &QAction::triggered, this, [this, entry = std::move(entry)] {
        const QString name = AskSaveFileName(window_, folder_, entry);
        if (!name.isEmpty()) entry.save(name);
    });
    return action;
}

QAction* WindowSaves::addPictureEntry(QMenu& menu, const QString& proposedName) {
    return addEntry(menu, {.objectName = "savePictureAs",
                           .title = QStringLiteral("Save Picture As"),
                           .filter = QStringLiteral("PNG pictures (*.png)"),
                           .proposedName = proposedName,
                           .save = [this](const QString& name) { savePicture(name); }});
}

bool WindowSaves::saveBytes(const QString& fileName, const QByteArray& bytes) {
    if (const std::optional<WriteFailure> failure = WriteWholeFile(fileName, bytes)) {
        ShowFailure(window_, *failure);
        return false;
    }
    folder_ = QFileInfo(fileName).absolutePath();
    return true;
}

bool WindowSaves::saveTable(const QString& fileName, const Table& table) {
    return saveBytes(fileName, QByteArray::fromStdString(CsvText(table)));
}

bool WindowSaves::savePicture(const QString& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    QImageWriter encoder(&buffer, "PNG");
    if (!encoder.write(window_.grab().toImage())) {
        ShowFailure(window_, WriteFailure{fileName, encoder.errorString()});
        return false;
    }
    return saveBytes(fileName, png);
}

}  // namespace rollwick
