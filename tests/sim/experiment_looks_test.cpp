// SPDX-License-Identifier: MIT
#include "sim/experiment_looks.h"

#include <gtest/gtest.h>

#include "stats/exact_distribution.h"
#include "stats/significance.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

struct LooksCase {
    const char* name;
    std::array<std::int16_t, kFaceCount> labels;
    int dice;
    std::int64_t throws;
};

class LooksOfAnExperiment : public ::testing::TestWithParam<LooksCase> {
  protected:
    SumTable<double> probability() const {
        const LooksCase& c = GetParam();
        return ExactDistributionOf(DiceOf({1, 1, 1, 1, 1, 1}, c.labels, c.dice)).probability;
    }
};

// The looks fall where the running record takes its points, every throw to 100 and then the
// least count at least 1% past the last, and at the last throw.
TEST_P(LooksOfAnExperiment, FallAtTheRecordsCheckpointsAndTheLastThrow) {
    const std::int64_t throws = GetParam().throws;
    const ExperimentLooks looks = LooksOf(probability(), throws);
    ASSERT_FALSE(looks.looks.empty());
    EXPECT_EQ(looks.looks.front().throws, 1);
    EXPECT_EQ(looks.looks.back().throws, throws);
    for (std::size_t k = 1; k + 1 < looks.looks.size(); ++k) {
        const std::int64_t before = looks.looks[k - 1].throws;
        const std::int64_t step = before < 100 ? 1 : (before + 99) / 100;
        ASSERT_EQ(looks.looks[k].throws, before + step) << "look " << k;
    }
    if (looks.looks.size() >= 2) {
        const std::int64_t before = looks.looks[looks.looks.size() - 2].throws;
        EXPECT_GT(throws, before);
        EXPECT_LE(throws, before + (before < 100 ? 1 : (before + 99) / 100));
    }
}

// Each look tests with the fit's own pooling for its throws, whose cells can move while their
// number stays (two dice at 36 throws), and rejects above the chi-square whose upper tail is the
// test's level.
TEST_P(LooksOfAnExperiment, TestEachWithTheFitsPoolingAndTheUpperTailsCriticalValue) {
    const SumTable<double> probability = this->probability();
    const ExperimentLooks looks = LooksOf(probability, GetParam().throws);
    for (const Look& look : looks.looks) {
        ASSERT_LT(look.pooling, looks.poolings.size());
        const LookPooling& used = looks.poolings[look.pooling];
        const Pooling fit = PoolingOf(probability, static_cast<double>(look.throws));
        ASSERT_EQ(used.pooling.cellOf, fit.cellOf) << "at " << look.throws << " throws";
        ASSERT_EQ(used.pooling.cells, fit.cells) << "at " << look.throws << " throws";
        if (fit.cells >= 2) {
            EXPECT_NEAR(ChiSquarePValue(used.critical, fit.cells - 1), kTestLevel, 1e-9)
                << "at " << look.throws << " throws";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ExperimentLooks, LooksOfAnExperiment,
    ::testing::Values(LooksCase{"OneThrow", kStandardLabels, 1, 1},
                      LooksCase{"TwoDiceTo36", kStandardLabels, 2, 36},
                      LooksCase{"TwoDiceTo151PastTheLastCheckpoint", kStandardLabels, 2, 151},
                      LooksCase{"TenDiceTo10000", kStandardLabels, 10, 10'000},
                      LooksCase{"OneDieLabelled111223To500", {1, 1, 1, 2, 2, 3}, 1, 500}),
    testing::CaseName());

}  // namespace
}  // namespace rollwick
