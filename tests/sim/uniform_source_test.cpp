// SPDX-License-Identifier: MIT
#include "sim/uniform_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace rollwick {
namespace {

TEST(UniformSource, MappingNeverReachesOne) {
    EXPECT_EQ(toUnitInterval(0), 0.0);
    EXPECT_EQ(toUnitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0 - 0x1.0p-53);
    EXPECT_EQ(toUnitInterval(std::uint64_t{1} << 63), 0.5);
    // The low 11 bits are dropped, not rounded up into the next step.
    EXPECT_EQ(toUnitInterval((std::uint64_t{1} << 11) - 1), 0.0);
}

TEST(UniformSource, SameSeedSameNumbers) {
    Pcg64Source a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double u = a.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        EXPECT_EQ(u, b.next());
        differs = differs || u != c.next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace rollwick
