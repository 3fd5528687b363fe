// SPDX-License-Identifier: MIT
#include "readouts/stop_after_texts.h"

#include <gtest/gtest.h>

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/startup.h"
#include "support/case_name.h"
#include "support/loaded_dice_state.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Checks how typed text becomes the number of throws to stop after, and which number an entry
// offers for it. Two tables of cases feed StopAfterTypedOf, whose result holds either a count or a
// sentence of refusal, and each table's test asserts which of the two it got before comparing it.
// The later tests pass StopAfterNeededOf loaded, hidden and fair dice, then check the wording of
// the entry and of the question.
struct TypedCase {
    const char* name;
    const char* typed;
    std::int64_t throws;
};

class StopAfterTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(StopAfterTyped, ReadsAWholeNumberFromOneToABillion) {
    const TypedCase& c = GetParam();
    const auto read = StopAfterTypedOf(c.typed);
    // Reading the alternative a variant does not hold throws std::bad_variant_access, so the kind
    // is asserted first. The streamed text is evaluated only when the assertion fails, which is
    // just when the string is there to read.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<std::int64_t>(read), c.throws);
}

// Both ends of the range are taken, and neither outer spaces nor leading zeros change the value:
// "0007" is 7.
INSTANTIATE_TEST_SUITE_P(
    StopAfter, StopAfterTyped,
    ::testing::Values(TypedCase{"One", "1", 1}, TypedCase{"TheThrowsNeeded", "151", 151},
                      TypedCase{"Grouped", "1,000", 1'000},
                      TypedCase{"SpacesAround", "  2500 ", 2'500},
                      TypedCase{"LeadingZeros", "0007", 7},
                      TypedCase{"TheMost", "1000000000", 1'000'000'000},
                      TypedCase{"TheMostGrouped", "1,000,000,000", 1'000'000'000}),
    CaseName());

struct RefusedCase {
    const char* name;
    const char* typed;
    const char* why;
};

class StopAfterRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StopAfterRefused, SaysWhyATextIsNoNumberOfThrows) {
    const RefusedCase& c = GetParam();
    const auto read = StopAfterTypedOf(c.typed);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<std::int64_t>(read);
    EXPECT_EQ(std::get<std::string>(read), c.why);
}

constexpr char kNoNumber[] = "Type a whole number of throws from 1 to 1,000,000,000.";
constexpr char kTooMany[] = "Throwing stops after 1,000,000,000 throws at the most.";

// Zeros alone are a number below the range, so they get their own sentence and not the one for
// text that is no number. Twenty digits overflow std::int64_t, which holds 19 at most, yet must
// still be refused as too many rather than wrap round to some other count.
INSTANTIATE_TEST_SUITE_P(
    StopAfter, StopAfterRefused,
    ::testing::Values(
        RefusedCase{"Nothing", "", kNoNumber}, RefusedCase{"Spaces", "   ", kNoNumber},
        RefusedCase{"Zero", "0", "Throwing stops after 1 throw at the least."},
        RefusedCase{"Zeros", "000", "Throwing stops after 1 throw at the least."},
        RefusedCase{"ALetter", "x",
                    "\u201cx\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"DigitsAndALetter", "12a",
                    "\u201c12a\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"Negative", "-5",
                    "\u201c-5\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"AFraction", "1.5",
                    "\u201c1.5\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"GroupOfTwo", "1,00",
                    "\u201c1,00\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"FirstGroupOfFour", "1000,000",
                    "\u201c1000,000\u201d is not a whole number: type one from 1 to "
                    "1,000,000,000."},
        RefusedCase{"NoFirstGroup", ",100",
                    "\u201c,100\u201d is not a whole number: type one from 1 to 1,000,000,000."},
        RefusedCase{"OneAboveTheMost", "1000000001", kTooMany},
        RefusedCase{"TwentyDigits", "99999999999999999999", kTooMany}),
    CaseName());

/// Two dice 2:1:1:1:1:1, with their weights hidden when `hidden`.
DiceState TwoLoadedDice(bool hidden) {
    DiceState state =
        testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}, TestAgainst::DiceInForce);
    HideTheWeights(state, hidden);
    return state;
}

// The entry offers the number the chart's description gives, «About 160 throws», and goes with
// the weights, or where no number tells the dice from fair ones.
TEST(StopAfterNeeded, IsTheNumberTheDescriptionGivesWhileTheWeightsShow) {
    // 151 gives 160, not the nearer 150: the number is rounded up to two significant digits, so
    // stopping there does not fall short of the throws needed. 4,084 becomes 4,100 in the same
    // way.
    EXPECT_EQ(StopAfterNeededOf(TwoLoadedDice(false), 151), 160);
    EXPECT_EQ(StopAfterNeededOf(TwoLoadedDice(false), 4'084), 4'100);
    EXPECT_EQ(StopAfterNeededOf(TwoLoadedDice(true), 151), std::nullopt);
    EXPECT_EQ(StopAfterNeededOf(TwoLoadedDice(false), std::nullopt), std::nullopt);
    // The same 151 is passed as for the loaded dice, so the empty result comes from the dice and
    // not from a missing number.
    EXPECT_EQ(StopAfterNeededOf(StartUp(5), 151), std::nullopt) << "fair dice need nothing";
}

TEST(StopAfterTexts, NameTheThrowsNeededAndAskForANumber) {
    EXPECT_EQ(ThrowsNeededEntryText(160), "The Throws Needed (160)");
    EXPECT_EQ(ThrowsNeededEntryText(4'100), "The Throws Needed (4,100)");
    EXPECT_EQ(StopAfterQuestion(), "Stop after how many throws, from 1 to 1,000,000,000?");
}

}  // namespace
}  // namespace rollwick
