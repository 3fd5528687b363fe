// SPDX-License-Identifier: MIT
#include "stats/face_fit.h"

#include <numeric>

namespace rollwick {

FaceFit FaceFitOf(const std::array<std::int64_t, kFaceCount>& tallies,
                  const std::array<double, kFaceCount>& probs) {
    const double shown =
        static_cast<double>(std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0}));
    FaceFit test{.fit = FitOf(tallies, probs)};
    for (int k = 0; k < kFaceCount; ++k) {
        test.expected[k] = shown * probs[k];
        if (test.expected[k] <= 0.0) continue;
        const double gap = static_cast<double>(tallies[k]) - test.expected[k];
        test.contribution[k] = gap * gap / test.expected[k];
    }
    return test;
}

}  // namespace rollwick
