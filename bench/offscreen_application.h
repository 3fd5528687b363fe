// SPDX-License-Identifier: MIT
// The one application of a benchmark run that draws widgets.
#pragma once

#include <QApplication>
#include <QByteArray>

namespace rollwick::bench {

/// The run's application, made on first use on the offscreen platform, so that no display is
/// needed. It lives until the run ends.
inline QApplication& OffscreenApplication() {
    static int argc = 1;
    static char name[] = "rollwick_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace rollwick::bench
