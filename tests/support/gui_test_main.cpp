// SPDX-License-Identifier: MIT
// Runs GoogleTest cases that need a QApplication. Listing the tests needs no display, so the
// build can discover them on a machine without one. Each test has a settings folder of its own,
// empty at its start, so that what one test remembers (the zoom, Projector Colours) reaches
// neither the next test nor the user's own settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

class OwnSettingsFolder final : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid()) << "no settings folder for the test";
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

  private:
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnSettingsFolder);
    return RUN_ALL_TESTS();
}
