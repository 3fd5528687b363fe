// SPDX-License-Identifier: MIT
#include "ui/real_throws.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>
#include <utility>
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

std::variant<EnteredThrows, QString> ThrowsOfFile(const QString& fileName, const ThrownDice& dice) {
    // One byte past the most a file of throws may be is enough for the reader to refuse it.
    const std::variant<QByteArray, QString> start = FileStart(fileName, kMostThrowsTextBytes + 1);
    if (const auto* failure = std::get_if<QString>(&start)) return *failure;
    const QByteArray& bytes = std::get<QByteArray>(start);
    ThrowsReading reading = ReadThrows(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), dice);
    if (!reading.throws) return QString::fromStdString(reading.refusal);
    return std::move(*reading.throws);
}

std::optional<EnteredThrows> ThrowsFromFile(QWidget& parent, const QString& fileName,
                                            const ThrownDice& dice) {
    std::variant<EnteredThrows, QString> read = ThrowsOfFile(fileName, dice);
    if (auto* throws = std::get_if<EnteredThrows>(&read)) return std::move(*throws);
    ShowRefusal(parent, std::get<QString>(read));
    return std::nullopt;
}

}  // namespace rollwick
