// SPDX-License-Identifier: MIT
#include "ui/viewing.h"

#include <algorithm>
#include <iterator>

namespace rollwick {

bool IsZoomStep(int percent) {
    return std::ranges::find(kZoomSteps, percent) != kZoomSteps.end();
}

int ZoomedIn(int percent) {
    const auto step = std::ranges::upper_bound(kZoomSteps, percent);
    return step == kZoomSteps.end() ? percent : *step;
}

int ZoomedOut(int percent) {
    const auto step = std::ranges::lower_bound(kZoomSteps, percent);
    return step == kZoomSteps.begin() ? percent : *std::prev(step);
}

}  // namespace rollwick
