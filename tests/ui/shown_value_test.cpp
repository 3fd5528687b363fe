// SPDX-License-Identifier: MIT
#include "ui/shown_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rollwick {
namespace {

// The window gives a control a value only when it differs from the one it last gave: a helper
// that showed every value would make every draw touch every control, and one that kept the
// value before showing would leave a control blank when its first value came.
TEST(ShownValue, ShowsTheFirstValueAndThenOnlyChanges) {
    ShownValue<std::string> shown;
    std::vector<std::string> given;
    const auto give = [&](const std::string& text) { given.push_back(text); };
    EXPECT_TRUE(shown("", give)) << "the first draw draws even an empty text";
    EXPECT_FALSE(shown("", give));
    EXPECT_TRUE(shown("Keep Rolling", give));
    EXPECT_FALSE(shown("Keep Rolling", give));
    EXPECT_TRUE(shown("", give));
    EXPECT_EQ(given, (std::vector<std::string>{"", "Keep Rolling", ""}));
}

// A control that changed on its own (a box the user typed in) takes the value again.
TEST(ShownValue, ShowsTheSameValueAgainAfterForget) {
    ShownValue<int> shown;
    int shows = 0;
    const auto give = [&](int) { ++shows; };
    shown(3, give);
    shown.forget();
    EXPECT_TRUE(shown(3, give));
    EXPECT_FALSE(shown(3, give));
    EXPECT_EQ(shows, 2);
}

}  // namespace
}  // namespace rollwick
