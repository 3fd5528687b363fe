// SPDX-License-Identifier: MIT
// Random sequences of every event the window can send, each from a fixed seed so that a failure
// can be replayed: ROLLWICK_EVENT_SEED=<seed> runs that one seed alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/event_driver.h"
#include "support/statistic_row.h"

namespace rollwick::testing {
namespace {

constexpr std::uint64_t kSeeds = 64;
constexpr std::size_t kBytesPerRun = 3'000;

std::vector<std::uint8_t> BytesFromSeed(std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::vector<std::uint8_t> bytes(kBytesPerRun);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(engine());
    return bytes;
}

TEST(EventSequence, AnySequenceKeepsTheStateSound) {
    std::uint64_t first = 1, last = kSeeds;
    if (const char* one = std::getenv("ROLLWICK_EVENT_SEED")) first = last = std::stoull(one);
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const std::string breach = RunEvents(seed, BytesFromSeed(seed));
        ASSERT_EQ(breach, "") << "replay with ROLLWICK_EVENT_SEED=" << seed;
    }
}

// The checks themselves must see a breach, or the test above proves nothing.
TEST(EventSequence, ChecksNoticeAnUnsoundState) {
    EventDriver driver(1);
    ASSERT_EQ(driver.check(), "");
    DiceState broken = driver.state();
    broken.faceLabels[2] = 7;
    broken.sumCounts[3] = 1;
    broken.controls.lblStatistics[StatisticRowOf("Mean")] = "Mean = 3";
    broken.controls.shpBar[4].height = 10;
    broken.barStep = 400;
    broken.stopAfter = 1;
    broken.rollMode = RollMode::FlatOut;
    const std::string breach = CheckState(broken, 0, kFirstBarStep);
    for (const char* expected :
         {"label of face 3", "1 counted but 0 thrown", "statistics caption \"Mean = 3\"",
          "bar 4 does not stand on the x axis", "bar step grew",
          "stopped at 1 but the engine is not at rest"})
        EXPECT_NE(breach.find(expected), std::string::npos) << expected << " in: " << breach;
}

}  // namespace
}  // namespace rollwick::testing
