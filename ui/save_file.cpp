// SPDX-License-Identifier: MIT
#include "ui/save_file.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include "ui/whole_file.h"

namespace rollwick {

QString AskSaveFileName(QWidget& parent, QString& folder, const QString& title,
                        const QString& filter, const QString& suffix, const QString& proposedName) {
    QFileDialog dialog(&parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString name = dialog.selectedFiles().constFirst();
    folder = QFileInfo(name).absolutePath();
    return name;
}

bool SaveWholeFile(QWidget& parent, const QString& fileName, const QByteArray& bytes) {
    const QString message = WriteWholeFile(fileName, bytes);
    if (message.isEmpty()) return true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rollwick"), message,
                                QMessageBox::Ok, &parent);
    box->setObjectName(QStringLiteral("saveFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

QByteArray PngOf(QWidget& widget) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    widget.grab().save(&buffer, "PNG");
    return png;
}

}  // namespace rollwick
