// SPDX-License-Identifier: MIT
#include "ui/real_throws.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>
#include <variant>

#include "files/file_start.h"

namespace rollwick {
namespace {

void ShowRefusal(QWidget& parent, const QString& why) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Open Throws"), QString(),
                                QMessageBox::Ok, &parent);
    box->setObjectName(QStringLiteral("throwsRefused"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A file name or a quoted field is the user's text, never markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(why);
    box->open();
}

}  // namespace

QString AskThrowsFileName(QWidget& parent, const QString& folder) {
    QFileDialog dialog(&parent, QStringLiteral("Open Throws"), folder,
                       QStringLiteral("CSV files (*.csv);;All files (*)"));
    dialog.setObjectName(QStringLiteral("openThrowsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<EnteredThrows> ThrowsFromFile(QWidget& parent, const QString& fileName,
                                            const ThrownDice& dice) {
    // One byte past the most a file of throws may be is enough for the reader to refuse it.
    const std::variant<QByteArray, QString> start = FileStart(fileName, kMostThrowsTextBytes + 1);
    if (const auto* failure = std::get_if<QString>(&start)) {
        ShowRefusal(parent, *failure);
        return std::nullopt;
    }
    const QByteArray& bytes = std::get<QByteArray>(start);
    const ThrowsReading reading = ReadThrows(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), dice);
    if (!reading.throws) ShowRefusal(parent, QString::fromStdString(reading.refusal));
    return reading.throws;
}

}  // namespace rollwick
