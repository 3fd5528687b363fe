// SPDX-License-Identifier: MIT
#include "stats/evidence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "support/case_name.h"
#include "support/log10_evidence_of.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Log10EvidenceOf;
using Weights = std::array<std::int16_t, kFaceCount>;

constexpr Weights kFair{1, 1, 1, 1, 1, 1};

/// log10 E by its product form, independently of any log-gamma: G(a + n) / G(a) is
/// a (a + 1) ... (a + n - 1), so each factor is summed as a logarithm in long double, for each
/// prior size, and E is the plain average of the sizes' mixtures.
double ProductFormLog10(const SumTable<std::int64_t>& counts, const SumTable<double>& p) {
    long double average = 0.0L;
    long double scale = 0.0L;  // ln of the first size's mixture, taken out of every term
    for (std::size_t size = 0; size < kEvidencePriorSizes.size(); ++size) {
        const long double c = kEvidencePriorSizes[size];
        long double logEvidence = 0.0L;
        std::int64_t throws = 0;
        for (int s = 1; s <= kMaxSum; ++s) {
            const long double alpha = c * static_cast<long double>(p[s]);
            for (std::int64_t k = 0; k < counts[s]; ++k) {
                logEvidence += std::log(alpha + static_cast<long double>(k)) -
                               std::log(static_cast<long double>(p[s]));
            }
            throws += counts[s];
        }
        for (std::int64_t k = 0; k < throws; ++k) logEvidence -= std::log(c + k);
        if (size == 0) scale = logEvidence;
        average += std::exp(logEvidence - scale) / kEvidencePriorSizes.size();
    }
    return static_cast<double>((scale + std::log(average)) / std::log(10.0L));
}

/// Two dice weighing `weights`, `throws` of them thrown flat out from `seed`.
DiceState Thrown(const Weights& weights, std::int64_t throws, std::uint64_t seed) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    state.faceWeights = weights;
    UpdateProbabilities(state);
    ChooseStopAfter(state, throws);
    Command2Click(state);
    Command2Click(state);
    Pcg64Source source(seed);
    while (!Stopped(state)) Timer1Tick(state, source);
    return state;
}

SumTable<double> FairProbabilities(const DiceState& state) {
    return ExactDistributionOf(FairDiceOf(DiceInForceOf(state))).probability;
}

struct ClosedFormCase {
    const char* name;
    Weights weights;
    std::int64_t throws;
};

class ClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

// The log-gamma form and the product form differ only by rounding: a few units in the last
// place of sums of some ten thousand logarithms, far below 1e-6 of a decade.
TEST_P(ClosedForm, AgreesWithTheProductOfItsFactors) {
    const ClosedFormCase& c = GetParam();
    const DiceState state = Thrown(c.weights, c.throws, 7);
    const SumTable<double> fair = FairProbabilities(state);
    EXPECT_NEAR(Log10EvidenceOf(state.sumCounts, fair), ProductFormLog10(state.sumCounts, fair),
                1e-6);
}

INSTANTIATE_TEST_SUITE_P(Evidence, ClosedForm,
                         ::testing::Values(ClosedFormCase{"OneThrow", kFair, 1},
                                           ClosedFormCase{"FairDice", kFair, 10'000},
                                           ClosedFormCase{"LoadedDice", Weights{2, 1, 1, 1, 1, 1},
                                                          10'000}),
                         CaseName());

// Two dice loaded 2:1:1:1:1:1 tell themselves from fair ones by about 240 decades in 10,000
// throws with this prior; above 100 leaves room for any seed, and far below it would mean a
// wrong sign or a lost factor.
TEST(Evidence, AgainstFairDiceOfLoadedDiceIsOverwhelming) {
    const DiceState state = Thrown({2, 1, 1, 1, 1, 1}, 10'000, 42);
    const double log10Evidence = Log10EvidenceOf(state.sumCounts, FairProbabilities(state));
    EXPECT_GT(log10Evidence, 100.0);
    EXPECT_NEAR(log10Evidence, ProductFormLog10(state.sumCounts, FairProbabilities(state)), 1e-6);
}

// Under fair dice E is a nonnegative martingale of mean 1, so by Markov's inequality it stands at
// 20 or more after 10,000 throws with a chance of at most 5%: of 20 seeds, two or more above 20
// would come about one time in four even at that worst chance, and in practice E ends far
// below 1; a wrong sign or scale puts most seeds above 20.
TEST(Evidence, OfFairDiceAgainstThemselvesStaysBelowTwentyToOne) {
    int reached = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const DiceState state = Thrown(kFair, 10'000, seed);
        const SumTable<double> fair = FairProbabilities(state);
        const double log10Evidence = Log10EvidenceOf(state.sumCounts, fair);
        EXPECT_NEAR(log10Evidence, ProductFormLog10(state.sumCounts, fair), 1e-6)
            << "seed " << seed;
        reached += log10Evidence >= std::log10(kEvidenceToReject);
    }
    EXPECT_LE(reached, 1) << "of 20 seeds of fair dice reached 20 to 1";
}

TEST(Evidence, IsOneBeforeAnyThrow) {
    SumTable<double> die{};
    for (int s = 1; s <= 6; ++s) die[s] = 1.0 / 6;
    EXPECT_EQ(Log10EvidenceOf(SumTable<std::int64_t>{}, die), 0.0);
}

// One die that cannot throw a 1 rules out the dice tested against at once, whatever else was
// thrown.
TEST(Evidence, IsInfiniteForASumTheDiceCannotThrow) {
    SumTable<double> noOne{};
    for (int s = 2; s <= 6; ++s) noOne[s] = 1.0 / 5;
    SumTable<std::int64_t> counts{};
    for (int s = 2; s <= 6; ++s) counts[s] = 100;
    EXPECT_LT(Log10EvidenceOf(counts, noOne), 1.0);
    counts[1] = 1;
    EXPECT_EQ(Log10EvidenceOf(counts, noOne), std::numeric_limits<double>::infinity());
}

// The evidence formed once for the dice and read at many counts is the single reading's.
TEST(Evidence, FormedOnceReadsAsFormedEachTime) {
    const DiceState state = Thrown({1, 1, 1, 1, 1, 3}, 2'000, 3);
    const SumTable<double> fair = FairProbabilities(state);
    const EvidenceAgainst evidence(fair);
    EXPECT_EQ(evidence.log10Of(state.sumCounts), Log10EvidenceOf(state.sumCounts, fair));
}

// Kept up throw by throw, the evidence reads as formed from the counts at every count of a run,
// to the rounding of ten thousand logarithms added up, and it turns infinite at the first throw
// of a sum the dice tested against cannot throw.
TEST(Evidence, KeptUpThrowByThrowReadsAsFormedFromTheCounts) {
    const SumTable<double> fair = FairProbabilities(Thrown(kFair, 1, 1));
    SumTable<double> noTwelve = fair;
    noTwelve[11] += noTwelve[12];
    noTwelve[12] = 0.0;
    for (const SumTable<double>& probability : {fair, noTwelve}) {
        const EvidenceAgainst against(probability);
        RunningEvidence running(against);
        SumTable<std::int64_t> counts{};
        Pcg64Source source(11);
        // Two dice loaded towards a 6, drawn here: a face is 6 three times in ten.
        const auto face = [&] {
            return source.next() < 0.3 ? 6 : 1 + static_cast<int>(source.next() * 5);
        };
        for (int t = 1; t <= 10'000; ++t) {
            const int s = face() + face();
            running.add(s, counts[s]++);
            const double expected = against.log10Of(counts);
            if (std::isinf(expected)) {
                ASSERT_EQ(running.log10Of(counts), expected) << "after " << t << " throws";
            } else {
                ASSERT_NEAR(running.log10Of(counts), expected, 1e-9 * (1.0 + std::fabs(expected)))
                    << "after " << t << " throws";
            }
        }
        EXPECT_EQ(std::isinf(running.log10Of(counts)), probability[12] == 0.0)
            << "ten thousand throws of these dice show a 12";
    }
}

// Read at counts grown a stretch at a time, the stretches growing from one throw, where most
// sums keep their counts, to hundreds, where all move, the evidence that keeps the terms of the
// sums that did not move reads exactly as formed afresh from the counts, and turns infinite with
// the first throw of a sum the dice tested against cannot throw.
TEST(Evidence, ReadAtGrowingCountsReadsExactlyAsFormedFromTheCounts) {
    const SumTable<double> fair = FairProbabilities(Thrown(kFair, 1, 1));
    SumTable<double> noTwelve = fair;
    noTwelve[11] += noTwelve[12];
    noTwelve[12] = 0.0;
    const SumTable<double> loaded =
        ExactDistributionOf(DiceInForceOf(Thrown({1, 1, 1, 1, 1, 3}, 1, 1))).probability;
    for (const SumTable<double>& probability : {fair, noTwelve}) {
        const EvidenceAgainst against(probability);
        GrowingCountsEvidence growing(against);
        SumTable<std::int64_t> counts{};
        Pcg64Source source(12);
        std::int64_t thrown = 0;
        for (std::int64_t stretch = 1; thrown < 20'000; stretch += 1 + stretch / 8) {
            for (std::int64_t t = 0; t < stretch; ++t) {
                double u = source.next();
                int s = 2;
                for (; s < kMaxSum && u >= loaded[s]; ++s) u -= loaded[s];
                ++counts[s];
            }
            thrown += stretch;
            ASSERT_EQ(growing.log10Of(counts), against.log10Of(counts)) << "at " << thrown;
        }
        EXPECT_EQ(std::isinf(growing.log10Of(counts)), probability[12] == 0.0)
            << "twenty thousand throws of these dice show a 12";
    }
}

}  // namespace
}  // namespace rollwick
