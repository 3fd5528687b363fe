// SPDX-License-Identifier: MIT
#include "readouts/power_curve_readouts.h"

#include <gtest/gtest.h>

#include <vector>

#include "readouts/experiment_readouts.h"
#include "readouts/words.h"
#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/power_curve_runner.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/loaded_dice_state.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// Two dice 2:1:1:1:1:1, tested against `against`, fair dice unless given.
DiceState TwoLoadedDice(TestAgainst against = TestAgainst::FairDice) {
    // The weights are 2:1:1:1:1:1 in the tests that take this state as it is; PowerCurveWhy sets
    // its own over them.
    return testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}, against);
}

// The result is dereferenced unchecked, so the plan must exist: loaded dice tested against fair
// ones give one, while the refusals at PowerCurveWhy are asked through PowerCurveUnavailableWhy
// instead. The seed 1'234 is the one the description must end with.
PowerCurvePlan TwoLoadedDicePlan(std::int64_t experiments) {
    return *PlanPowerCurve(TwoLoadedDice(), experiments, 1'234);
}

/// A point of 250 of 1,000 rejected at the end and 50 by the evidence, with chosen intervals.
PowerCurvePoint ChosenPoint(std::int64_t throws, double power) {
    // The shares are 250/1,000 = 0.25 and 50/1,000 = 0.05, each inside its interval. The bounds
    // are round numbers chosen by hand, so the tables and texts below check the writing alone and
    // not the interval's formula.
    return {.throws = throws,
            .power = power,
            .experiments = 1'000,
            .atEnd = 250,
            .atEndInterval = {0.2, 0.3},
            .byEvidence = 50,
            .byEvidenceInterval = {0.04, 0.063}};
}

// Each point carries the law's power at its throws and the Clopper-Pearson interval of each of
// its two shares at 95%.
TEST(PowerCurvePoints, GiveThePowerAndEachShareWithItsInterval) {
    const PowerCurvePlan plan = TwoLoadedDicePlan(1'000);
    // Every point gets its own counts, so a share put at the wrong point shows: at the fourth, k =
    // 3, they are 240 at the end and 90 by the evidence. At k = 0 both are 0, which takes in the
    // interval of no rejections at all.
    std::vector<ExperimentShares> shares;
    for (std::size_t i = 0; i < plan.throws.size(); ++i) {
        const auto k = static_cast<std::int64_t>(i);
        shares.push_back(
            {.experiments = 1'000, .atEnd = 80 * k, .whenPeeking = 0, .byEvidence = 30 * k});
    }
    const std::vector<PowerCurvePoint> points = PowerCurvePointsOf(plan, shares);
    // An ASSERT, since the loop below indexes the plan's throws and the shares by the points' own
    // positions.
    ASSERT_EQ(points.size(), plan.throws.size());
    // PowerOf takes the dice thrown first and the dice tested against second; the two are
    // different distributions here, so the order matters.
    const SumTable<double> thrown = ExactDistributionOf(plan.each.thrown).probability;
    const SumTable<double> tested = ExactDistributionOf(plan.each.tested).probability;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PowerCurvePoint& p = points[i];
        EXPECT_EQ(p.throws, plan.throws[i]);
        EXPECT_DOUBLE_EQ(p.power, PowerOf(thrown, tested, plan.throws[i]));
        EXPECT_EQ(p.atEnd, shares[i].atEnd);
        EXPECT_EQ(p.byEvidence, shares[i].byEvidence);
        // The 1'000 has to stay the number of experiments given to the plan and to each of the
        // shares above.
        const ShareInterval end = ShareIntervalOf(shares[i].atEnd, 1'000, kShareConfidence);
        const ShareInterval evidence =
            ShareIntervalOf(shares[i].byEvidence, 1'000, kShareConfidence);
        EXPECT_DOUBLE_EQ(p.atEndInterval.low, end.low);
        EXPECT_DOUBLE_EQ(p.atEndInterval.high, end.high);
        EXPECT_DOUBLE_EQ(p.byEvidenceInterval.low, evidence.low);
        EXPECT_DOUBLE_EQ(p.byEvidenceInterval.high, evidence.high);
    }
    // The points must lie on both sides of the power wanted, so that the curve shows where it is
    // reached. For this plan 151 throws are needed, and the points run from 19 (151/8 = 18.9,
    // rounded up) to 604 (4 x 151).
    EXPECT_LT(points.front().power, kPowerWanted);
    EXPECT_GT(points.back().power, kPowerWanted);
}

// The power and the shares as fractions; while the weights are hidden the power is left out,
// for it would tell them.
TEST(PowerCurveTable, GivesOneRowOfFractionsPerPoint) {
    const std::vector<PowerCurvePoint> points{ChosenPoint(19, 0.125), ChosenPoint(604, 0.5)};
    EXPECT_EQ(CsvText(PowerCurveTableOf(points, false)),
              "throws,power,rejected_at_end,end_low,end_high,rejected_by_evidence,evidence_low,"
              "evidence_high\r\n"
              "19,0.125,0.25,0.2,0.3,0.05,0.04,0.063\r\n"
              "604,0.5,0.25,0.2,0.3,0.05,0.04,0.063\r\n");
    // Hidden, the power's field is empty but its column stays, so the header and the places of the
    // other fields are the same either way.
    EXPECT_EQ(CsvText(PowerCurveTableOf(points, true)),
              "throws,power,rejected_at_end,end_low,end_high,rejected_by_evidence,evidence_low,"
              "evidence_high\r\n"
              "19,,0.25,0.2,0.3,0.05,0.04,0.063\r\n"
              "604,,0.25,0.2,0.3,0.05,0.04,0.063\r\n");
}

// The outcomes of every experiment depend on the plan alone, so the table of a curve run on one
// thread is the table of the same curve run on every core.
TEST(PowerCurveTable, IsTheSameForOneThreadAndForAll) {
    // 100 experiments a point are enough here, since the two tables are compared with each other
    // and not with any expected share.
    const PowerCurvePlan plan = TwoLoadedDicePlan(100);
    const auto csvOn = [&](int threads) {
        // The pool is declared before the runner that uses it, so it is destroyed after it. The
        // shares are read only once wait() has returned, and a cancelled run would fail here
        // rather than pass on an unfinished table.
        ExperimentPool pool(threads);
        const PowerCurveRunner runner(plan, pool);
        runner.wait();
        EXPECT_FALSE(runner.cancelled());
        return CsvText(PowerCurveTableOf(PowerCurvePointsOf(plan, runner.shares()), false));
    };
    const std::string one = csvOn(1);
    // A count of 0 threads asks for every core.
    EXPECT_EQ(one, csvOn(0));
    // One line end for the header and one for each point, the last row's included; this keeps two
    // equally empty tables from passing.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), kPowerCurvePoints + 1);
}

// The line runs from the first point's throws to the last's through whole numbers, ascending,
// at the law's power at each.
TEST(PowerLine, RunsThroughTheLawsPowerFromTheFirstPointToTheLast) {
    const PowerCurvePlan plan = TwoLoadedDicePlan(1'000);
    const auto line = PowerLineOf(plan);
    // Besides setting the least number of samples, this stops the test before front() and back()
    // are called on an empty line.
    ASSERT_GE(line.size(), std::size_t{50});
    EXPECT_LE(line.size(), std::size_t{100});
    EXPECT_EQ(line.front().first, plan.throws.front());
    EXPECT_EQ(line.back().first, plan.throws.back());
    const SumTable<double> thrown = ExactDistributionOf(plan.each.thrown).probability;
    const SumTable<double> tested = ExactDistributionOf(plan.each.tested).probability;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) {
            // Strictly ascending, so samples that fall on the same whole number must be taken once
            // and not repeated.
            EXPECT_LT(line[i - 1].first, line[i].first);
        }
        // The power is the law's own at each whole number, not a value drawn between the curve's
        // points.
        EXPECT_DOUBLE_EQ(line[i].second, PowerOf(thrown, tested, line[i].first));
    }
}

// Few throws apart, the line goes through every one of them and no further.
TEST(PowerLine, TakesEveryWholeNumberWhereThereAreFewerThanItsSamples) {
    PowerCurvePlan plan = TwoLoadedDicePlan(1'000);
    // Only the throws are replaced; the dice stay those of the plan. For 3 throws needed the
    // points end at 4 x 3 = 12, and the line is then 1, 2, ... 12, far under the 50 samples of the
    // test above.
    plan.throws = PowerCurveThrowsOf(3);
    const auto line = PowerLineOf(plan);
    ASSERT_EQ(line.size(), std::size_t{12});
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(line[i].first, static_cast<std::int64_t>(i) + 1);
    }
}

TEST(PowerCurveTexts, SayEachPointWithThePowerUnlessTheWeightsAreHidden) {
    const PowerCurvePoint point = ChosenPoint(19, 0.174);
    // Percentages drop needless decimals: 0.3 is written 30% and 0.063 is written 6.3%, with an en
    // dash between the bounds and one percent sign after them.
    EXPECT_EQ(PowerCurvePointText(point, false, TestedDiceName(TestAgainst::FairDice)),
              "At 19 throws the test's power is 17.4%; 250 of 1,000 experiments rejected fair dice "
              "at the end (25%, 20\u201330%) and 50 by the evidence (5%, 4\u20136.3%).");
    // Without the power its whole clause goes, semicolon included, so the sentence runs straight
    // on from the throws to the experiments.
    EXPECT_EQ(PowerCurvePointText(point, true, TestedDiceName(TestAgainst::FairDice)),
              "At 19 throws 250 of 1,000 experiments rejected fair dice at the end (25%, "
              "20\u201330%) and 50 by the evidence (5%, 4\u20136.3%).");
}

TEST(PowerCurveTexts, HeadTheDescriptionAndEndItWithTheSeed) {
    const PowerCurvePlan plan = TwoLoadedDicePlan(1'000);
    // The sentence on the throws needed is formed from 151 below, so the test stops here if the
    // plan comes to another number.
    ASSERT_EQ(plan.throwsNeeded, 151);
    const std::string heading =
        "1,000 experiments at each of 12 numbers of throws from 19 to 604, of these dice against "
        "fair dice.";
    // With the weights hidden the heading ends after the dice's names: the throws needed follow
    // from the weights and would help to tell them.
    EXPECT_EQ(PowerCurveHeading(plan, true), heading);
    EXPECT_EQ(PowerCurveHeading(plan, false),
              heading + " " + ThrowsNeededSentence(151, kTheseDice));
    const std::vector<PowerCurvePoint> points{ChosenPoint(19, 0.174), ChosenPoint(604, 1.0)};
    // The description goes by the points it is given, two here, though the heading still speaks of
    // the plan's 12. The seed is written 1234, without the comma that the counts have.
    EXPECT_EQ(PowerCurveDescription(plan, points, false),
              PowerCurveHeading(plan, false) + " " +
                  PowerCurvePointText(points[0], false, kFairDice) + " " +
                  PowerCurvePointText(points[1], false, kFairDice) +
                  " Seed of these experiments: 1234.");
}

// One state of the dice and the answer expected when the power curve is asked for.
struct WhyCase {
    const char* name;
    bool againstFair;
    bool hidden;
    std::array<std::int16_t, kFaceCount> weights;
    const char* why;  ///< the tooltip's beginning; none when the curve can be drawn
};

class PowerCurveWhy : public ::testing::TestWithParam<WhyCase> {};

TEST_P(PowerCurveWhy, SaysWhyTheCurveCannotBeDrawn) {
    const WhyCase& c = GetParam();
    DiceState state =
        TwoLoadedDice(c.againstFair ? TestAgainst::FairDice : TestAgainst::DiceInForce);
    // The weights are set directly in the state, so UpdateProbabilities has to follow before
    // anything is read from the dice.
    state.faceWeights = c.weights;
    UpdateProbabilities(state);
    HideTheWeights(state, c.hidden);
    const DiceInForce inForce = DiceInForceOf(state);
    // The throws needed are worked out against fair dice in every case, even where the state tests
    // against the dice in force or hides its weights. Those two cases therefore have a number at
    // hand and must be refused for their own reasons.
    const std::optional<std::int64_t> needed =
        ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                       ExactDistributionOf(FairDiceOf(inForce)).probability);
    const std::optional<std::string> why = PowerCurveUnavailableWhy(state, needed);
    // The null case returns here because a string_view cannot be made from a null pointer, as the
    // comparison below would do.
    if (c.why == nullptr) {
        EXPECT_EQ(why, std::nullopt);
        return;
    }
    ASSERT_TRUE(why.has_value());
    // Only the beginning is compared, so the rest of the tooltip may be reworded without touching
    // the cases.
    EXPECT_EQ(why->substr(0, std::string_view(c.why).size()), c.why);
}

// Each refused case differs from the first in one thing alone: the weights hidden, the dice tested
// against, or the weights made fair. The reason given can then come only from that change.
INSTANTIATE_TEST_SUITE_P(
    PowerCurve, PowerCurveWhy,
    ::testing::Values(
        WhyCase{"LoadedAgainstFair", true, false, {2, 1, 1, 1, 1, 1}, nullptr},
        WhyCase{"WeightsHidden", true, true, {2, 1, 1, 1, 1, 1}, "The power curve would tell"},
        WhyCase{"AgainstTheDiceInForce",
                false,
                false,
                {2, 1, 1, 1, 1, 1},
                "The throws are tested against the dice in force"},
        WhyCase{"FairAgainstFair", true, false, {1, 1, 1, 1, 1, 1}, "No number of throws"}),
    CaseName());

}  // namespace
}  // namespace rollwick
