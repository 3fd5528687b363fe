// SPDX-License-Identifier: MIT
// The promise of the evidence, watched as a class would watch it: fair dice tested against
// themselves, looked at at every point of the running record, and stopped at the first look
// that rejects. The evidence keeps its level however often it is looked at; the p-value does
// not. Apart from the model's other tests so that valgrind's run of them stays short.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "sim/dice_state.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "stats/evidence.h"
#include "stats/significance.h"

namespace rollwick {
namespace {

constexpr int kExperiments = 400;
constexpr std::int64_t kThrows = 10'000;

struct EverRejected {
    bool byEvidence = false;
    bool byPValue = false;
};

/// Two fair dice thrown flat out to kThrows from `seed`, every point of the record looked at.
EverRejected WatchedRun(std::uint64_t seed) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    ChooseStopAfter(state, kThrows);
    Command2Click(state);
    Command2Click(state);
    Pcg64Source source(seed);
    while (!Stopped(state)) Timer1Tick(state, source);
    EverRejected ever;
    for (const RecordedPoint& point : state.record.points) {
        ever.byEvidence |= point.log10Evidence >= std::log10(kEvidenceToReject);
        ever.byPValue |= point.pValue && *point.pValue < kTestLevel;
    }
    return ever;
}

// Ville's inequality bounds the chance that the evidence of fair dice ever reaches 20 to 1 by
// 5%, for all time; a run watched at every point of the record to 10,000 comes close to it
// (about 4.8% in 2,000 runs). The share of these 400 runs lies at or below the binomial 99.9% upper
// bound that find_upper_bound_on_p gives for 5% of 400, passed by a share from a true 5% all but
// one time in two thousand; an evidence that is not a martingale under fair dice (a wrong prior
// total, P(s)^n left out) exceeds it by far. The p-value, looked at some 560 times, falls below
// 5% at some look in far more of them: at least twice the level, where it reaches about 65%.
TEST(EvidencePromise, HoldsItsLevelHoweverOftenItIsWatchedWhereThePValueDoesNot) {
    int byEvidence = 0;
    int byPValue = 0;
    for (int experiment = 0; experiment < kExperiments; ++experiment) {
        const EverRejected ever = WatchedRun(5'000 + static_cast<std::uint64_t>(experiment));
        byEvidence += ever.byEvidence;
        byPValue += ever.byPValue;
    }
    const double evidenceShare = static_cast<double>(byEvidence) / kExperiments;
    const double pValueShare = static_cast<double>(byPValue) / kExperiments;
    std::cout << "Of " << kExperiments << " runs of fair dice watched to " << kThrows
              << " throws: the evidence ever reached 20 to 1 in " << byEvidence << " ("
              << 100 * evidenceShare << "%), the p-value ever fell below 5% in " << byPValue << " ("
              << 100 * pValueShare << "%)\n";
    const double bound = boost::math::binomial_distribution<double>::find_upper_bound_on_p(
        kExperiments, static_cast<double>(kExperiments) * kTestLevel, 0.0005);
    EXPECT_LE(evidenceShare, bound) << byEvidence << " of " << kExperiments;
    EXPECT_GE(pValueShare, 2 * kTestLevel) << byPValue << " of " << kExperiments;
}

}  // namespace
}  // namespace rollwick
