// SPDX-License-Identifier: MIT
// Rollwick: where a second window opens, so that it lies wholly on the screen of the main window.
#pragma once

namespace rollwick {

/// A rectangle of the screen in pixels, y growing downwards.
struct ScreenRect {
    int left = 0, top = 0;  ///< its top left corner
    int width = 0, height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

/// Pixels between the main window and a second window beside it.
inline constexpr int kWindowGap = 12;

/// The frame of a second window of `width` x `height` (its frame included) opened beside the
/// main window's frame `main`, on a screen whose available area is `available`: to the right of
/// `main` with kWindowGap between them where the area has room, otherwise as far right as the
/// area allows, overlapping `main` from the right; its top level with `main`'s, moved up as far
/// as it must to end on the area. A window larger than the area keeps its size and starts at the
/// area's left or top edge, so that its title bar stays on the screen.
ScreenRect PlacementBeside(const ScreenRect& main, int width, int height,
                           const ScreenRect& available);

/// The frame `window`, moved as little as it takes to lie wholly on the `available` area, as a
/// window that has grown past the area's edge is moved back onto it; a window larger than the
/// area starts at its left or top edge, so that its title bar stays on the screen. A window
/// wholly on the area stays where it is.
ScreenRect MovedOnto(const ScreenRect& window, const ScreenRect& available);

}  // namespace rollwick
