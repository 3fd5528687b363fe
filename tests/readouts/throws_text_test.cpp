// SPDX-License-Identifier: MIT
// The reader of real dice's throws: what it takes, what it refuses and in which words, and the
// run its throws make, checked against counts, tallies and fits worked out by hand.
#include "readouts/throws_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/entered_throws.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/face_fit.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

constexpr std::array<std::int16_t, kFaceCount> kExample1{1, 1, 1, 4, 4, 5};

ThrownDice Standard(int dice) {
    return {.dice = dice, .labels = kStandardLabels};
}

struct TakenCase {
    const char* name;
    std::string text;
    ThrownDice dice;
    EnteredThrows expected;
};

class ThrowsTaken : public ::testing::TestWithParam<TakenCase> {};

TEST_P(ThrowsTaken, ReadAsWritten) {
    const TakenCase& row = GetParam();
    const ThrowsReading reading = ReadThrows(row.text, row.dice);
    EXPECT_EQ(reading.refusal, "");
    ASSERT_TRUE(reading.throws);
    EXPECT_EQ(*reading.throws, row.expected);
}

constexpr ThrowsFrom kFaces = ThrowsFrom::EnteredFaces;
constexpr ThrowsFrom kSums = ThrowsFrom::EnteredSums;

INSTANTIATE_TEST_SUITE_P(
    Texts, ThrowsTaken,
    ::testing::Values(
        TakenCase{"FacesOfOneDie", "3\n1\n6\n", Standard(1), {kFaces, 1, {3, 1, 6}}},
        TakenCase{"FacesOfTwoDice", "3,4\n6,1\n", Standard(2), {kFaces, 2, {3, 4, 6, 1}}},
        TakenCase{"SumsOfTwoDice", "7\n12\n2", Standard(2), {kSums, 2, {7, 12, 2}}},
        TakenCase{"AHeaderOfNames", "die 1,die 2\n3,4\n", Standard(2), {kFaces, 2, {3, 4}}},
        TakenCase{"AHeaderSayingSumForOneDie", "Sum\n5\n5\n", {1, kExample1}, {kSums, 1, {5, 5}}},
        TakenCase{"CarriageReturnsBlankLinesAndSpaces",
                  "\r\n 3 , 4\r\n\r\n\t5,6 \r\n",
                  Standard(2),
                  {kFaces, 2, {3, 4, 5, 6}}},
        TakenCase{"AByteOrderMarkBeforeTheHeader",
                  "\xEF\xBB\xBF"
                  "face\n2\n",
                  Standard(1),
                  {kFaces, 1, {2}}},
        TakenCase{"ASumOnlyTheLabelsMake", "2\n10\n", {2, kExample1}, {kSums, 2, {2, 10}}},
        TakenCase{"FacesOfTenDice",
                  "1,2,3,4,5,6,1,2,3,4\n",
                  Standard(10),
                  {kFaces, 10, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4}}}),
    CaseName());

/// `lines` lines of `line`, each with its newline.
std::string Repeated(const std::string& line, std::int64_t lines) {
    std::string text;
    for (std::int64_t i = 0; i < lines; ++i) text += line + "\n";
    return text;
}

struct RefusedCase {
    const char* name;
    std::string text;
    ThrownDice dice;
    const char* refusal;
};

class ThrowsRefused : public ::testing::TestWithParam<RefusedCase> {};

// Bad input is refused whole, in one sentence that names the line and what is wrong.
TEST_P(ThrowsRefused, InOneSentenceNamingTheLine) {
    const RefusedCase& row = GetParam();
    const ThrowsReading reading = ReadThrows(row.text, row.dice);
    EXPECT_FALSE(reading.throws);
    EXPECT_EQ(reading.refusal, row.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ThrowsRefused,
    ::testing::Values(
        RefusedCase{"AFaceOfSeven", "1\n7\n", Standard(1),
                    "Line 2: the face 7 is not one of 1 to 6."},
        RefusedCase{"AFaceOfNought", "1,0\n", Standard(2),
                    "Line 1: the face 0 is not one of 1 to 6."},
        RefusedCase{"AFacePastEveryInteger", "99999999999999999999999\n", Standard(1),
                    "Line 1: the face 99999999999999999999999 is not one of 1 to 6."},
        RefusedCase{"ALineOfThreeForTwoDice", "1,2,3\n", Standard(2),
                    "Line 1 has 3 numbers, but a throw of two dice is its 2 faces or its sum."},
        RefusedCase{"ASumAmongFaces", "1,2\n3,4\n7\n", Standard(2),
                    "Line 3 has 1 number, but each line here is the faces of one throw of two "
                    "dice: 2 numbers."},
        RefusedCase{"FacesAmongSums", "7\n3,4\n", Standard(2),
                    "Line 2 has 2 numbers, but each line here is the sum of one throw: 1 number."},
        RefusedCase{"TwoFacesForOneDie", "1,2\n", Standard(1),
                    "Line 1 has 2 numbers, but each line here is the face of one throw of one "
                    "die: 1 number."},
        RefusedCase{"TwoFacesWhereTheHeaderSaysSum", "sum\n1,2\n", Standard(1),
                    "Line 2 has 2 numbers, but each line here is the sum of one throw: 1 number."},
        RefusedCase{"ASumTwoDiceCannotThrow", "7\n13\n", Standard(2),
                    "Line 2: two dice labelled 1,2,3,4,5,6 cannot throw the sum 13."},
        RefusedCase{"ASumTheLabelsCannotMake",
                    "sum\n2\n3\n",
                    {2, kExample1},
                    "Line 3: two dice labelled 1,1,1,4,4,5 cannot throw the sum 3."},
        RefusedCase{"ASumOfNought", "0\n", Standard(3),
                    "Line 1: three dice labelled 1,2,3,4,5,6 cannot throw the sum 0."},
        RefusedCase{"Text", "these are my throws\nthree then four\n", Standard(1),
                    "Line 2: \"three then four\" is not a whole number."},
        RefusedCase{"ASign", "+3\n", Standard(1), "Line 1: \"+3\" is not a whole number."},
        RefusedCase{"ADecimalPoint", "3.0\n", Standard(1),
                    "Line 1: \"3.0\" is not a whole number."},
        RefusedCase{"ALongWordCutShort", "1\n2\n3x" + std::string(40, 'y'), Standard(1),
                    "Line 3: \"3xyyyyyyyyyyyyyyyyyy...\" is not a whole number."},
        RefusedCase{"AnEmptyField", "1,,2\n", Standard(3),
                    "Line 1 has an empty field between commas."},
        RefusedCase{"AnEmptyText", "", Standard(1), "There are no throws: it is empty."},
        RefusedCase{"BlankLinesAlone", "\n \r\n\t\n", Standard(1),
                    "There are no throws: every line is blank."},
        RefusedCase{"AHeaderAlone", "\nface\n", Standard(1),
                    "There are no throws: line 2 is a header, and no throw follows it."},
        RefusedCase{"ANulByte", std::string("GIF89a\n\x01\x02\0\x03", 12), Standard(1),
                    "Line 2 holds a NUL byte: this is no text."},
        RefusedCase{"MoreThrowsThanARunHolds", Repeated("4", kMostEnteredThrows + 1), Standard(1),
                    "Line 1,000,001: more throws than the 1,000,000 that a run can hold."},
        RefusedCase{"MoreSumsThanARunHolds", Repeated("7", kMostEnteredThrows + 1), Standard(2),
                    "Line 1,000,001: more throws than the 1,000,000 that a run can hold."},
        RefusedCase{
            "PastTheSizeCap", std::string(static_cast<std::size_t>(kMostThrowsTextBytes) + 1, '\n'),
            Standard(1), "The file is larger than 32 MiB, the most a file of throws may hold."}),
    CaseName());

// As many throws as a run holds are taken, and a text of just the size cap is read.
TEST(ThrowsTaken, UpToWhatARunHoldsAndTheSizeCap) {
    EXPECT_TRUE(ReadThrows(Repeated("4", kMostEnteredThrows), Standard(1)).throws);
    EXPECT_TRUE(ReadThrows(Repeated("4,5", kMostEnteredThrows), Standard(2)).throws);
    std::string text(static_cast<std::size_t>(kMostThrowsTextBytes), '\n');
    text.front() = '4';
    EXPECT_TRUE(ReadThrows(text, Standard(1)).throws);
}

DiceState EnteredFrom(const std::string& text, int diceChoice) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, diceChoice == 2 ? "Two Dice" : "One Die");
    const ThrowsReading reading = ReadThrows(text, {state.diceCount, state.faceLabels});
    EXPECT_EQ(reading.refusal, "");
    if (reading.throws) EnterThrows(state, *reading.throws);
    return state;
}

// Two dice, every one of the 36 pairs of faces once and then 6,6 six times more: 42 throws.
// Sums 2 to 12 count 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, and 6 more of 12. Faces 1 to 5 show 12
// times each, face 6 24 times: 84 faces, 14 expected of each, so the face test's chi-square is
// (5 * 2^2 + 10^2) / 14 = 8.5714 on 5 degrees of freedom, p = erfc(sqrt(x/2)) +
// sqrt(2x/pi) e^(-x/2) (1 + x/3) = 0.127429. The sums expect 42/36 of 1, 2, ..., 1; pooled from
// below until a cell expects 5: {2,3,4} 7, {5,6} 10.5, {7} 7, {8} 35/6, {9,10} 49/6, and {11,12}
// expects 3.5, too few, so it joins the cell below: {9..12} 35/3. Observed 6, 9, 6, 5, 16:
// chi-square 1/7 + 2.25/10.5 + 1/7 + (5/6)^2/(35/6) + (13/3)^2/(35/3) = 2.228571 on 4 degrees
// of freedom, p = e^(-x/2) (1 + x/2) = 0.693802.
TEST(ThrowsRead, FacesMakeTheRunWorkedOutByHand) {
    std::string text = "first,second\n";
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) text += std::to_string(a) + "," + std::to_string(b) + "\n";
    }
    text += Repeated("6,6", 6);
    const DiceState state = EnteredFrom(text, 2);
    SumTable<std::int64_t> counts{};
    const int byHand[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 7};
    for (int s = 2; s <= 12; ++s) counts[s] = byHand[s - 2];
    EXPECT_EQ(state.sumCounts, counts);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{12, 12, 12, 12, 12, 24}));

    const std::optional<GoodnessOfFit> fit =
        FitOf(state.sumCounts, ExactDistributionOf(DiceTestedAgainstOf(state)).probability);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->chiSquare, 2.228571, 1e-6);
    EXPECT_EQ(fit->degreesOfFreedom, 4);
    EXPECT_NEAR(fit->pValue, 0.693802, 1e-6);

    const FaceFit faces = FaceFitOf(state.faceTallies, DiceTestedAgainstOf(state).probs);
    ASSERT_TRUE(faces.fit);
    EXPECT_NEAR(faces.fit->chiSquare, 8.571429, 1e-6);
    EXPECT_EQ(faces.fit->degreesOfFreedom, 5);
    EXPECT_NEAR(faces.fit->pValue, 0.127429, 1e-6);
}

// Two dice, 180 sums: fair dice expect 5, 10, 15, 20, 25, 30, 25, 20, 15, 10, 5 of 2 to 12, no
// cell below 5, so nothing is pooled. Observed 10, 10, 15, 20, 25, 25, 25, 20, 15, 10, 5:
// chi-square 5^2/5 + 5^2/30 = 5.833333 on 10 degrees of freedom, p = e^(-h) (1 + h + h^2/2 +
// h^3/6 + h^4/24) with h = x/2: 0.829066. Sums show no faces, so none is tallied and the face
// test has nothing to test.
TEST(ThrowsRead, SumsMakeTheRunWorkedOutByHand) {
    const int byHand[] = {10, 10, 15, 20, 25, 25, 25, 20, 15, 10, 5};
    std::string text;
    // Interleaved, as real throws come, rather than sum after sum.
    for (int round = 0; round < 25; ++round) {
        for (int s = 2; s <= 12; ++s) {
            if (round < byHand[s - 2]) text += std::to_string(s) + "\n";
        }
    }
    const DiceState state = EnteredFrom(text, 2);
    for (int s = 2; s <= 12; ++s) EXPECT_EQ(state.sumCounts[s], byHand[s - 2]) << "sum " << s;
    EXPECT_EQ(ThrowCount(state.sumCounts), 180);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{}));

    const std::optional<GoodnessOfFit> fit =
        FitOf(state.sumCounts, ExactDistributionOf(DiceTestedAgainstOf(state)).probability);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->chiSquare, 5.833333, 1e-6);
    EXPECT_EQ(fit->degreesOfFreedom, 10);
    EXPECT_NEAR(fit->pValue, 0.829066, 1e-6);
    EXPECT_FALSE(FaceFitOf(state.faceTallies, DiceTestedAgainstOf(state).probs).fit);
}

struct FoundCase {
    const char* name;
    EnteredThrows throws;
    const char* text;
};

class ThrowsFound : public ::testing::TestWithParam<FoundCase> {};

TEST_P(ThrowsFound, SayHowManyAndAsWhat) {
    EXPECT_EQ(ThrowsFoundText(GetParam().throws), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ThrowsFound,
    ::testing::Values(
        FoundCase{"OneFace", {kFaces, 1, {4}}, "1 throw of one die, each as its face."},
        FoundCase{"Faces", {kFaces, 2, {4, 4, 1, 2}}, "2 throws of two dice, each as its faces."},
        FoundCase{"Sums", {kSums, 2, {4, 4, 1}}, "3 throws of two dice, each as its sum."}),
    CaseName());

}  // namespace
}  // namespace rollwick
