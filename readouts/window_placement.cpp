// SPDX-License-Identifier: MIT
#include "readouts/window_placement.h"

#include <algorithm>

namespace rollwick {
namespace {

/// `wanted`, moved as little as it takes for [start, start + length) to end within the area
/// [low, low + span); the area's start wins when the length is more than the span.
int Within(int wanted, int length, int low, int span) {
    return std::max(low, std::min(wanted, low + span - length));
}

}  // namespace

ScreenRect PlacementBeside(const ScreenRect& main, int width, int height,
                           const ScreenRect& available) {
    const int left =
        Within(main.left + main.width + kWindowGap, width, available.left, available.width);
    const int top = Within(main.top, height, available.top, available.height);
    return {left, top, width, height};
}

ScreenRect MovedOnto(const ScreenRect& window, const ScreenRect& available) {
    return {Within(window.left, window.width, available.left, available.width),
            Within(window.top, window.height, available.top, available.height), window.width,
            window.height};
}

}  // namespace rollwick
