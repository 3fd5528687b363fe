// SPDX-License-Identifier: MIT
// Dice of My Own through what the windows say: the fit, the evidence and the throws needed
// against the user's 2:1:1:1:1:1, each worked out here by hand rather than read from the code;
// the user's fair weights telling exactly what Fair Dice tells; and, while the weights are
// hidden, the guess tested in full with nothing of the hidden weights in any text or table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "readouts/bar_tips.h"
#include "readouts/counts_table.h"
#include "readouts/evidence_readouts.h"
#include "readouts/exact_tracker.h"
#include "readouts/face_readouts.h"
#include "readouts/face_table.h"
#include "readouts/record_table.h"
#include "readouts/table_text.h"
#include "readouts/words.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/goodness_of_fit.h"
#include "stats/throws_needed.h"
#include "support/simulated_power.h"

namespace rollwick {
namespace {

/// One fair die, thrown 700 times: 180, 110, 100, 120, 90 and 100 times each face, the faces'
/// tallies the same; tested against the user's 2:1:1:1:1:1.
constexpr std::array<std::int64_t, kFaceCount> kCounts{180, 110, 100, 120, 90, 100};
constexpr std::array<std::int16_t, kFaceCount> kOneFaceDouble{2, 1, 1, 1, 1, 1};

DiceState AgainstOneFaceDouble() {
    DiceState state = StartUp(0);
    for (int k = 0; k < kFaceCount; ++k) {
        state.sumCounts[k + 1] = kCounts[k];
        state.faceTallies[k] = kCounts[k];
    }
    ChooseOwnDice(state, kOneFaceDouble);
    return state;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// By hand: the expected counts are 700 x 2/7 = 200 and 700 x 1/7 = 100, so the chi-square is
// 20^2/200 + 10^2/100 + 0 + 20^2/100 + 10^2/100 + 0 = 2 + 1 + 4 + 1 = 8 on 5 degrees of freedom.
// For 5 degrees of freedom the upper tail is erfc(sqrt(x/2)) + sqrt(2x/pi) e^(-x/2) (1 + x/3),
// which at x = 8 is erfc(2) + sqrt(16/pi) e^-4 (11/3) = 0.15624.
constexpr double kHandChiSquare = 8.0;
double HandPValue() {
    const double x = kHandChiSquare;
    return std::erfc(std::sqrt(x / 2)) +
           std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2) * (1 + x / 3);
}

TEST(OwnDice, TheFitIsTheChiSquareWorkedOutByHand) {
    const DiceState state = AgainstOneFaceDouble();
    ExactTracker tracker;
    tracker.follow(state);
    const auto fit = FitOf(state.sumCounts, tracker.exact().probability);
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->chiSquare, kHandChiSquare, 1e-9);
    EXPECT_EQ(fit->degreesOfFreedom, 5);
    EXPECT_NEAR(fit->pValue, HandPValue(), 1e-9);
    const std::string said = ChiSquareText({kHandChiSquare, 5, HandPValue()});
    EXPECT_EQ(said, "chi-square 8 on 5 degrees of freedom, p = 0.1562");
    EXPECT_TRUE(Holds(tracker.description(),
                      "Fit to the exact distribution of the dice you gave: " + said + "."))
        << tracker.description();
    // The faces of one die are its sums, so the face test is the same test.
    const FaceView faces = FaceViewOf(state, FaceThrowsNeededOf(state));
    EXPECT_EQ(faces.testText, "Face test against the dice you gave: " + said + ".");
    EXPECT_DOUBLE_EQ(faces.rows[0].expectedCount, 200.0);
    EXPECT_DOUBLE_EQ(faces.rows[1].expectedCount, 100.0);
}

// By hand, throw by throw: a mixture's chance of the next sum s, after t throws of which n_s
// were s, is (c P(s) + n_s) / (c + t) (a Polya urn), and E_c is the product of those chances over
// P(s) of each throw. The order of the throws leaves the product as it is, so they are taken
// face by face. The evidence is the average of E_c over the prior sizes.
double HandLog10Evidence() {
    const std::array<double, kFaceCount> p{2.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7};
    double sum = 0.0;
    for (const double c : kEvidencePriorSizes) {
        double log10E = 0.0;
        std::int64_t thrown = 0;
        for (int k = 0; k < kFaceCount; ++k) {
            for (std::int64_t n = 0; n < kCounts[k]; ++n, ++thrown) {
                log10E += std::log10((c * p[k] + static_cast<double>(n)) /
                                     (c + static_cast<double>(thrown)) / p[k]);
            }
        }
        sum += std::pow(10.0, log10E);
    }
    return std::log10(sum / static_cast<double>(kEvidencePriorSizes.size()));
}

TEST(OwnDice, TheEvidenceIsTheMixtureWorkedOutThrowByThrow) {
    const DiceState state = AgainstOneFaceDouble();
    ExactTracker tracker;
    tracker.follow(state);
    const double log10E = EvidenceAgainst(tracker.exact().probability).log10Of(state.sumCounts);
    EXPECT_NEAR(log10E, HandLog10Evidence(), 1e-9 * std::abs(HandLog10Evidence()));
    EXPECT_TRUE(
        Holds(tracker.description(), EvidenceText(HandLog10Evidence(), TestAgainst::OwnDice)))
        << tracker.description();
}

/// The upper tail of a chi-square on `k` (odd) degrees of freedom at x: Q(x; 1) is
/// erfc(sqrt(x/2)), and Q(x; k + 2) = Q(x; k) + (x/2)^(k/2) e^(-x/2) / Gamma(k/2 + 1).
double HandTail(double x, int k) {
    double tail = std::erfc(std::sqrt(x / 2));
    for (int j = 1; j < k; j += 2) {
        tail += std::exp(j / 2.0 * std::log(x / 2) - x / 2 - std::lgamma(j / 2.0 + 1));
    }
    return tail;
}

/// The usual noncentral law of the chi-square on 5 degrees of freedom, noncentrality `lambda`:
/// a Poisson mixture, of mean lambda / 2, of central ones on 5, 7, 9, ... degrees of freedom.
double HandPower(double lambda, double critical) {
    double power = 0.0;
    for (int j = 0; j < 120; ++j) {
        const double weight =
            std::exp(j * std::log(lambda / 2) - lambda / 2 - std::lgamma(j + 1.0));
        power += weight * HandTail(critical, 5 + 2 * j);
    }
    return power;
}

/// The 5% critical value of the chi-square on 5 degrees of freedom, found by halving on the tail.
double HandCriticalValue() {
    double low = 0.0;
    double high = 40.0;
    while (high - low > 1e-10) {
        const double middle = (low + high) / 2;
        (HandTail(middle, 5) > 0.05 ? low : high) = middle;
    }
    return high;
}

/// Of `experiments` seeded experiments of `throws` throws of a fair die, counted face by face
/// and tested by Pearson's chi-square against 2:1:1:1:1:1 at the 5% level, how many reject.
int HandRejections(std::int64_t throws, int experiments) {
    const double critical = HandCriticalValue();
    std::mt19937_64 generator(20'270'102);
    int rejected = 0;
    for (int experiment = 0; experiment < experiments; ++experiment) {
        std::array<std::int64_t, kFaceCount> counts{};
        for (std::int64_t t = 0; t < throws; ++t) ++counts[generator() % kFaceCount];
        double chiSquare = 0.0;
        for (int k = 0; k < kFaceCount; ++k) {
            const double expected = static_cast<double>(throws) * (k == 0 ? 2.0 : 1.0) / 7.0;
            chiSquare += (counts[k] - expected) * (counts[k] - expected) / expected;
        }
        rejected += chiSquare > critical ? 1 : 0;
    }
    return rejected;
}

// By hand: a fair die's chances p = 1/6 against the user's q = 2/7, 1/7, ... depart by
// sum((p - q)^2 / q) = (5/42)^2 (7/2) + 5 (1/42)^2 7 = 5/72 in each throw, so the usual
// noncentral law of N throws has a noncentrality of 5N/72; it passes the 5% critical value 8
// times in 10 from N = 185 on. That law takes the chi-square's spread as it is under the dice
// tested against, where a fair die spreads it less, so it overstates the throws: the program fits
// the law to the statistic's exact mean and variance, and asks for fewer. Simulated by hand,
// 20,000 experiments at its number reject 8 times in 10 (within the binomial 99.9% interval of
// that share), and 10% fewer throws fall short of it.
TEST(OwnDice, TheThrowsNeededAreThoseThatRejectTheGuessEightTimesInTen) {
    std::int64_t usualLaw = 1;
    while (HandPower(5.0 * static_cast<double>(usualLaw) / 72.0, HandCriticalValue()) < 0.8) {
        ++usualLaw;
    }
    EXPECT_EQ(usualLaw, 185);

    const DiceState state = AgainstOneFaceDouble();
    const std::optional<std::int64_t> needed =
        ThrowsNeededOf(DiceInForceOf(state).probs, DiceToTellFromOf(state).probs);
    ASSERT_TRUE(needed.has_value());
    EXPECT_LT(*needed, usualLaw);
    constexpr int kExperiments = 20'000;
    testing::ExpectThePowerWanted(HandRejections(*needed, kExperiments), kExperiments, *needed);
    const auto fewer = static_cast<std::int64_t>(0.9 * static_cast<double>(*needed));
    EXPECT_LT(HandRejections(fewer, kExperiments), 0.78 * kExperiments) << fewer << " throws";

    ExactTracker tracker;
    tracker.follow(state);
    EXPECT_TRUE(
        Holds(tracker.description(), ThrowsNeededSentence(needed, kTheseDice, kDiceYouGave)))
        << tracker.description();
    EXPECT_EQ(FaceViewOf(state, FaceThrowsNeededOf(state)).neededText,
              ThrowsNeededSentence(needed, "these dice's faces", kDiceYouGave));
}

/// Two loaded dice, thrown by a fixed count of each sum, tested against `against`: Fair Dice,
/// or the user's own at `own`.
DiceState LoadedTwoDice(TestAgainst against, const std::array<std::int16_t, kFaceCount>& own) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    state.faceLabels = {1, 1, 3, 4, 6, 6};
    state.faceWeights = {3, 1, 1, 1, 1, 2};
    UpdateProbabilities(state);
    for (int s = 2; s <= 12; ++s) state.sumCounts[s] = 7 * s;
    state.faceTallies = {250, 130, 160, 120, 90, 150};
    state.ownWeights = own;
    ChooseTestAgainst(state, against);
    return state;
}

// The user's fair weights, whatever their size, are fair dice: the distribution, the fit, the
// evidence and every exact column read the same, bit for bit; only the dice's name differs.
TEST(OwnDice, AtFairWeightsTellExactlyWhatFairDiceTell) {
    const DiceState fair = LoadedTwoDice(TestAgainst::FairDice, {1, 1, 1, 1, 1, 1});
    ExactTracker fairTracker;
    fairTracker.follow(fair);
    for (const std::array<std::int16_t, kFaceCount>& weights :
         {std::array<std::int16_t, kFaceCount>{1, 1, 1, 1, 1, 1}, {9, 9, 9, 9, 9, 9}}) {
        const DiceState own = LoadedTwoDice(TestAgainst::OwnDice, weights);
        ExactTracker ownTracker;
        ownTracker.follow(own);
        EXPECT_EQ(ownTracker.exact().probability, fairTracker.exact().probability);
        EXPECT_EQ(ownTracker.exact().mean, fairTracker.exact().mean);
        const auto ownFit = FitOf(own.sumCounts, ownTracker.exact().probability);
        const auto fairFit = FitOf(fair.sumCounts, fairTracker.exact().probability);
        ASSERT_TRUE(ownFit && fairFit);
        EXPECT_EQ(ownFit->chiSquare, fairFit->chiSquare);
        EXPECT_EQ(ownFit->pValue, fairFit->pValue);
        EXPECT_EQ(EvidenceAgainst(ownTracker.exact().probability).log10Of(own.sumCounts),
                  EvidenceAgainst(fairTracker.exact().probability).log10Of(fair.sumCounts));
        EXPECT_EQ(CsvText(CountsTableOf(CountsRowsOf(own, ownTracker.exact()))),
                  CsvText(CountsTableOf(CountsRowsOf(fair, fairTracker.exact()))));
        EXPECT_EQ(FaceViewOf(own, std::nullopt).rows, FaceViewOf(fair, std::nullopt).rows);
    }
}

// The loaded 3:1:1:1:1:2 of two dice as the readouts would write it: the chances 3/9 and 2/9 of
// its heavy faces in their shortest forms, the sum's exact mean 6.4444, and the throws needed
// ("About "). The guess below shares none of them.
const char* const kHiddenFigures[] = {"0.3333333333333333", "0.2222222222222222", "6.4444",
                                      "About "};

/// Everything the windows write of `state`: the chart's description and tips, the bars' tips,
/// the counts, the faces' view and table, and the record's table.
std::string EverythingWritten(DiceState& state) {
    ExactTracker tracker;
    tracker.follow(state);
    std::string written = tracker.description();
    for (const std::string& tip : tracker.tips()) written += tip;
    for (int s = 1; s <= kMaxSum; ++s) written += BarTipOf(state, tracker.chances(), s);
    written += CsvText(CountsTableOf(CountsRowsOf(state, tracker.exact())));
    const FaceView faces = FaceViewOf(state, FaceThrowsNeededOf(state));
    written += faces.description + CsvText(FaceTableOf(faces.rows));
    KeepRecord(state);
    written += CsvText(RecordTableOf(RecordRowsOf(state)));
    return written;
}

// While the weights are hidden a guess is tested in full, and nothing formed from the hidden
// weights is written anywhere: no chance, no exact value, no throws needed. Shown, the same
// search finds them, which shows that it can.
TEST(OwnDice, WhileHiddenAreTestedAndTellNothingOfTheHiddenWeights) {
    for (const bool hidden : {false, true}) {
        DiceState state = LoadedTwoDice(TestAgainst::DiceInForce, {1, 1, 1, 1, 1, 1});
        KeepRecord(state);
        HideTheWeights(state, hidden);
        ChooseOwnDice(state, {1, 1, 1, 1, 4, 1});
        if (!hidden) ChooseTestAgainst(state, TestAgainst::DiceInForce);
        const std::string written = EverythingWritten(state);
        int found = 0;
        for (const char* figure : kHiddenFigures) found += Holds(written, figure);
        if (!hidden) {
            EXPECT_GT(found, 0) << written;
            continue;
        }
        EXPECT_EQ(found, 0) << written;
        EXPECT_TRUE(Holds(written, "Fit to the exact distribution of the dice you gave: "));
        EXPECT_TRUE(Holds(written, "Evidence against the dice you gave: "));
        EXPECT_TRUE(Holds(written, "Face test against the dice you gave: "));
        // The guess's own figures are told: face 5 weighs 4 of 9.
        EXPECT_TRUE(Holds(written, "0.4444444444444444")) << written;
    }
}

}  // namespace
}  // namespace rollwick
