// SPDX-License-Identifier: MIT
#include "ui/zoom_fit.h"

#include <QtGlobal>
#include <algorithm>

#include "ui/viewing.h"

namespace rollwick {

QSize ZoomedSize(const QSize& actual, double zoom) {
    return {qRound(actual.width() * zoom), qRound(actual.height() * zoom)};
}

int LargestFittingZoom(const QSize& actual, const QSize& frame, const QSize& available) {
    const auto fits = [&](int percent) {
        const QSize framed = ZoomedSize(actual, percent / 100.0) + frame;
        return framed.width() <= available.width() && framed.height() <= available.height();
    };
    const auto largest = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), fits);
    return largest == kZoomSteps.rend() ? kZoomSteps.front() : *largest;
}

}  // namespace rollwick
