// SPDX-License-Identifier: MIT
// Runs GoogleTest cases that need a QApplication. Listing the tests needs no display, so the
// build can discover them on a machine without one.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
