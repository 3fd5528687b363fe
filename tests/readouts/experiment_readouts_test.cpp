// SPDX-License-Identifier: MIT
#include "readouts/experiment_readouts.h"

#include <gtest/gtest.h>

#include <limits>

#include "readouts/words.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"

namespace rollwick {
namespace {

ExperimentPlan Plan(std::int64_t throws) {
    DiceInForce loaded{{}, {2, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 2};
    for (int k = 0; k < kFaceCount; ++k) loaded.probs[k] = loaded.weights[k] / 7.0;
    return {loaded, FairDiceOf(loaded), throws, 1'000, 1};
}

TEST(ExperimentTextsOf, GivesEachShareWithItsIntervalAndThePower) {
    const ExperimentTexts texts = ExperimentTextsOf(Plan(140), {1'000, 812, 950, 530}, false,
                                                    TestedDiceName(TestAgainst::FairDice));
    EXPECT_EQ(texts.atEnd,
              "At the end: 812 of 1,000 experiments of 140 throws rejected fair dice (81.2%, "
              "78.6\u201383.6%)");
    EXPECT_EQ(texts.whenPeeking.substr(0, 54),
              "When peeking: 950 of 1,000 experiments of 140 throws r");
    EXPECT_EQ(texts.byEvidence.substr(0, 20), "By the evidence: 530");
    ASSERT_TRUE(texts.power);
    EXPECT_EQ(texts.power->substr(0, 33), "The test's power at 140 throws is");
}

// The power is that of the dice thrown against the dice tested against: taken the other way
// round, fair dice thrown and tested against dice 2:1:1:1:1:1, it reads 70%.
TEST(ExperimentTextsOf, GivesThePowerOfTheDiceThrownAgainstTheDiceTestedAgainst) {
    const ExperimentTexts texts = ExperimentTextsOf(Plan(140), {1'000, 812, 950, 530}, false,
                                                    TestedDiceName(TestAgainst::FairDice));
    ASSERT_TRUE(texts.power);
    EXPECT_EQ(*texts.power, "The test's power at 140 throws is 76.9%");
}

TEST(ExperimentTextsOf, TellsNoPowerWhileTheWeightsAreHidden) {
    const ExperimentTexts texts = ExperimentTextsOf(Plan(140), {1'000, 812, 950, 530}, true,
                                                    TestedDiceName(TestAgainst::FairDice));
    EXPECT_FALSE(texts.power);
    EXPECT_NE(texts.atEnd.find("812 of 1,000"), std::string::npos) << texts.atEnd;
}

// Dice of one's own that never throw 1, against dice thrown that do: the test has no cell for
// the throws of 1, and no power is told; the shares name the dice given.
TEST(ExperimentTextsOf, TellsNoPowerAgainstDiceThatCannotThrowASumThrown) {
    const ExperimentPlan fair = Plan(140);
    const ExperimentPlan plan{fair.thrown, DiceOf({0, 1, 1, 1, 1, 1}, fair.thrown.labels, 2), 140,
                              1'000, 1};
    const ExperimentTexts texts = ExperimentTextsOf(plan, {1'000, 999, 1'000, 1'000}, false,
                                                    TestedDiceName(TestAgainst::OwnDice));
    EXPECT_FALSE(texts.power);
    EXPECT_NE(texts.atEnd.find("rejected the dice you gave"), std::string::npos) << texts.atEnd;
}

TEST(ExperimentTextsOf, CountsOneInTheSingular) {
    DiceInForce fair{{}, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 1};
    fair.probs.fill(1.0 / kFaceCount);
    const ExperimentTexts texts = ExperimentTextsOf({fair, fair, 1, 1, 0}, {1, 0, 0, 0}, false,
                                                    TestedDiceName(TestAgainst::DiceInForce));
    EXPECT_EQ(texts.atEnd,
              "At the end: 0 of 1 experiment of 1 throw rejected these dice (0%, 0\u201397.5%)");
}

TEST(PValueBinsTitle, NamesThePartOfEachBin) {
    EXPECT_EQ(PValueBinsTitle(), "Experiments in each twentieth");
}

TEST(ExperimentTableOf, WritesOneRowPerExperimentUnderItsHeader) {
    std::vector<ExperimentOutcome> outcomes(2);
    outcomes[1] = {18'446'744'073'709'551'615ULL,           12.5, 8, 0.125, false, true,
                   std::numeric_limits<double>::infinity(), true};
    EXPECT_EQ(CsvText(ExperimentTableOf(outcomes)),
              "experiment,seed,chi_square,degrees_of_freedom,p_value,rejected_at_end,"
              "rejected_when_peeking,log10_evidence_max,rejected_by_evidence\r\n"
              "0,0,0,0,1,0,0,0,0\r\n"
              "1,18446744073709551615,12.5,8,0.125,0,1,inf,1\r\n");
}

TEST(PValueBinsOf, PutsEachPValueInItsTwentiethAndOneInTheLast) {
    std::vector<ExperimentOutcome> outcomes(4);
    outcomes[0].pValue = 0.0;
    outcomes[1].pValue = 0.049;
    outcomes[2].pValue = 0.05;
    outcomes[3].pValue = 1.0;
    const auto bins = PValueBinsOf(outcomes);
    EXPECT_EQ(bins[0], 2);
    EXPECT_EQ(bins[1], 1);
    EXPECT_EQ(bins[kPValueBins - 1], 1);
}

}  // namespace
}  // namespace rollwick
