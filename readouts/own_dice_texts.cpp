// SPDX-License-Identifier: MIT
#include "readouts/own_dice_texts.h"

#include <vector>

#include "readouts/numbers.h"
#include "readouts/words.h"

namespace rollwick {

std::string OwnDiceHeading(const std::array<std::int16_t, kFaceCount>& labels, int diceCount) {
    std::vector<std::string> values;
    for (const std::int16_t label : labels) values.push_back(std::to_string(label));
    const std::string dice = diceCount == 1 ? "one die" : std::to_string(diceCount) + " dice";
    return "The weight of each face, from 0 to " + GroupedCount(kMaxWeight) + ", of " +
           std::string(kDiceYouGave) + ": thrown as the dice in force, " + dice + " labelled " +
           ListOf(values) + ".";
}

std::string OwnWeightName(int face, int label) {
    return "Face " + std::to_string(face) + " (" + std::to_string(label) + ")";
}

}  // namespace rollwick
