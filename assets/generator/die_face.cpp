// SPDX-License-Identifier: MIT
#include "die_face.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "marble.h"

namespace rollwick::dice {
namespace {

// Samples per pixel along each axis; edges are smoothed over 16 samples a pixel.
constexpr int kSubsamples = 4;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// Where the face and its dark side lie in a picture of a given size, in pixels.
struct Layout {
    explicit Layout(int size)
        : depth(0.06 * size),
          left(0.5 + depth),
          top(0.5),
          side(size - 1.0 - depth),
          radius(0.16 * side),
          pipRadius(0.095 * side) {}

    double depth;  ///< how far the dark side shows beyond the face, to the left and down
    double left;
    double top;
    double side;  ///< the face is a square of this side
    double radius;
    double pipRadius;
};

/// Signed distance from p to the face's rounded square: negative inside.
double FaceDistance(const Layout& l, Point p) {
    const double half = 0.5 * l.side;
    const double qx = std::abs(p.x - (l.left + half)) - (half - l.radius);
    const double qy = std::abs(p.y - (l.top + half)) - (half - l.radius);
    const double ox = std::max(qx, 0.0);
    const double oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - l.radius;
}

/// Pip centres in face units (0 to 1 across the face), laid out as on a real die.
std::vector<Point> PipCentres(int value) {
    constexpr double a = 0.25, m = 0.5, b = 0.75;
    switch (value) {
        case 1:
            return {{m, m}};
        case 2:
            return {{b, a}, {a, b}};
        case 3:
            return {{b, a}, {m, m}, {a, b}};
        case 4:
            return {{a, a}, {b, a}, {a, b}, {b, b}};
        case 5:
            return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
        default:
            return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    }
}

double Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

/// 0 below e0, 1 above e1, and a smooth step between.
double SmoothStep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

Colour Scale(const Colour& c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

/// A pip is a shallow hollow: the light comes from the top right, so the wall on that side
/// throws a shadow into it.
Colour PipColour(Point offset, double radius) {
    const Colour lit{226.0, 228.0, 226.0};
    const Colour shaded{132.0, 138.0, 134.0};
    const double shift = 0.32 * radius;
    const double dx = offset.x + shift;
    const double dy = offset.y - shift;
    const double q = std::sqrt(dx * dx + dy * dy) / radius;
    return Mix(lit, shaded, 0.85 * SmoothStep(0.7, 1.25, q));
}

Colour FaceColour(const Layout& l, Point p, double edgeDistance, int value,
                  const std::vector<Point>& pips) {
    const double u = (p.x - l.left) / l.side;
    const double v = (p.y - l.top) / l.side;
    for (const Point& c : pips) {
        const Point offset{p.x - (l.left + c.x * l.side), p.y - (l.top + c.y * l.side)};
        if (offset.x * offset.x + offset.y * offset.y < l.pipRadius * l.pipRadius) {
            return PipColour(offset, l.pipRadius);
        }
    }
    // Lit from the top right, with a rim that rounds the face off into its dark side.
    const double light = 1.0 + 0.12 * (u - v);
    const double rim = 1.0 - 0.35 * (1.0 - SmoothStep(0.0, 1.6, -edgeDistance));
    return Scale(MarbleAt(u, v, value), light * rim);
}

/// The dark side: the face swept down and to the left by the die's depth. Returns how far
/// along that sweep p lies (0 at the face, 1 at the far edge), or nothing when p is outside.
std::optional<double> SideDepth(const Layout& l, Point p) {
    const int steps = static_cast<int>(std::ceil(l.depth * 6.0));
    for (int k = 0; k <= steps; ++k) {
        const double t = l.depth * k / steps;
        if (FaceDistance(l, {p.x + t, p.y - t}) < 0.0) return static_cast<double>(k) / steps;
    }
    return std::nullopt;
}

/// The colour of one sample point, or nothing where the picture is see-through.
std::optional<Colour> SampleAt(const Layout& l, Point p, int value,
                               const std::vector<Point>& pips) {
    const double d = FaceDistance(l, p);
    if (d < 0.0) return FaceColour(l, p, d, value, pips);
    if (const auto depth = SideDepth(l, p)) {
        const Colour nearFace{34.0, 50.0, 38.0};
        const Colour farEdge{10.0, 16.0, 12.0};
        return Mix(nearFace, farEdge, *depth);
    }
    return std::nullopt;
}

std::uint8_t ToByte(double channel) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(channel + 0.5), 0.0, 255.0));
}

}  // namespace

std::vector<std::optional<Rgb>> DrawDieFace(int size, int value) {
    assert(size >= 16 && value >= 1 && value <= 6);
    const Layout layout(size);
    const std::vector<Point> pips = PipCentres(value);
    constexpr int kSamples = kSubsamples * kSubsamples;

    std::vector<std::optional<Rgb>> picture(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum;
            int covered = 0;
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const Point p{x + (sx + 0.5) / kSubsamples, y + (sy + 0.5) / kSubsamples};
                    if (const auto c = SampleAt(layout, p, value, pips)) {
                        sum = {sum.r + c->r, sum.g + c->g, sum.b + c->b};
                        ++covered;
                    }
                }
            }
            // A pixel at least half covered is opaque, with the uncovered part taking the
            // window's colour, so the edges look smooth on the window.
            if (2 * covered < kSamples) continue;
            const int bare = kSamples - covered;
            const auto channel = [&](double part, std::uint8_t background) {
                return ToByte((part + bare * static_cast<double>(background)) / kSamples);
            };
            picture[static_cast<std::size_t>(y) * size + x] =
                Rgb{channel(sum.r, kWindowBackground.r), channel(sum.g, kWindowBackground.g),
                    channel(sum.b, kWindowBackground.b)};
        }
    }
    return picture;
}

}  // namespace rollwick::dice
