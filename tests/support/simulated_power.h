// SPDX-License-Identifier: MIT
// How often seeded runs of the engine reject the dice tested against, held to the power the
// throws needed promise: the check the tests of the sums' and of the faces' throws needed share.
#pragma once

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cstdint>

#include "sim/dice_state.h"
#include "sim/roll_engine.h"
#include "sim/stop_after.h"
#include "sim/uniform_source.h"
#include "stats/significance.h"

namespace rollwick::testing {

/// Runs `experiments` experiments of `loaded`, each thrown flat out to `throws` throws from the
/// seed `firstSeed` plus its number, and counts those that `rejects(state)` says reject.
template <typename Rejects>
int RejectionsOf(const DiceState& loaded, std::int64_t throws, int experiments,
                 std::uint64_t firstSeed, Rejects&& rejects) {
    int rejected = 0;
    for (int experiment = 0; experiment < experiments; ++experiment) {
        DiceState state = loaded;
        ChooseStopAfter(state, throws);
        Command2Click(state);
        Command2Click(state);
        Pcg64Source source(firstSeed + static_cast<std::uint64_t>(experiment));
        while (!Stopped(state)) Timer1Tick(state, source);
        rejected += rejects(state) ? 1 : 0;
    }
    return rejected;
}

/// Expects `rejected` of `experiments` experiments of `throws` throws within the binomial 99.9%
/// interval around kPowerWanted.
inline void ExpectThePowerWanted(int rejected, int experiments, std::int64_t throws) {
    const boost::math::binomial_distribution<double> chance(experiments, kPowerWanted);
    const double least = boost::math::quantile(chance, 0.0005);
    const double most = boost::math::quantile(boost::math::complement(chance, 0.0005));
    EXPECT_GE(rejected, least) << "of " << experiments << " experiments of " << throws;
    EXPECT_LE(rejected, most) << "of " << experiments << " experiments of " << throws;
}

}  // namespace rollwick::testing
