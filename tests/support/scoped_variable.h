// SPDX-License-Identifier: MIT
// An environment variable set, or unset, for the length of a test.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace rollwick::testing {

/// Sets the variable `name` to `value`, or unsets it for none, and gives back the value it had
/// once the test is over.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

}  // namespace rollwick::testing
