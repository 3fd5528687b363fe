// SPDX-License-Identifier: MIT
// Rollwick: the uniform random numbers that every throw and animation frame draws from.
#pragma once

#include <cstdint>
#include <pcg_random.hpp>
#include <string>
#include <string_view>

namespace rollwick {

/// A source of uniform numbers in [0, 1). The engine takes one by reference, so tests can
/// hand it chosen numbers.
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    /// The next number u with 0 <= u < 1.
    virtual double next() = 0;
};

/// Maps 64 random bits to [0, 1) using the top 53, so that 1.0 can never come out.
constexpr double ToUnitInterval(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

/// The program's generator: pcg64 (128 bits of state, 64 bits a number). The class is final,
/// so a call of next() on a Pcg64Source itself is direct and can be inlined; the roll
/// engine's burst draws that way.
class Pcg64Source final : public UniformSource {
  public:
    explicit Pcg64Source(std::uint64_t seed) : engine_(seed) {}

    double next() override { return ToUnitInterval(engine_()); }
    /// The next 64 bits whole, as a seed for another generator; it takes the place of a number.
    std::uint64_t nextBits() { return engine_(); }
    /// The generator's whole state in pcg's own text form (its multiplier, increment and state
    /// in decimal), from which setText() carries on with exactly the numbers this one would draw.
    std::string text() const;
    /// Puts the generator in the state `text` gives, when `text` is exactly what text() writes
    /// for some pcg64; otherwise returns false and leaves the generator as it was.
    bool setText(std::string_view text);

  private:
    pcg64 engine_;
};

/// A seed from the clock: the time in its finest ticks, so that two starts a moment apart
/// differ.
std::uint64_t ClockSeed();

}  // namespace rollwick
