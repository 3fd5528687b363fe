// SPDX-License-Identifier: MIT
// Rollwick: how well one colour reads against another, as the Web Content Accessibility
// Guidelines (WCAG 2) measure it: the relative luminance of each colour and the contrast ratio
// of the two. The colours of every window are checked by it.
#pragma once

namespace rollwick {

/// A colour in sRGB, each channel from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// WCAG 2's relative luminance of `colour`, its channels within 0..255: from 0 for black to 1
/// for white, each channel taken out of sRGB's gamma to a linear light and weighted as the eye
/// weighs red, green and blue.
double RelativeLuminance(Rgb colour);

/// WCAG 2's contrast ratio of `one` and `other`, in either order: from 1, for two colours of
/// the same luminance, to 21, for black against white. Text reads well from 7 (the guidelines'
/// enhanced level), bars, marks and lines from 3.
double ContrastRatio(Rgb one, Rgb other);

/// `top` laid at `opacity` (from 0, unseen, to 1, covering) over `below`, as a painter blends
/// a translucent fill: each channel a mixture of the two, rounded to a whole step.
Rgb Blended(Rgb top, double opacity, Rgb below);

}  // namespace rollwick
