// SPDX-License-Identifier: MIT
#include "marble.h"

#include <cmath>
#include <cstdint>

namespace rollwick::dice {
namespace {

// Every face comes from this one block of marble, so the pictures never change between runs.
constexpr std::uint32_t kSeed = 0x5EEDD1CEu;

/// A well-mixed 32-bit hash of a lattice point, turned into [0, 1).
double LatticeValue(std::int32_t ix, std::int32_t iy, std::uint32_t salt) {
    std::uint32_t h = kSeed ^ salt;
    h ^= static_cast<std::uint32_t>(ix) * 0x27D4EB2Du;
    h = (h ^ (h >> 15)) * 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(iy) * 0x165667B1u;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= h >> 16;
    return static_cast<double>(h >> 8) / 16777216.0;
}

/// The quintic ease curve: flat at 0 and 1, so the noise has no creases along lattice lines.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double ValueNoise(double x, double y, std::uint32_t salt) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double sx = Fade(x - fx);
    const double sy = Fade(y - fy);
    const double top = LatticeValue(ix, iy, salt) +
                       (LatticeValue(ix + 1, iy, salt) - LatticeValue(ix, iy, salt)) * sx;
    const double bottom =
        LatticeValue(ix, iy + 1, salt) +
        (LatticeValue(ix + 1, iy + 1, salt) - LatticeValue(ix, iy + 1, salt)) * sx;
    return top + (bottom - top) * sy;
}

/// Four octaves of value noise, in [0, 1): the swirl that bends the veins.
double Turbulence(double x, double y, std::uint32_t salt) {
    double sum = 0.0;
    double weight = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * ValueNoise(x, y, salt + static_cast<std::uint32_t>(octave));
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    return sum / 0.9375;
}

/// 1 on the crest of each vein, falling to 0 between veins; `sharpness` (a power of two)
/// makes the veins thinner.
double Vein(double phase, int sharpness) {
    const double f = phase - std::floor(phase);
    double v = 1.0 - std::abs(2.0 * f - 1.0);
    for (int s = 1; s < sharpness; s *= 2) v *= v;
    return v;
}

}  // namespace

Colour Mix(const Colour& a, const Colour& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour MarbleAt(double x, double y, int face) {
    const Colour deep{16.0, 84.0, 40.0};
    const Colour body{38.0, 136.0, 68.0};
    const Colour lightVein{168.0, 222.0, 176.0};
    const Colour darkVein{6.0, 48.0, 22.0};

    // Each face is cut from its own place in the block.
    const double ox = 3.7 * face;
    const double oy = 1.9 * face;
    const auto salt = static_cast<std::uint32_t>(face) * 16u;

    const double cloud = Turbulence(1.6 * x + ox, 1.6 * y + oy, salt);
    Colour c = Mix(deep, body, cloud);

    // Light veins: a soft glow with a brighter thread along its crest.
    const double swirl = Turbulence(1.8 * x + ox, 1.8 * y + oy, salt + 4u);
    const double phase = 1.7 * (0.8 * x + 0.6 * y) + 2.0 * swirl;
    c = Mix(c, lightVein, 0.45 * Vein(phase, 4) + 0.35 * Vein(phase, 32));

    // Fainter dark veins across them.
    const double twist = Turbulence(3.0 * x + oy, 3.0 * y + ox, salt + 8u);
    return Mix(c, darkVein, 0.45 * Vein(2.6 * (0.85 * y - 0.5 * x) + 2.5 * twist, 16));
}

}  // namespace rollwick::dice
