// SPDX-License-Identifier: MIT
// Rollwick: how every window of the program is seen: at which zoom, and in which colours. It is
// one value for the whole program: the main window holds it, applies it to itself, and hands it
// to each second window, which applies it to what it draws.
#pragma once

#include <array>

namespace rollwick {

/// The zoom's steps, in percent of the window's actual size, from the least to the greatest.
inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};

/// The zoom and the colours every window is shown in.
struct Viewing {
    int zoomPercent = 100;          ///< one of kZoomSteps
    bool projectorColours = false;  ///< the saturated colours for a projector, rather than today's

    /// The zoom as a factor of the actual size: 1.0 at 100%, 2.0 at 200%.
    double zoom() const { return zoomPercent / 100.0; }

    friend bool operator==(const Viewing&, const Viewing&) = default;
};

/// Whether `percent` is one of kZoomSteps.
bool IsZoomStep(int percent);

/// The step after `percent` (one of kZoomSteps), or `percent` itself at the greatest.
int ZoomedIn(int percent);

/// The step before `percent` (one of kZoomSteps), or `percent` itself at the least.
int ZoomedOut(int percent);

}  // namespace rollwick
