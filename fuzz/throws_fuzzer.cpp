// SPDX-License-Identifier: MIT
// libFuzzer target: any byte string is a file of throws, its first two bytes choosing the dice
// it is read for. The reader must take the throws or refuse them in one sentence, never crash;
// throws it takes are good throws of those dice, which the run then counts whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "readouts/throws_text.h"
#include "sim/dice_count.h"
#include "sim/entered_throws.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "stats/statistics.h"

namespace {

[[noreturn]] void Breach(const char* what) {
    std::fprintf(stderr, "throws fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollwick;
    if (size < 2) return 0;
    DiceState state = StartUp(0);
    CmbDiceChange(state, choiceNames[data[0] % choiceNames.size()]);
    // The second byte's bits lower some labels, so that some sums cannot be thrown.
    for (int k = 0; k < kFaceCount; ++k) {
        if ((data[1] >> k & 1) != 0) state.faceLabels[static_cast<std::size_t>(k)] = kLowestLabel;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const ThrowsReading reading = ReadThrows(text, ThrownDiceOf(state));
    if (!reading.throws) {
        if (reading.refusal.empty() || reading.refusal.find('\n') != std::string::npos) {
            Breach("a refusal that is empty or not one line");
        }
        return 0;
    }
    const EnteredThrows& throws = *reading.throws;
    if (throws.throwCount() < 1 || throws.throwCount() > kMostEnteredThrows) {
        Breach("a number of throws a run cannot hold");
    }
    EnterThrows(state, throws);
    if (ThrowCount(state.sumCounts) != throws.throwCount()) Breach("throws left uncounted");
    const std::int64_t faces =
        std::accumulate(state.faceTallies.begin(), state.faceTallies.end(), std::int64_t{0});
    const std::int64_t tallied = throws.as == ThrowsFrom::EnteredSums ? 0 : throws.values.size();
    if (faces != tallied) Breach("faces tallied that were not entered");
    return 0;
}
