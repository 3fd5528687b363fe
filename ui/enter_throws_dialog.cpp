// SPDX-License-Identifier: MIT
#include "ui/enter_throws_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace rollwick {
namespace {

// Both showFound and accept read the lines through here, so the report under the text and the
// final decision follow the same rules.
ThrowsReading ReadingOf(const QPlainTextEdit& lines, const ThrownDice& dice) {
    return ReadThrows(lines.toPlainText().toStdString(), dice);
}

}  // namespace

EnterThrowsDialog::EnterThrowsDialog(QWidget& parent, const ThrownDice& dice,
                                     std::function<void(const EnteredThrows&)> use)
    : QDialog(&parent), dice_(dice), use_(std::move(use)) {
    setObjectName(QStringLiteral("enterThrowsDialog"));
    setWindowTitle(QStringLiteral("Enter Throws"));
    // Accepting or cancelling also deletes the dialog, so it must be created with new, and no
    // pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* prompt = new QLabel(QString::fromStdString(EnterThrowsPrompt(dice)), this);
    prompt->setWordWrap(true);
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("throwsText"));
    lines_->setAccessibleName(QStringLiteral("Throws, one a line"));
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("throwsFound"));
    found_->setWordWrap(true);
    // A refusal quotes what was typed, which is never markup.
    found_->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Use These Throws"));
    // A button with ActionRole emits neither accepted nor rejected, so pressing it leaves the
    // dialog open.
    QPushButton* undo =
        buttons->addButton(QStringLiteral("Undo Last Line"), QDialogButtonBox::ActionRole);
    undo->setObjectName(QStringLiteral("undoLastLine"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(lines_);
    layout->addWidget(found_);
    layout->addWidget(buttons);
    // This also fires when undoLastLine replaces the text, which is why that method never calls
    // showFound itself.
    connect(lines_, &QPlainTextEdit::textChanged, this, &EnterThrowsDialog::showFound);
    connect(undo, &QPushButton::clicked, this, &EnterThrowsDialog::undoLastLine);
    connect(buttons, &QDialogButtonBox::accepted, this, &EnterThrowsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EnterThrowsDialog::reject);
    setWindowModality(Qt::WindowModal);
    showFound();
    lines_->setFocus();
}

void EnterThrowsDialog::undoLastLine() {
    QString text = lines_->toPlainText();
    // Blank lines at the end hold nothing; the last line that does goes with them.
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    // Keeps the newline before the removed line: "3 4\n5 6" has it at index 3, so 4 characters
    // stay, "3 4\n". With a single line lastIndexOf gives -1, and the text becomes empty.
    text.truncate(static_cast<qsizetype>(text.lastIndexOf(u'\n') + 1));
    lines_->setPlainText(text);
    // setPlainText puts the cursor at the start; moving it to the end lets typing go on at the
    // fresh line.
    lines_->moveCursor(QTextCursor::End);
}

void EnterThrowsDialog::accept() {
    const ThrowsReading reading = ReadingOf(*lines_, dice_);
    if (!reading.throws) {
        found_->setText(QString::fromStdString(reading.refusal));
        return;
    }
    // Runs before QDialog::accept, so the callback is called while the dialog is still open.
    use_(*reading.throws);
    QDialog::accept();
}

void EnterThrowsDialog::showFound() {
    // Text of nothing but whitespace counts as none typed, so no refusal shows before the first
    // throw.
    if (lines_->toPlainText().trimmed().isEmpty()) {
        found_->clear();
        return;
    }
    const ThrowsReading reading = ReadingOf(*lines_, dice_);
    found_->setText(QString::fromStdString(reading.throws ? ThrowsFoundText(*reading.throws)
                                                          : reading.refusal));
}

}  // namespace rollwick
