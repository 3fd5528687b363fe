// SPDX-License-Identifier: MIT
#include "readouts/throws_text.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "stats/sums.h"

namespace rollwick {
namespace {

// Reads typed or loaded text into throws, or into one sentence saying why it is refused.
// ReadThrows() checks the whole text first, then hands it line by line to a ThrowsReader, which
// settles once whether lines hold faces or sums and holds every later line to that. The first
// refusal ends the reading, and reading() then gives either all the throws or the refusal, never a
// part of them. The prompt and the summary at the end word the same two forms for the user.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// The longest field a refusal quotes whole; a longer one is cut short.
constexpr std::size_t kLongestQuoted = 20;

std::string LineName(std::int64_t line) {
    return "Line " + GroupedCount(line);
}

std::string_view Trimmed(std::string_view text) {
    // Line ends are not blanks here; ReadThrows() has already cut them off.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Gives one field more than there are commas, so the result is never empty, and "3,,4" or "3,"
// yields an empty field that takeValue() refuses.
std::vector<std::string_view> FieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(Trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

bool StartsWithLetter(std::string_view field) {
    return !field.empty() && std::isalpha(static_cast<unsigned char>(field.front())) != 0;
}

// Every field must start with a letter: "first,second" is a header, while "first,2" is read as a
// throw and refused.
bool IsHeader(const std::vector<std::string_view>& fields) {
    return std::all_of(fields.begin(), fields.end(), StartsWithLetter);
}

// Ignores case, so "Sum" and "SUM" count too, but only as the single field of the line.
bool SaysSum(const std::vector<std::string_view>& fields) {
    if (fields.size() != 1 || fields.front().size() != 3) return false;
    std::string word(fields.front());
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "sum";
}

/// `field` in quotes as a refusal shows it: a control character as '?', and cut short past
/// kLongestQuoted characters.
std::string Quoted(std::string_view field) {
    // The length is counted in bytes, so a cut can fall inside a character of several bytes.
    std::string shown(field.substr(0, kLongestQuoted));
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
    return "\"" + shown + (field.size() > kLongestQuoted ? "...\"" : "\"");
}

/// The value of a field of digits alone, the largest std::int64_t past it; none for any other
/// field.
std::optional<std::int64_t> DigitsValue(std::string_view field) {
    // Checking for digits first refuses a minus sign, which std::from_chars would accept.
    if (field.empty() || !std::all_of(field.begin(), field.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // On overflow std::from_chars leaves `value` at 0, so the largest value stands in and the
    // range checks see a number that is too large.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    return value;
}

std::string LabelsText(const ThrownDice& dice) {
    std::string text;
    for (const std::int16_t label : dice.labels) {
        text += (text.empty() ? "" : ",") + std::to_string(label);
    }
    return text;
}

/// Reads the lines one by one, and keeps the first refusal.
class ThrowsReader {
  public:
    explicit ThrowsReader(const ThrownDice& dice) : dice_(dice) {
        throws_.dice = dice.dice;
        // The sums that `dice` dice make of the labels, one die at a time.
        std::bitset<kMaxSum + 1> sums;
        sums[0] = true;
        // Bit s is set when the dice so far can make the sum s, and shifting by a label adds that
        // label to every such sum. Two dice labelled only 1 and 3 go from {0} to {1, 3} to {2, 4,
        // 6}.
        for (int j = 0; j < dice.dice; ++j) {
            std::bitset<kMaxSum + 1> next;
            for (const std::int16_t label : dice.labels) next |= sums << label;
            sums = next;
        }
        possible_ = sums;
    }

    /// Takes in the line numbered `line`; false once it is refused.
    bool take(std::string_view text, std::int64_t line);
    /// What the `lines` lines taken in hold; the reader is spent after it.
    ThrowsReading reading(std::int64_t lines);

  private:
    // Returns false so that a caller can record the reason and stop in one statement.
    bool refuse(std::string reason) {
        refusal_ = std::move(reason);
        return false;
    }
    /// Decides, from the first line of throws, whether the lines are faces or sums.
    bool decide(std::size_t fields, std::int64_t line);
    bool takeValue(std::string_view field, std::int64_t line);

    ThrownDice dice_;
    std::bitset<kMaxSum + 1> possible_;
    // Empty until a header saying "sum", a single die or the first line of throws settles it; it
    // does not change after that.
    std::optional<ThrowsFrom> as_;
    std::int64_t headerLine_ = 0;  ///< the line of the header; 0 for none
    // Set by the first line that is not blank, the only one that may be a header.
    bool anyLine_ = false;
    EnteredThrows throws_;
    // Empty while no line is refused; reading() tells failure from success by it.
    std::string refusal_;
};

// Goes by the number of fields alone: for three dice, three fields are faces, one is a sum, and
// two are refused. A single die, where both would be one field, is settled by take() beforehand.
bool ThrowsReader::decide(std::size_t fields, std::int64_t line) {
    const auto dice = static_cast<std::size_t>(dice_.dice);
    if (fields == dice) {
        as_ = ThrowsFrom::EnteredFaces;
    } else if (fields == 1) {
        as_ = ThrowsFrom::EnteredSums;
    } else {
        return refuse(LineName(line) + " has " +
                      Counted(static_cast<std::int64_t>(fields), "number", "numbers") +
                      ", but a throw of " + DiceName(dice_.dice) + " is its " +
                      Counted(dice_.dice, "face", "faces") + " or its sum.");
    }
    return true;
}

bool ThrowsReader::take(std::string_view text, std::int64_t line) {
    // A blank line is skipped but keeps its number, so refusals name the line the user sees.
    if (Trimmed(text).empty()) return true;
    const std::vector<std::string_view> fields = FieldsOf(text);
    const bool first = !anyLine_;
    anyLine_ = true;
    if (first && IsHeader(fields)) {
        headerLine_ = line;
        // This settles the form before any throw is read, which for a single die is the only way
        // to have its numbers taken as sums.
        if (SaysSum(fields)) as_ = ThrowsFrom::EnteredSums;
        return true;
    }
    // One number from one die could be its face or its label; without a header saying "sum" it is
    // the face.
    if (!as_ && dice_.dice == 1) as_ = ThrowsFrom::EnteredFaces;
    if (!as_ && !decide(fields.size(), line)) return false;
    // The throws counted so far, against the most a run holds, are counted as what they are.
    throws_.as = *as_;
    const std::size_t each =
        *as_ == ThrowsFrom::EnteredSums ? 1 : static_cast<std::size_t>(dice_.dice);
    if (fields.size() != each) {
        const std::string what = *as_ == ThrowsFrom::EnteredSums
                                     ? "the sum of one throw: 1 number."
                                     : "the " + std::string(NounFor(dice_.dice, "face", "faces")) +
                                           " of one throw of " + DiceName(dice_.dice) + ": " +
                                           Counted(dice_.dice, "number", "numbers") + ".";
        return refuse(LineName(line) + " has " +
                      Counted(static_cast<std::int64_t>(fields.size()), "number", "numbers") +
                      ", but each line here is " + what);
    }
    // Tested before this line's values go in, so exactly the most is accepted and the next throw
    // is refused.
    if (throws_.throwCount() == kMostEnteredThrows) {
        return refuse(LineName(line) + ": more throws than the " +
                      GroupedCount(kMostEnteredThrows) + " that a run can hold.");
    }
    // Stops at the first field refused, so its reason is not overwritten by a later one. Values
    // already stored from the line do no harm, as reading() gives no throws after a refusal.
    return std::all_of(fields.begin(), fields.end(),
                       [&](std::string_view field) { return takeValue(field, line); });
}

bool ThrowsReader::takeValue(std::string_view field, std::int64_t line) {
    if (field.empty()) return refuse(LineName(line) + " has an empty field between commas.");
    const std::optional<std::int64_t> value = DigitsValue(field);
    if (!value) return refuse(LineName(line) + ": " + Quoted(field) + " is not a whole number.");
    if (*as_ == ThrowsFrom::EnteredSums) {
        // The comparison must come first, because a value above kMaxSum would index past the end
        // of the bitset. The value cannot be negative, being read from digits alone.
        if (*value > kMaxSum || !possible_[static_cast<std::size_t>(*value)]) {
            return refuse(LineName(line) + ": " + DiceName(dice_.dice) + " labelled " +
                          LabelsText(dice_) + " cannot throw the sum " + std::string(field) + ".");
        }
    } else if (*value < kLowestLabel || *value > kFaceCount) {
        return refuse(LineName(line) + ": the face " + std::string(field) + " is not one of 1 to " +
                      std::to_string(kFaceCount) + ".");
    }
    // Narrowed only after the checks above have bounded the value.
    throws_.values.push_back(static_cast<std::int16_t>(*value));
    return true;
}

ThrowsReading ThrowsReader::reading(std::int64_t lines) {
    // A refusal outweighs whatever throws were read before it.
    if (!refusal_.empty()) return {.throws = std::nullopt, .refusal = refusal_};
    if (throws_.values.empty()) {
        // No lines at all means the text was empty, or held nothing but a byte order mark.
        std::string why = lines == 0 ? "it is empty." : "every line is blank.";
        if (headerLine_ > 0) {
            why = "line " + GroupedCount(headerLine_) + " is a header, and no throw follows it.";
        }
        return {.throws = std::nullopt, .refusal = "There are no throws: " + why};
    }
    return {.throws = std::move(throws_), .refusal = {}};
}

/// The number of the line that the byte at `offset` of `text` stands on.
std::int64_t LineAt(std::string_view text, std::size_t offset) {
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
}

}  // namespace

ThrowsReading ReadThrows(std::string_view text, const ThrownDice& dice) {
    if (static_cast<std::int64_t>(text.size()) > kMostThrowsTextBytes) {
        return {.throws = std::nullopt,
                .refusal = "The file is larger than " +
                           GroupedCount(kMostThrowsTextBytes / (1024 * 1024)) +
                           " MiB, the most a file of throws may hold."};
    }
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return {.throws = std::nullopt,
                .refusal = LineName(LineAt(text, nul)) + " holds a NUL byte: this is no text."};
    }
    // Left in place, the mark would become part of the first field, and a first line of numbers
    // would be refused.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ThrowsReader reader(dice);
    std::int64_t line = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line end runs to the end of the text. A text that does end with
        // one gets no extra empty line, as `start` then equals the size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view content = text.substr(start, end - start);
        // Takes lines ended by CR LF as well as by LF.
        if (content.ends_with('\r')) content.remove_suffix(1);
        if (!reader.take(content, ++line)) break;
        start = end + 1;
    }
    return reader.reading(line);
}

ThrownDice ThrownDiceOf(const DiceState& state) {
    return {.dice = state.diceCount, .labels = state.faceLabels};
}

std::string EnterThrowsPrompt(const ThrownDice& dice) {
    // The example's faces run 1, 2, 3 ... and its sum is theirs, as the labels count them.
    std::string faces;
    // Faces are places among the labels, so the two examples can differ: two dice whose labels
    // begin 1, 3 give the faces "1,2" and the sum 4.
    int sum = 0;
    for (int j = 0; j < dice.dice; ++j) {
        faces += (j > 0 ? "," : "") + std::to_string(1 + j % kFaceCount);
        sum += dice.labels[static_cast<std::size_t>(j % kFaceCount)];
    }
    const std::string text =
        "Type each throw of " + DiceName(dice.dice) + " on a line of its own: ";
    // A lone number for one die is read as its face, so no sum is offered here.
    if (dice.dice == 1) return text + "its face, such as 1.";
    return text + "its faces, such as " + faces + ", or its sum, such as " + std::to_string(sum) +
           ".";
}

std::string ThrowsFoundText(const EnteredThrows& throws) {
    const std::string each = throws.as == ThrowsFrom::EnteredSums
                                 ? "its sum"
                                 : std::string(NounFor(throws.dice, "its face", "its faces"));
    return Counted(throws.throwCount(), "throw", "throws") + " of " + DiceName(throws.dice) +
           ", each as " + each + ".";
}

}  // namespace rollwick
