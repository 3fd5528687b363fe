// SPDX-License-Identifier: MIT
// The viewing kept in the user's settings: as it was chosen, and as at the first start where
// nothing is kept or what is kept is no value the program takes. Each test has a settings
// folder of its own (tests/support/gui_test_main.cpp).
#include "ui/remembered_viewing.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

QSettings Settings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rollwick"),
            QStringLiteral("rollwick")};
}

TEST(RememberedViewing, IsTheActualSizeInTodaysColoursWhereNothingIsKept) {
    EXPECT_EQ(RememberedViewing(), Viewing{});
}

struct KeptCase {
    const char* name;
    Viewing viewing;
};

class Kept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(Kept, IsReadBackAsItWasChosen) {
    RememberViewing(GetParam().viewing);
    EXPECT_EQ(RememberedViewing(), GetParam().viewing);
}

INSTANTIATE_TEST_SUITE_P(
    Viewings, Kept,
    ::testing::Values(KeptCase{"ActualSize", {.zoomPercent = 100, .projectorColours = false}},
                      KeptCase{"ZoomedIn", {.zoomPercent = 150, .projectorColours = false}},
                      KeptCase{"Projector", {.zoomPercent = 100, .projectorColours = true}},
                      KeptCase{"Greatest", {.zoomPercent = 200, .projectorColours = true}}),
    CaseName());

TEST(RememberedViewing, IsKeptInTheProgramsOwnSettingsFile) {
    RememberViewing({.zoomPercent = 175, .projectorColours = true});
    const QSettings settings = Settings();
    EXPECT_TRUE(settings.fileName().endsWith(QLatin1String("/rollwick/rollwick.conf")))
        << settings.fileName().toStdString();
    EXPECT_EQ(settings.value(QStringLiteral("view/zoomPercent")).toInt(), 175);
    EXPECT_EQ(settings.value(QStringLiteral("view/projectorColours")).toBool(), true);
}

struct BadCase {
    const char* name;
    const char* zoom;
    const char* projectorColours;
    Viewing read;
};

class BadlyKept : public ::testing::TestWithParam<BadCase> {};

// Each part is read on its own: a bad zoom leaves the colours kept, and the other way round.
TEST_P(BadlyKept, TakesTheFirstStartsValueForEachBadPart) {
    {
        QSettings settings = Settings();
        settings.setValue(QStringLiteral("view/zoomPercent"), QLatin1String(GetParam().zoom));
        settings.setValue(QStringLiteral("view/projectorColours"),
                          QLatin1String(GetParam().projectorColours));
    }
    EXPECT_EQ(RememberedViewing(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadlyKept,
    ::testing::Values(
        BadCase{"NoStep", "130", "true", {.zoomPercent = 100, .projectorColours = true}},
        BadCase{"NoNumber", "large", "false", {}},
        BadCase{"BeyondTheSteps", "400", "true", {.projectorColours = true}},
        BadCase{"NoYesOrNo", "175", "maybe", {.zoomPercent = 175}},
        BadCase{"ANumberForColours", "125", "1", {.zoomPercent = 125}}),
    CaseName());

}  // namespace
}  // namespace rollwick
