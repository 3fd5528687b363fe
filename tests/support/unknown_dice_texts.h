// SPDX-License-Identifier: MIT
// Texts of the dice choice box that name no choice, as a user may type or paste them: the
// model's tests, the window's and the event driver all try the same ones.
#pragma once

#include <string>
#include <vector>

namespace rollwick::testing {

/// A text that names no choice.
struct UnknownTextCase {
    const char* name;
    std::string text;
};

/// Near misses of the choice names, and texts like no name at all. None of them, trimmed or
/// read without case, is a name that a test keeps in force (One Die, Two Dice, Eight Dice), so
/// a box that trimmed or ignored case would show another choice in every test that tries them.
inline const std::vector<UnknownTextCase>& UnknownDiceTexts() {
    static const std::vector<UnknownTextCase> texts{
        {"LowerCase", "five dice"},
        {"Empty", ""},
        {"TrailingSpace", "Ten Dice "},
        {"LeadingSpace", " Three Dice"},
        {"Digit", "2"},
        {"NotUtf8", "\xff\xfe\xc3"},
        {"VeryLong", std::string(10'000, 'x')},
    };
    return texts;
}

}  // namespace rollwick::testing
