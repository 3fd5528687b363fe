// SPDX-License-Identifier: MIT
// The windows' colours as the table holds them: the set a viewing is shown in, and Projector
// Colours that read from the back of a bright room, every text at 7:1 or more against each
// background it stands on and every bar, mark and line at 3:1 or more, as WCAG 2 measures them.
#include "ui/colours.h"

#include <gtest/gtest.h>

#include <QColor>
#include <vector>

#include "readouts/contrast.h"
#include "support/case_name.h"
#include "ui/chart_view.h"

namespace rollwick {
namespace {

Rgb RgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

/// Every background that the projector's bars, marks, lines and texts are drawn on: the main
/// window, the second windows, the charts, and the running mean's band laid over a chart.
std::vector<Rgb> ProjectorBackgrounds() {
    const Colours& c = kProjectorColours;
    return {RgbOf(c.windowBackground), RgbOf(*c.secondWindowBackground), RgbOf(c.chartBackground),
            Blended(RgbOf(c.expected), c.bandOpacity / 255.0, RgbOf(c.chartBackground))};
}

/// What a colour of the projector's is drawn over.
enum class Over {
    Everything,       ///< every background of ProjectorBackgrounds()
    ChartBackground,  ///< a chart's background alone: a chart's own lines lie beneath its series
};

struct RoleCase {
    const char* name;
    QColor Colours::*role;
    double leastContrast;
    Over over = Over::Everything;
};

class ProjectorContrast : public ::testing::TestWithParam<RoleCase> {};

TEST_P(ProjectorContrast, ReadsAgainstEveryBackground) {
    const Rgb colour = RgbOf(kProjectorColours.*GetParam().role);
    const std::vector<Rgb> backgrounds =
        GetParam().over == Over::Everything ? ProjectorBackgrounds()
                                            : std::vector{RgbOf(kProjectorColours.chartBackground)};
    for (const Rgb& background : backgrounds) {
        EXPECT_GE(ContrastRatio(colour, background), GetParam().leastContrast)
            << "against " << background.red << ", " << background.green << ", " << background.blue;
    }
}

// The text at the guidelines' enhanced level; the rest as graphical objects that must be seen.
INSTANTIATE_TEST_SUITE_P(
    EveryRole, ProjectorContrast,
    ::testing::Values(
        RoleCase{"ChartText", &Colours::chartText, 7.0}, RoleCase{"Bar", &Colours::bar, 3.0},
        RoleCase{"Expected", &Colours::expected, 3.0}, RoleCase{"Fit", &Colours::fit, 3.0},
        RoleCase{"Estimate", &Colours::estimate, 3.0},
        RoleCase{"TrueChance", &Colours::trueChance, 3.0}, RoleCase{"Level", &Colours::level, 3.0},
        RoleCase{"Change", &Colours::change, 3.0}, RoleCase{"Needed", &Colours::needed, 3.0},
        RoleCase{"AxisLine", &Colours::axisLine, 3.0, Over::ChartBackground},
        RoleCase{"Grid", &Colours::grid, 3.0, Over::ChartBackground},
        RoleCase{"MinorGrid", &Colours::minorGrid, 3.0, Over::ChartBackground}),
    testing::CaseName{});

// The windows' own text, which the platform gives in today's set, is the projector's own.
TEST(ProjectorColours, GiveEveryWindowBlackTextOnWhite) {
    const Colours& c = kProjectorColours;
    ASSERT_TRUE(c.text.has_value());
    ASSERT_TRUE(c.secondWindowBackground.has_value());
    EXPECT_EQ(*c.text, QColor(Qt::black));
    EXPECT_EQ(c.chartText, QColor(Qt::black));
    EXPECT_EQ(c.windowBackground, QColor(Qt::white));
    EXPECT_EQ(*c.secondWindowBackground, QColor(Qt::white));
    EXPECT_EQ(c.chartBackground, QColor(Qt::white));
    for (const Rgb& background : ProjectorBackgrounds()) {
        EXPECT_GE(ContrastRatio(RgbOf(*c.text), background), 7.0);
    }
}

// Saturated: each colour of a bar, a mark or a line that is not black or grey is a pure hue,
// with no white mixed in.
TEST(ProjectorColours, DrawTheBarsAndLinesInSaturatedColours) {
    const Colours& c = kProjectorColours;
    for (const QColor& colour : {c.bar, c.expected, c.fit, c.estimate}) {
        EXPECT_EQ(colour.hsvSaturation(), 255) << colour.name().toStdString();
    }
}

TEST(ColoursOf, IsTheProjectorsWhileProjectorColoursAreOnAndTodaysOtherwise) {
    EXPECT_EQ(&ColoursOf({}), &kTodaysColours);
    EXPECT_EQ(&ColoursOf({.zoomPercent = 200}), &kTodaysColours);
    EXPECT_EQ(&ColoursOf({.projectorColours = true}), &kProjectorColours);
    EXPECT_EQ(&ColoursOf({.zoomPercent = 150, .projectorColours = true}), &kProjectorColours);
}

struct WidthCase {
    const char* name;
    double todaysPixels;
    Viewing viewing;
    double pixels;
};

class LineWidth : public ::testing::TestWithParam<WidthCase> {};

// Today's widths stay as they are; in the projector's every line is 2 pixels wide or wider,
// and the zoom scales the width either way.
TEST_P(LineWidth, IsAtLeastTheSetsLeastAndScalesWithTheZoom) {
    EXPECT_DOUBLE_EQ(LinePixels(GetParam().todaysPixels, GetParam().viewing), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LineWidth,
    ::testing::Values(WidthCase{"TodaysThinLine", 1.0, {}, 1.0},
                      WidthCase{"TodaysWideLine", 1.5, {}, 1.5},
                      WidthCase{"TodaysThinLineZoomed", 1.0, {.zoomPercent = 150}, 1.5},
                      WidthCase{"ProjectorThinLine", 1.0, {.projectorColours = true}, 2.0},
                      WidthCase{"ProjectorWideLine", 1.5, {.projectorColours = true}, 2.0},
                      WidthCase{
                          "ProjectorWiderStillKeepsItsWidth", 3.0, {.projectorColours = true}, 3.0},
                      WidthCase{"ProjectorThinLineAtTheGreatestZoom",
                                1.0,
                                {.zoomPercent = 200, .projectorColours = true},
                                4.0}),
    testing::CaseName{});

// The main chart draws its curve and marks this wide in either set, as wide as the projector
// asks already.
TEST(ProjectorColours, FindTheMainChartsLinesWideEnough) {
    EXPECT_GE(kNormalCurvePixels, kProjectorColours.leastLinePixels);
    EXPECT_GE(kExpectedMarkPixels, kProjectorColours.leastLinePixels);
    EXPECT_EQ(kProjectorColours.leastLinePixels, 2.0);
}

}  // namespace
}  // namespace rollwick
