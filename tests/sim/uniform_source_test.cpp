// SPDX-License-Identifier: MIT
#include "sim/uniform_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <pcg_random.hpp>

namespace rollwick {
namespace {

TEST(UniformSource, MappingNeverReachesOne) {
    EXPECT_EQ(ToUnitInterval(0), 0.0);
    EXPECT_EQ(ToUnitInterval(std::numeric_limits<std::uint64_t>::max()), 1.0 - 0x1.0p-53);
    EXPECT_EQ(ToUnitInterval(std::uint64_t{1} << 63), 0.5);
    // The low 11 bits are dropped, not rounded up into the next step.
    EXPECT_EQ(ToUnitInterval((std::uint64_t{1} << 11) - 1), 0.0);
}

// The program's numbers are pcg64's, each mapped by its top 53 bits; another generator or
// mapping behind the same interface would pass the checks of range and seeding alone.
TEST(UniformSource, IsPcg64MappedByItsTopBits) {
    Pcg64Source source(20'240'601);
    pcg64 reference(20'240'601);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(source.next(), ToUnitInterval(reference())) << "number " << i + 1;
    }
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
