// SPDX-License-Identifier: MIT
#include "readouts/face_table.h"

#include <gtest/gtest.h>

#include "sim/face_weights.h"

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

TEST(FaceTable, CsvHasTheHeaderAndARecordPerFace) {
    EXPECT_EQ(CsvText(FaceTableOf(FaceViewOf(SmallTallies(), std::nullopt).rows)),
              "face,label,count,observed_fraction,exact_probability,expected_count,"
              "contribution\r\n"
              "1,6,2,0.25,0.125,1,1\r\n"
              "2,5,0,0,0.125,1,1\r\n"
              "3,4,2,0.25,0.25,2,0\r\n"
              "4,3,0,0,0,0,\r\n"
              "5,2,0,0,0,0,\r\n"
              "6,1,4,0.5,0.5,4,0\r\n");
}

TEST(FaceTable, TabSeparatedTextTakesTheDecimalPointItIsGiven) {
    EXPECT_EQ(TabSeparatedText(FaceTableOf(FaceViewOf(SmallTallies(), std::nullopt).rows), ","),
              "face\tlabel\tcount\tobserved_fraction\texact_probability\texpected_count\t"
              "contribution\n"
              "1\t6\t2\t0,25\t0,125\t1\t1\n"
              "2\t5\t0\t0\t0,125\t1\t1\n"
              "3\t4\t2\t0,25\t0,25\t2\t0\n"
              "4\t3\t0\t0\t0\t0\t\n"
              "5\t2\t0\t0\t0\t0\t\n"
              "6\t1\t4\t0,5\t0,5\t4\t0\n");
}

}  // namespace
}  // namespace rollwick
