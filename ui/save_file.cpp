// SPDX-License-Identifier: MIT
#include "ui/save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "ui/whole_file.h"

namespace rollwick {
namespace {

/// Remembers the folder of `fileName` when there is no `failure`, and otherwise shows the
/// failure; returns whether the file was written.
bool Report(QWidget& parent, QString& folder, const QString& fileName,
            const std::optional<WriteFailure>& failure) {
    if (!failure) {
        folder = QFileInfo(fileName).absolutePath();
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rollwick"), QString(),
                                QMessageBox::Ok, &parent);
    box->setObjectName(QStringLiteral("saveFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A file name is the user's text, never markup: "<b>" in it must show as typed.
    box->setTextFormat(Qt::PlainText);
    // A long path would wrap into more lines than the screen holds and push the OK button out
    // of reach, so it is shortened in the middle to half the screen's width, where its folder
    // and its file name both still show; the details keep it whole.
    const QString wholeName = QDir::toNativeSeparators(failure->fileName);
    const QString shownName = box->fontMetrics().elidedText(
        wholeName, Qt::ElideMiddle, parent.screen()->availableGeometry().width() / 2);
    box->setText(failure->messageShowing(shownName));
    if (shownName != wholeName) box->setDetailedText(failure->message());
    box->open();
    return false;
}

}  // namespace

QString AskSaveFileName(QWidget& parent, const QString& folder, const QString& title,
                        const QString& filter, const QString& suffix, const QString& proposedName) {
    QFileDialog dialog(&parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool SaveWholeFile(QWidget& parent, QString& folder, const QString& fileName,
                   const QByteArray& bytes) {
    return Report(parent, folder, fileName, WriteWholeFile(fileName, bytes));
}

bool SavePicture(QWidget& parent, QString& folder, const QString& fileName, QWidget& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    QImageWriter encoder(&buffer, "PNG");
    if (!encoder.write(picture.grab().toImage())) {
        return Report(parent, folder, fileName, WriteFailure{fileName, encoder.errorString()});
    }
    return SaveWholeFile(parent, folder, fileName, png);
}

}  // namespace rollwick
