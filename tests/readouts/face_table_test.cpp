// SPDX-License-Identifier: MIT
#include "readouts/face_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "readouts/numbers.h"
#include "sim/face_weights.h"
#include "sim/tested_dice.h"
#include "stats/face_estimates.h"

namespace rollwick {
namespace {

// One die weighing 1, 1, 2, 0, 0, 4 (P = 1/8, 1/8, 1/4, 0, 0, 1/2) with the labels 6, 5, 4, 3,
// 2, 1, whose faces showed 2, 0, 2, 0, 0, 4 times: the fourth face cannot show, so it has no
// contribution, and the labels stand beside the faces, not in their place.
DiceState SmallTallies() {
    DiceState state;
    state.faceWeights = {1, 1, 2, 0, 0, 4};
    state.faceLabels = {6, 5, 4, 3, 2, 1};
    UpdateProbabilities(state);
    state.faceTallies = {2, 0, 2, 0, 0, 4};
    return state;
}

/// The lines of `before`, the table as it was before the estimates, each followed by the
/// estimates' columns of SmallTallies(): the header's names, then each face's estimates in the
/// shortest form, `separator` between the fields, `decimalPoint` for ".", `end` after each line.
std::string WithEstimates(const std::vector<std::string>& before, std::string_view separator,
                          std::string_view decimalPoint, std::string_view end) {
    auto field = [&](double value) {
        std::string text = ShortestText(value);
        std::replace(text.begin(), text.end(), '.', decimalPoint[0]);
        return std::string(separator) + text;
    };
    const std::array<FaceEstimate, kFaceCount> estimates =
        FaceEstimatesOf(SmallTallies().faceTallies);
    std::string text;
    for (std::size_t line = 0; line < before.size(); ++line) {
        text += before[line];
        if (line == 0) {
            for (const char* name : {"estimate_low", "estimate_high", "posterior_mean",
                                     "posterior_low", "posterior_high"}) {
                text += std::string(separator) + name;
            }
        } else {
            const FaceEstimate& e = estimates[line - 1];
            text += field(e.simultaneous.low) + field(e.simultaneous.high) +
                    field(e.posteriorMean) + field(e.posterior.low) + field(e.posterior.high);
        }
        text += end;
    }
    return text;
}

// The columns before the estimates read byte for byte as they did before there were any, so a
// sheet made for them still reads them; the estimates follow, in the order the header names.
TEST(FaceTable, CsvHasTheHeaderAndARecordPerFace) {
    EXPECT_EQ(CsvText(FaceTableOf(FaceViewOf(SmallTallies(), std::nullopt).rows)),
              WithEstimates({"face,label,count,observed_fraction,exact_probability,expected_count,"
                             "contribution",
                             "1,6,2,0.25,0.125,1,1", "2,5,0,0,0.125,1,1", "3,4,2,0.25,0.25,2,0",
                             "4,3,0,0,0,0,", "5,2,0,0,0,0,", "6,1,4,0.5,0.5,4,0"},
                            ",", ".", "\r\n"));
}

TEST(FaceTable, TabSeparatedTextTakesTheDecimalPointItIsGiven) {
    EXPECT_EQ(TabSeparatedText(FaceTableOf(FaceViewOf(SmallTallies(), std::nullopt).rows), ","),
              WithEstimates({"face\tlabel\tcount\tobserved_fraction\texact_probability\texpected_"
                             "count\tcontribution",
                             "1\t6\t2\t0,25\t0,125\t1\t1", "2\t5\t0\t0\t0,125\t1\t1",
                             "3\t4\t2\t0,25\t0,25\t2\t0", "4\t3\t0\t0\t0\t0\t",
                             "5\t2\t0\t0\t0\t0\t", "6\t1\t4\t0,5\t0,5\t4\t0"},
                            "\t", ",", "\n"));
}

// Hidden weights leave no trace in the table: a loaded die's table while they are hidden reads
// byte for byte as a fair die's with the same tallies, whichever dice Test Against names.
TEST(FaceTable, HiddenWeightsLeaveNoTraceOfTheWeights) {
    for (const TestAgainst against : {TestAgainst::DiceInForce, TestAgainst::FairDice}) {
        DiceState loaded = SmallTallies();
        DiceState fair = SmallTallies();
        fair.faceWeights = {1, 1, 1, 1, 1, 1};
        UpdateProbabilities(fair);
        for (DiceState* state : {&loaded, &fair}) {
            ChooseTestAgainst(*state, against);
            HideTheWeights(*state, true);
        }
        EXPECT_EQ(CsvText(FaceTableOf(FaceViewOf(loaded, std::nullopt).rows)),
                  CsvText(FaceTableOf(FaceViewOf(fair, std::nullopt).rows)))
            << (against == TestAgainst::FairDice ? "against fair dice"
                                                 : "against the dice in force");
    }
}

}  // namespace
}  // namespace rollwick
