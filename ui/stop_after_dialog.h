// SPDX-License-Identifier: MIT
// Rollwick: the dialog of Stop After's Other…, where any whole number of throws from 1 to a
// billion is typed. A text it does not take is refused in the dialog itself, with the reason
// beside it, and changes nothing.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace rollwick {

/// A dialog modal to its window, opened without waiting for it to close. Its controls have
/// object names: the dialog "stopAfterDialog", the line "stopAfterNumber", the reason a text is
/// refused "stopAfterWhy" (empty while the text is taken) and the buttons "stopAfterButtons".
/// OK can be pressed only while the text reads as a number (StopAfterTypedOf()); closed, the
/// dialog is deleted.
class StopAfterDialog final : public QDialog {
  public:
    /// Opens the dialog over `window` with `shown` (0 for none) typed in it; `chosen` is called
    /// with the number once OK takes it, and never on Cancel.
    static StopAfterDialog* open(QWidget& window, std::int64_t shown,
                                 std::function<void(std::int64_t throws)> chosen);

    /// Takes the number typed and closes, as OK does; refuses a text that is no number, keeping
    /// the dialog open with the reason shown, and calls nothing.
    void accept() override;

  private:
    StopAfterDialog(QWidget& window, std::int64_t shown,
                    std::function<void(std::int64_t throws)> chosen);
    /// Shows why the text typed is refused, if it is, and enables OK only when it is not.
    void showTyped();

    std::function<void(std::int64_t throws)> chosen_;
    QLineEdit* number_ = nullptr;
    QLabel* why_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace rollwick
