// SPDX-License-Identifier: MIT
// Rollwick: what one control was last given, so that the window draws only what changed.
#pragma once

#include <optional>
#include <utility>

namespace rollwick {

/// Holds the value a control was last given. Before the first value, and after forget(),
/// every value is new, so the first draw draws every control.
template <typename Value>
class ShownValue {
  public:
    /// Calls `show(value)` and keeps `value` when it differs from the value kept, or none is
    /// kept; otherwise does nothing. Returns whether it showed.
    template <typename Show>
    bool operator()(const Value& value, Show&& show) {
        if (shown_ && *shown_ == value) return false;
        std::forward<Show>(show)(value);
        shown_ = value;
        return true;
    }

    /// The control changed on its own (a box the user typed in): the next value is shown,
    /// whatever it is.
    void forget() { shown_.reset(); }

  private:
    std::optional<Value> shown_;
};

}  // namespace rollwick
