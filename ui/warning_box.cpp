// SPDX-License-Identifier: MIT
#include "ui/warning_box.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace rollwick {

void ShowWarning(QWidget& parent, const char* objectName, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rollwick"), QString(),
                                QMessageBox::Ok, &parent);
    box->setObjectName(QLatin1String(objectName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A file's name is the user's text: "<b>" in it must show as typed.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->open();
}

}  // namespace rollwick
