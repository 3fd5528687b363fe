// SPDX-License-Identifier: MIT
#include "readouts/contrast.h"

#include <algorithm>
#include <cmath>

namespace rollwick {

namespace {

/// One sRGB channel, 0..255, as linear light from 0 to 1. WCAG 2.0 gives 0.03928 as the knee
/// where later versions give sRGB's own 0.04045; no step of eight bits lies between the two, so
/// either reads the same.
double LinearLight(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Mixed(int top, double opacity, int below) {
    return static_cast<int>(std::lround(opacity * top + (1.0 - opacity) * below));
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearLight(colour.red) + 0.7152 * LinearLight(colour.green) +
           0.0722 * LinearLight(colour.blue);
}

double ContrastRatio(Rgb one, Rgb other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb Blended(Rgb top, double opacity, Rgb below) {
    return {Mixed(top.red, opacity, below.red), Mixed(top.green, opacity, below.green),
            Mixed(top.blue, opacity, below.blue)};
}

}  // namespace rollwick
