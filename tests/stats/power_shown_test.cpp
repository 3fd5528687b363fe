// SPDX-License-Identifier: MIT
// The power shown is the power: at the throws needed and across the power curve's span around
// them, PowerOf() lies within 1.5 points of the chance that Pearson's test rejects, worked out
// here from the cells' multinomial counts: summed over every way the outcomes can fall where
// that is affordable, else the share of 100,000 simulated experiments. Too long for valgrind's
// run of the statistics' tests, so an executable of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "sim/dice_state.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/share_interval.h"
#include "stats/significance.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/dice_of.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Faces;

/// How far the power shown may lie from the power.
constexpr double kLeeway = 0.015;
/// The most compositions the test sums over itself; beyond, it simulates.
constexpr double kMostSummed = 300'000;
constexpr std::int64_t kSimulated = 100'000;

/// The cells' chances under the dice thrown (p) and tested against (q).
struct Cells {
    std::vector<double> p;
    std::vector<double> q;
};

Cells CellsOf(std::span<const double> thrown, std::span<const double> tested,
              const Pooling& pooling) {
    Cells cells{std::vector<double>(static_cast<std::size_t>(pooling.cells)),
                std::vector<double>(static_cast<std::size_t>(pooling.cells))};
    for (std::size_t s = 0; s < tested.size(); ++s) {
        if (pooling.cellOf[s] < 0) continue;
        cells.p[static_cast<std::size_t>(pooling.cellOf[s])] += thrown[s];
        cells.q[static_cast<std::size_t>(pooling.cellOf[s])] += tested[s];
    }
    return cells;
}

double ChiSquareOf(const std::vector<std::int64_t>& counts, const Cells& cells, double m) {
    double chiSquare = 0.0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        const double expected = m * cells.q[c];
        const double off = static_cast<double>(counts[c]) - expected;
        chiSquare += off * off / expected;
    }
    return chiSquare;
}

/// The chance of a chi-square above `critical`: the multinomial chance of every composition
/// of the m outcomes into the cells, each counted whole.
double SummedPower(const Cells& cells, std::int64_t m, double critical) {
    std::vector<std::int64_t> counts(cells.p.size());
    double power = 0.0;
    const auto split = [&](auto& self, std::size_t cell, std::int64_t left) -> void {
        if (cell + 1 == counts.size()) {
            counts[cell] = left;
            double logChance = std::lgamma(static_cast<double>(m) + 1.0);
            for (std::size_t c = 0; c < counts.size(); ++c) {
                const auto n = static_cast<double>(counts[c]);
                if (n > 0) logChance += n * std::log(cells.p[c]) - std::lgamma(n + 1.0);
            }
            if (ChiSquareOf(counts, cells, static_cast<double>(m)) > critical) {
                power += std::exp(logChance);
            }
            return;
        }
        for (std::int64_t k = 0; k <= left; ++k) {
            counts[cell] = k;
            self(self, cell + 1, left - k);
        }
    };
    split(split, 0, m);
    return power;
}

/// The share of kSimulated experiments whose chi-square exceeds `critical`, each cell's count
/// drawn as a binomial of the outcomes the cells before it left.
std::int64_t SimulatedRejections(const Cells& cells, std::int64_t m, double critical) {
    std::mt19937_64 generator(20'270'102);
    std::vector<std::int64_t> counts(cells.p.size());
    std::int64_t rejected = 0;
    for (std::int64_t experiment = 0; experiment < kSimulated; ++experiment) {
        std::int64_t left = m;
        double chanceLeft = 1.0;
        for (std::size_t c = 0; c + 1 < counts.size(); ++c) {
            const double share = std::clamp(cells.p[c] / chanceLeft, 0.0, 1.0);
            counts[c] =
                left > 0 ? std::binomial_distribution<std::int64_t>(left, share)(generator) : 0;
            left -= counts[c];
            chanceLeft -= cells.p[c];
        }
        counts.back() = left;
        rejected += ChiSquareOf(counts, cells, static_cast<double>(m)) > critical ? 1 : 0;
    }
    return rejected;
}

struct PowerCase {
    const char* name;
    int dice;
    Faces weights;
    bool example1;  ///< the Example 1 labels in place of the standard ones
    bool faces;     ///< the faces' test, each throw showing a face of each die, not the sums'
};

/// The dice of `c`, made as the window makes them.
DiceInForce DiceOfCase(const PowerCase& c) {
    DiceState state = StartUp(0);
    if (c.example1) {
        BtnEx1Click(state);
        BtnEx1Click(state);
    }
    return DiceOf(c.weights, state.faceLabels, c.dice);
}

class PowerShown : public ::testing::TestWithParam<PowerCase> {};

// At the throws needed, one fewer, and across the power curve's span, the power shown is within
// kLeeway of the power: of the summed power, or, beyond it, of the simulated share's whole 99.9%
// interval, so that a simulated share may stray by chance and the power shown still stand within
// kLeeway of where the power can be.
TEST_P(PowerShown, IsWithinAPointAndAHalfOfThePower) {
    const PowerCase& c = GetParam();
    const DiceInForce dice = DiceOfCase(c);
    const DiceInForce fair = FairDiceOf(dice);
    const SumTable<double> thrownSums = ExactDistributionOf(dice).probability;
    const SumTable<double> testedSums = ExactDistributionOf(fair).probability;
    const std::span<const double> thrown =
        c.faces ? std::span<const double>(dice.probs) : std::span<const double>(thrownSums);
    const std::span<const double> tested =
        c.faces ? std::span<const double>(fair.probs) : std::span<const double>(testedSums);
    const int shows = c.faces ? c.dice : 1;
    const std::optional<std::int64_t> needed = ThrowsNeededOf(thrown, tested, shows);
    ASSERT_TRUE(needed.has_value());
    // The power curve's twelve numbers, from an eighth of the throws needed to four times them
    // evenly on a log scale, and the throws needed and one fewer, where the power crosses 0.8.
    std::vector<std::int64_t> throws{*needed - 1, *needed};
    for (int point = 0; point < 12; ++point) {
        throws.push_back(
            std::llround(static_cast<double>(*needed) / 8 * std::pow(32.0, point / 11.0)));
    }
    std::erase_if(throws, [](std::int64_t n) { return n < 1; });
    for (const std::int64_t n : throws) {
        const std::int64_t m = n * shows;
        const Pooling pooling = PoolingOf(tested, static_cast<double>(m));
        if (pooling.cells < 2) continue;
        const Cells cells = CellsOf(thrown, tested, pooling);
        const double critical = ChiSquareCriticalValue(pooling.cells - 1, kTestLevel);
        const double shown = PowerOf(thrown, tested, n, shows);
        const double compositions = std::lgamma(static_cast<double>(m + pooling.cells)) -
                                    std::lgamma(static_cast<double>(m) + 1.0) -
                                    std::lgamma(static_cast<double>(pooling.cells));
        if (compositions <= std::log(kMostSummed)) {
            EXPECT_NEAR(shown, SummedPower(cells, m, critical), kLeeway) << n << " throws";
        } else {
            const ShareInterval share =
                ShareIntervalOf(SimulatedRejections(cells, m, critical), kSimulated, 0.999);
            EXPECT_GE(shown, share.low - kLeeway) << n << " throws";
            EXPECT_LE(shown, share.high + kLeeway) << n << " throws";
        }
    }
}

constexpr Faces kOneFaceDouble{2, 1, 1, 1, 1, 1};
constexpr Faces kLastFaceTriple{1, 1, 1, 1, 1, 3};
constexpr Faces kOneFaceTenfold{10, 1, 1, 1, 1, 1};
constexpr Faces kOneFaceATenthHeavier{11, 10, 10, 10, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    Power, PowerShown,
    ::testing::Values(
        PowerCase{"OneDieOneFaceDouble", 1, kOneFaceDouble, false, false},
        PowerCase{"OneDieLastFaceTriple", 1, kLastFaceTriple, false, false},
        PowerCase{"OneDieOneFaceTenfold", 1, kOneFaceTenfold, false, false},
        PowerCase{"OneDieOneFaceATenthHeavier", 1, kOneFaceATenthHeavier, false, false},
        PowerCase{"TwoDiceOneFaceDouble", 2, kOneFaceDouble, false, false},
        PowerCase{"TwoDiceLastFaceTriple", 2, kLastFaceTriple, false, false},
        PowerCase{"TwoDiceOneFaceTenfold", 2, kOneFaceTenfold, false, false},
        PowerCase{"TwoDiceOneFaceATenthHeavier", 2, kOneFaceATenthHeavier, false, false},
        PowerCase{"TenDiceOneFaceDouble", 10, kOneFaceDouble, false, false},
        PowerCase{"TenDiceLastFaceTriple", 10, kLastFaceTriple, false, false},
        PowerCase{"TenDiceOneFaceTenfold", 10, kOneFaceTenfold, false, false},
        PowerCase{"TenDiceOneFaceATenthHeavier", 10, kOneFaceATenthHeavier, false, false},
        PowerCase{"OneDieExample1OneFaceDouble", 1, kOneFaceDouble, true, false},
        PowerCase{"TwoDiceExample1OneFaceDouble", 2, kOneFaceDouble, true, false},
        PowerCase{"TwoDiceExample1LastFaceTriple", 2, kLastFaceTriple, true, false},
        PowerCase{"TenDiceExample1OneFaceTenfold", 10, kOneFaceTenfold, true, false},
        PowerCase{"FacesOfTwoDiceOneFaceDouble", 2, kOneFaceDouble, false, true},
        PowerCase{"FacesOfTwoDiceLastFaceTriple", 2, kLastFaceTriple, false, true},
        PowerCase{"FacesOfTwoDiceOneFaceTenfold", 2, kOneFaceTenfold, false, true},
        PowerCase{"FacesOfTwoDiceOneFaceATenthHeavier", 2, kOneFaceATenthHeavier, false, true},
        PowerCase{"FacesOfTenDiceOneFaceDouble", 10, kOneFaceDouble, false, true},
        PowerCase{"FacesOfTenDiceLastFaceTriple", 10, kLastFaceTriple, false, true},
        PowerCase{"FacesOfTenDiceOneFaceTenfold", 10, kOneFaceTenfold, false, true},
        PowerCase{"FacesOfTenDiceOneFaceATenthHeavier", 10, kOneFaceATenthHeavier, false, true}),
    CaseName());

}  // namespace
}  // namespace rollwick
