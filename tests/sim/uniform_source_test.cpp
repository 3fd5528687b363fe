// SPDX-License-Identifier: MIT
#include "sim/uniform_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <pcg_random.hpp>
#include <string>

#include "support/case_name.h"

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

/// A generator's text read back into another carries on with the same numbers.
TEST(Pcg64SourceText, CarriesOnWithTheSameNumbers) {
    Pcg64Source source(9);
    for (int i = 0; i < 5; ++i) source.next();
    Pcg64Source carried(1);
    ASSERT_TRUE(carried.setText(source.text()));
    EXPECT_EQ(carried.text(), source.text());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(carried.next(), source.next()) << "number " << i + 1;
}

struct BadTextCase {
    const char* name;
    std::string text;
};

class Pcg64SourceBadText : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(Pcg64SourceBadText, IsRefusedAndLeavesTheGeneratorAsItWas) {
    Pcg64Source source(3);
    const std::string before = source.text();
    EXPECT_FALSE(source.setText(GetParam().text));
    EXPECT_EQ(source.text(), before);
}

/// Pcg64Source(3)'s text with its three numbers replaced where given.
std::string TextOf(std::string multiplier, std::string increment, std::string state) {
    return multiplier + " " + increment + " " + state;
}

const std::string kMultiplier = [] {
    const std::string text = Pcg64Source(3).text();
    return text.substr(0, text.find(' '));
}();

INSTANTIATE_TEST_SUITE_P(
    Refused, Pcg64SourceBadText,
    ::testing::Values(BadTextCase{"Empty", ""}, BadTextCase{"Words", "one two three"},
                      BadTextCase{"TwoNumbers", TextOf(kMultiplier, "3", "")},
                      BadTextCase{"AnotherMultiplier", TextOf("5", "3", "7")},
                      BadTextCase{"AnEvenIncrement", TextOf(kMultiplier, "4", "7")},
                      BadTextCase{
                          "AStatePast128Bits",
                          TextOf(kMultiplier, "3", "340282366920938463463374607431768211456")},
                      BadTextCase{"ANegativeState", TextOf(kMultiplier, "3", "-7")},
                      BadTextCase{"SomethingAfter", TextOf(kMultiplier, "3", "7 8")},
                      BadTextCase{"ASpaceAfter", TextOf(kMultiplier, "3", "7 ")}),
    testing::CaseName());

}  // namespace
}  // namespace rollwick
