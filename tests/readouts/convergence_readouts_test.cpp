// SPDX-License-Identifier: MIT
#include "readouts/convergence_readouts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "readouts/words.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct DescriptionCase {
    const char* name;
    RecordRow last;
    const char* text;
};

/// A last point whose band reaches two standard errors of `standardError` either side of `exact`.
RecordRow Row(std::int64_t throws, double mean, double exact, double standardError,
              std::optional<double> p) {
    return {.throws = throws,
            .mean = mean,
            .exactMean = exact,
            .standardError = standardError,
            .bandLow = exact - 2 * standardError,
            .bandHigh = exact + 2 * standardError,
            .pValue = p};
}

class ConvergenceText : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(ConvergenceText, ReadsTheLastPoint) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(ConvergenceDescription({Row(3, 1, 1, 1, 0.5), c.last}), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    LastPoints, ConvergenceText,
    ::testing::Values(
        DescriptionCase{"Above", Row(12'345, 8.27, 8.25, 0.025, 0.41),
                        "After 12,345 throws the mean is 8.27, 0.8 standard errors above the "
                        "exact 8.25; p = 0.41"},
        DescriptionCase{"OneBelow", Row(400, 3, 3.5, 0.5, 0.0625),
                        "After 400 throws the mean is 3, 1 standard error below the exact 3.5; "
                        "p = 0.06"},
        DescriptionCase{"Level", Row(1'000'000, 3.5, 3.5, 0.0017, 0.9),
                        "After 1,000,000 throws the mean is 3.5, level with the exact 3.5; "
                        "p = 0.9"},
        DescriptionCase{"OneThrow", Row(1, 6, 3.5, 1.7078, std::nullopt),
                        "After 1 throw the mean is 6, 1.5 standard errors above the exact 3.5; "
                        "too few throws yet for a p-value"},
        DescriptionCase{"FarOut", Row(50'000, 4.1234, 4, 0.01, 1e-9),
                        "After 50,000 throws the mean is 4.12, 12.3 standard errors above the "
                        "exact 4; p < 0.01"},
        DescriptionCase{"CannotVary", Row(20, 6, 6, 0, 1),
                        "After 20 throws the mean is 6, against the exact 6, which cannot vary; "
                        "p = 1"}),
    CaseName());

TEST(ConvergenceDescription, GivesTheEvidenceAfterTheFit) {
    RecordRow last = Row(12'345, 8.27, 8.25, 0.025, 0.41);
    last.log10Evidence = std::log10(0.1234);
    EXPECT_EQ(ConvergenceDescription({last}),
              "After 12,345 throws the mean is 8.27, 0.8 standard errors above the exact 8.25; "
              "p = 0.41; evidence 0.12 to 1");
}

// While the weights are hidden, a point formed against them tells only what was thrown.
TEST(ConvergenceDescription, AWithheldPointGivesOnlyTheThrowsAndTheMean) {
    RecordRow last = Row(400, 8.27, 8.25, 0.025, 0.41);
    last.withheld = true;
    EXPECT_EQ(ConvergenceDescription({last}), "After 400 throws the mean is 8.27");
}

TEST(ConvergenceDescription, SaysSoBeforeTheFirstThrow) {
    EXPECT_EQ(ConvergenceDescription({}), "No throws yet.");
}

// The titles are formed from the band's width and the test's level, so a change of either
// shows in the legend.
TEST(ConvergenceTitles, NameTheBandAndTheLevel) {
    EXPECT_EQ(BandTitle(), "Exact mean \u00b1 2 standard errors");
    EXPECT_EQ(LevelText(), "5% level");
}

}  // namespace
}  // namespace rollwick
