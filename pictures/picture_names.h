// SPDX-License-Identifier: MIT
// Rollwick: the file names of the twelve dice pictures. The build reads this list as well
// (assets/CMakeLists.txt), to copy, install and fuzz the very files the program loads, so a
// name is written here and nowhere else: one quoted name to a line.
#pragma once

#include <array>
#include <string_view>

namespace rollwick {

/// The picture files in the order DicePictures::load() reads them: the big dice showing 1 to
/// 6, then the small dice showing 1 to 6.
inline constexpr std::array<std::string_view, 12> kPictureNames{
    // clang-format off
    "Dice_1.gif",
    "Dice_2.gif",
    "Dice_3.gif",
    "Dice_4.gif",
    "Dice_5.gif",
    "Dice_6.gif",
    "SmallDice_1.gif",
    "SmallDice_2.gif",
    "SmallDice_3.gif",
    "SmallDice_4.gif",
    "SmallDice_5.gif",
    "SmallDice_6.gif",
    // clang-format on
};

}  // namespace rollwick
