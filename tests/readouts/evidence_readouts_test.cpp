// SPDX-License-Identifier: MIT
#include "readouts/evidence_readouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct OddsCase {
    const char* name;
    double log10Evidence;
    const char* text;
};

class Odds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(Odds, ReadAtAGlance) {
    EXPECT_EQ(OddsText(GetParam().log10Evidence), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Evidence, Odds,
    ::testing::Values(
        OddsCase{"Even", 0.0, "1 to 1"}, OddsCase{"BelowOne", std::log10(0.3125), "0.31 to 1"},
        OddsCase{"Hundredth", std::log10(0.0314), "0.031 to 1"},
        OddsCase{"Few", std::log10(4.74), "4.7 to 1"},
        OddsCase{"Tens", std::log10(47.4), "47 to 1"},
        OddsCase{"Thousands", std::log10(123'456.4), "123,456 to 1"},
        OddsCase{"Huge", 17 + std::log10(3.21), "3.2 \u00d7 10^17 to 1"},
        OddsCase{"RoundsIntoTheNextPower", 17 + std::log10(9.96), "1 \u00d7 10^18 to 1"},
        OddsCase{"Tiny", -5 + std::log10(2.5), "2.5 \u00d7 10^-5 to 1"},
        OddsCase{"Infinite", std::numeric_limits<double>::infinity(), "beyond all odds"}),
    CaseName());

TEST(EvidenceText, GivesTheOddsAndTheRuleFromTheLevel) {
    EXPECT_EQ(EvidenceText(17 + std::log10(3.21), TestAgainst::DiceInForce),
              "Evidence against these dice: 3.2 \u00d7 10^17 to 1; at 20 to 1 or more they are "
              "rejected at the 5% level, however often you look.");
    EXPECT_EQ(EvidenceText(0.0, TestAgainst::FairDice),
              "Evidence against fair dice: 1 to 1; at 20 to 1 or more they are rejected at the 5% "
              "level, however often you look.");
    EXPECT_EQ(EvidenceText(std::log10(47.0), TestAgainst::OwnDice),
              "Evidence against the dice you gave: 47 to 1; at 20 to 1 or more they are rejected "
              "at the 5% level, however often you look.");
}

TEST(EvidenceText, SaysInWordsWhyTheEvidenceIsInfinite) {
    EXPECT_EQ(EvidenceText(std::numeric_limits<double>::infinity(), TestAgainst::DiceInForce),
              "Evidence against these dice: beyond all odds, for a sum they cannot throw has been "
              "thrown; they are rejected, however often you look.");
}

}  // namespace
}  // namespace rollwick
