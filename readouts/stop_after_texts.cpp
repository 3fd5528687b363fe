// SPDX-License-Identifier: MIT
#include "readouts/stop_after_texts.h"

#include <cctype>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

/// "from 1 to 1,000,000,000", the numbers Stop After takes.
std::string StopAfterRange() {
    return "from 1 to " + GroupedCount(kMostStopAfter);
}

/// `text` without the spaces around it.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

/// True when `text` is one or more digits, and no more than `most` of them.
bool AllDigits(std::string_view text, std::size_t most) {
    if (text.empty() || text.size() > most) return false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

/// The digits of `text`, when it is digits alone or digits grouped by commas in threes after a
/// first group of one to three; nothing otherwise.
std::optional<std::string> DigitsOf(std::string_view text) {
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return AllDigits(text, text.size()) ? std::optional<std::string>(text) : std::nullopt;
    }
    if (!AllDigits(text.substr(0, comma), 3)) return std::nullopt;
    std::string digits(text.substr(0, comma));
    while (comma != std::string_view::npos) {
        const std::size_t next = text.find(',', comma + 1);
        const std::string_view group = text.substr(comma + 1, next - comma - 1);
        if (group.size() != 3 || !AllDigits(group, 3)) return std::nullopt;
        digits += group;
        comma = next;
    }
    return digits;
}

}  // namespace

std::string StopAfterQuestion() {
    return "Stop after how many throws, " + StopAfterRange() + "?";
}

std::optional<std::int64_t> StopAfterNeededOf(const DiceState& state,
                                              const std::optional<std::int64_t>& needed) {
    if (state.weightsHidden || !needed ||
        !CanBeToldApart(DiceInForceOf(state), DiceToTellFromOf(state))) {
        return std::nullopt;
    }
    return AboutThrows(*needed);
}

std::string ThrowsNeededEntryText(std::int64_t throws) {
    return "The Throws Needed (" + GroupedCount(throws) + ")";
}

std::variant<std::int64_t, std::string> StopAfterTypedOf(std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) return "Type a whole number of throws " + StopAfterRange() + ".";
    const std::optional<std::string> digits = DigitsOf(text);
    if (!digits) {
        return "\u201c" + std::string(text) + "\u201d is not a whole number: type one " +
               StopAfterRange() + ".";
    }
    // Leading zeros aside, more digits than the most has are above it, however many there are.
    const std::size_t first = std::min(digits->find_first_not_of('0'), digits->size());
    const std::string significant = digits->substr(first);
    if (significant.empty()) return "Throwing stops after 1 throw at the least.";
    if (significant.size() > std::to_string(kMostStopAfter).size() ||
        std::stoll(significant) > kMostStopAfter) {
        return "Throwing stops after " + GroupedCount(kMostStopAfter) + " throws at the most.";
    }
    return std::int64_t{std::stoll(significant)};
}

}  // namespace rollwick
