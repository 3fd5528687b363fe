// SPDX-License-Identifier: MIT
// The axes of every chart of the charts module, read from the labels Qt Charts draws in each
// chart's scene: at the size each window opens with, at its smallest and at 200%, every value
// axis steps by 1, 2, 2.5 or 5 times a power of ten with no more decimals than its step needs,
// from a tick at one end to a tick at the other, each label on its grid line; the counts step by
// whole numbers; the throws are labelled at the powers of ten, grouped as every count of the
// program, every decade or, where their labels would crowd, every second, third, …, none of them
// cut, up to a billion at the least size and the greatest zoom; and the running mean's band and
// axis stay within the sums the dice can throw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "readouts/axis_ranges.h"
#include "readouts/axis_ticks.h"
#include "support/case_name.h"
#include "support/charts_module_file.h"
#include "support/dice_of.h"
#include "support/loaded_dice_state.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_experiment_results_window.h"
#include "ui/charts/charted_power_curve_window.h"
#include "ui/following_window.h"
#include "ui/main_window.h"
#include "ui/viewing.h"
#include "ui/zoom_fit.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::kModule;

constexpr std::uint64_t kSeed = 20'270'102;
/// Long enough for any small run here on a loaded machine; a run that takes longer has hung.
constexpr int kRunBoundMs = 60'000;
/// How far, in pixels, a label's middle may stand from the grid line of its value.
constexpr double kOnItsLine = 2.5;

ExperimentPool& TwoThreads() {
    static ExperimentPool pool(2);
    return pool;
}

/// What an axis's labels should read as.
enum class Reading {
    Measures,  ///< multiples of a clean step, from a tick at one end to a tick at the other
    Counts,    ///< as measures, in whole numbers
    Sums,      ///< as measures, except that an end may stand at the least or greatest sum
    Decades,   ///< the powers of ten of a logarithmic axis
};

/// How the charts of the module read, by their object names: the left axis, and the bottom one
/// where it is an axis of values (the faces have categories there).
struct ChartReading {
    Reading left;
    std::optional<Reading> bottom;
};

ChartReading ReadingOf(const QString& chart) {
    if (chart == QLatin1String("meanChart")) return {Reading::Sums, Reading::Decades};
    if (chart == QLatin1String("facesChart")) return {Reading::Counts, std::nullopt};
    if (chart == QLatin1String("pValueChart")) return {Reading::Counts, Reading::Measures};
    if (chart == QLatin1String("powerCurveChart")) return {Reading::Measures, Reading::Decades};
    return {Reading::Measures, Reading::Decades};  // the fit and the evidence
}

/// A label as drawn: its text, the number it reads as, and where it stands in the scene.
struct DrawnLabel {
    QString text;
    double value = 0.0;
    QRectF at;
};

/// The shown axis of `chart` along `orientation` of the type `Axis`; none where there is none.
template <typename Axis>
Axis* ShownAxis(const QChart& chart, Qt::Orientation orientation) {
    for (QAbstractAxis* axis : chart.axes(orientation)) {
        auto* shown = qobject_cast<Axis*>(axis);
        if (shown != nullptr && shown->isVisible()) return shown;
    }
    return nullptr;
}

/// Whether `text` is a count as the program writes them, grouped in thousands: "1", "10,000".
bool IsGroupedCount(const QString& text) {
    static const QRegularExpression grouped(QStringLiteral("^[1-9]\\d{0,2}(,\\d{3})*$"));
    return grouped.match(text).hasMatch();
}

/// The numbers drawn beside `chart`'s plot on its left (`orientation` vertical) or below it, in
/// order of their values: the labels of the axis there. Titles, rotated or worded, and the
/// legend's words are no numbers.
std::vector<DrawnLabel> LabelsBeside(const QChart& chart, Qt::Orientation orientation) {
    const QRectF plot = chart.mapRectToScene(chart.plotArea());
    std::vector<DrawnLabel> labels;
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->rotation() != 0.0) continue;
        bool number = false;
        QString plain = text->toPlainText().trimmed();
        if (IsGroupedCount(plain)) plain.remove(QLatin1Char(','));
        const double value = QLocale::c().toDouble(plain, &number);
        if (!number) continue;
        // The text itself, inside the margin its item keeps around it.
        const qreal margin = text->document()->documentMargin();
        const QRectF at = text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
        const bool beside = orientation == Qt::Vertical ? at.center().x() < plot.left() &&
                                                              at.center().y() > plot.top() - 10 &&
                                                              at.center().y() < plot.bottom() + 10
                                                        : at.center().y() > plot.bottom() &&
                                                              at.center().x() > plot.left() - 10 &&
                                                              at.center().x() < plot.right() + 10;
        if (beside) labels.push_back({text->toPlainText(), value, at});
    }
    std::sort(labels.begin(), labels.end(),
              [](const DrawnLabel& a, const DrawnLabel& b) { return a.value < b.value; });
    return labels;
}

/// The decimals `step` needs to be written whole: 0 for 5, 1 for 0.5, 2 for 0.25.
int DecimalsOf(double step) {
    int decimals = 0;
    while (std::abs(step - std::round(step)) > 1e-9 * std::max(1.0, step) && decimals < 12) {
        step *= 10;
        ++decimals;
    }
    return decimals;
}

/// The multiples of a power of ten that a clean step is.
constexpr std::array<double, 4> kCleanMultiples{1.0, 2.0, 2.5, 5.0};

bool IsCleanStep(double step) {
    if (step <= 0) return false;
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double multiple = step / decade;
    return std::any_of(kCleanMultiples.begin(), kCleanMultiples.end(),
                       [&](double clean) { return std::abs(multiple - clean) < 1e-9; });
}

/// The decimals written in `text`.
int DecimalsIn(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

/// Where along the plot `value` stands on an axis from `low` to `high`, as a share of its
/// length from the low end.
double ShareAlong(double value, double low, double high, bool logarithmic) {
    if (logarithmic) return std::log10(value / low) / std::log10(high / low);
    return (value - low) / (high - low);
}

/// Expects each of `labels` to stand on the grid line of its value along `chart`'s axis
/// `orientation`, which runs from `low` to `high`, clear of the next.
void ExpectOnTheirLinesApart(const QChart& chart, Qt::Orientation orientation,
                             const std::vector<DrawnLabel>& labels, double low, double high,
                             bool logarithmic) {
    const QRectF plot = chart.mapRectToScene(chart.plotArea());
    for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_FALSE(labels[i].at.intersects(labels[i - 1].at))
            << labels[i - 1].text.toStdString() << " and " << labels[i].text.toStdString();
    }
    for (const DrawnLabel& label : labels) {
        const double share = ShareAlong(label.value, low, high, logarithmic);
        if (orientation == Qt::Vertical) {
            EXPECT_NEAR(label.at.center().y(), plot.bottom() - share * plot.height(), kOnItsLine)
                << label.text.toStdString();
        } else {
            EXPECT_NEAR(label.at.center().x(), plot.left() + share * plot.width(), kOnItsLine)
                << label.text.toStdString();
        }
    }
}

std::string Texts(const std::vector<DrawnLabel>& labels) {
    std::string texts;
    for (const DrawnLabel& label : labels) texts += label.text.toStdString() + " ";
    return texts;
}

/// Expects the labels of a logarithmic axis at its powers of ten, written as every count of the
/// program, with the whole multiples between them as minor ticks: every power from the axis's
/// start to its end, or where they would crowd every second, third, … (those whole multiples of
/// the stride); each on its grid line, apart from the next and wholly within the chart.
void ExpectDecades(const QChart& chart, Qt::Orientation orientation) {
    auto* axis = ShownAxis<QLogValueAxis>(chart, orientation);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->base(), 10.0);
    EXPECT_EQ(axis->minorTickCount(), 8) << "a minor tick at each whole multiple of a decade";
    const std::vector<DrawnLabel> labels = LabelsBeside(chart, orientation);
    ASSERT_GE(labels.size(), 2u) << Texts(labels);
    std::vector<int> powers;
    for (const DrawnLabel& label : labels) {
        const auto power = static_cast<int>(std::lround(std::log10(label.value)));
        EXPECT_EQ(label.text.toStdString(), DecadeText(power)) << Texts(labels);
        powers.push_back(power);
    }
    const int stride = powers[1] - powers[0];
    ASSERT_GE(stride, 1) << Texts(labels);
    for (std::size_t i = 1; i < powers.size(); ++i) {
        EXPECT_EQ(powers[i] - powers[i - 1], stride) << Texts(labels);
    }
    const auto lowest = static_cast<int>(std::ceil(std::log10(axis->min()) - 1e-9));
    const auto highest = static_cast<int>(std::floor(std::log10(axis->max()) + 1e-9));
    EXPECT_EQ(powers.front(), (lowest + stride - 1) / stride * stride) << Texts(labels);
    EXPECT_GT(powers.back() + stride, highest) << Texts(labels);
    if (highest <= 4) {
        EXPECT_EQ(stride, 1) << "up to 10,000, each decade labelled: " << Texts(labels);
    }
    ExpectOnTheirLinesApart(chart, orientation, labels, axis->min(), axis->max(), true);
    const QRectF whole = chart.mapRectToScene(chart.rect());
    for (const DrawnLabel& label : labels) {
        EXPECT_TRUE(whole.contains(label.at)) << label.text.toStdString() << " is cut";
    }
}

/// Expects the labels of an axis of values to read as `reading` says; `sums`, the sums the dice
/// can throw, bound an axis of sums.
void ExpectCleanValues(const QChart& chart, Qt::Orientation orientation, Reading reading,
                       const AxisRange& sums) {
    auto* axis = ShownAxis<QValueAxis>(chart, orientation);
    ASSERT_NE(axis, nullptr);
    const std::vector<DrawnLabel> labels = LabelsBeside(chart, orientation);
    ASSERT_GE(labels.size(), 2u) << Texts(labels);
    const double step = labels[1].value - labels[0].value;
    EXPECT_TRUE(IsCleanStep(step)) << Texts(labels);
    const double near = 1e-9 * std::max(1.0, std::abs(axis->max() - axis->min()));
    for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_NEAR(labels[i].value - labels[i - 1].value, step, near) << Texts(labels);
    }
    const int decimals = DecimalsOf(step);
    for (const DrawnLabel& label : labels) {
        EXPECT_EQ(DecimalsIn(label.text), decimals) << Texts(labels);
        const double steps = label.value / step;
        EXPECT_NEAR(steps, std::round(steps), 1e-6) << Texts(labels);
        EXPECT_FALSE(label.text.startsWith(QLatin1Char('-')) && label.value == 0.0)
            << Texts(labels);
    }
    if (reading == Reading::Counts) {
        EXPECT_GE(step, 1.0) << Texts(labels);
    }
    // The ends stand on ticks, except where an axis of sums stops at the least or greatest sum.
    if (reading != Reading::Sums || axis->min() != sums.low) {
        EXPECT_NEAR(labels.front().value, axis->min(), near) << Texts(labels);
    }
    if (reading != Reading::Sums || axis->max() != sums.high) {
        EXPECT_NEAR(labels.back().value, axis->max(), near) << Texts(labels);
    }
    if (reading == Reading::Sums) {
        EXPECT_GE(axis->min(), sums.low);
        EXPECT_LE(axis->max(), sums.high);
    }
    ExpectOnTheirLinesApart(chart, orientation, labels, axis->min(), axis->max(), false);
}

void ExpectReads(const QChart& chart, Qt::Orientation orientation, Reading reading,
                 const AxisRange& sums) {
    if (reading == Reading::Decades) return ExpectDecades(chart, orientation);
    ExpectCleanValues(chart, orientation, reading, sums);
}

/// Expects the band of the running mean, where `chart` draws one, within `sums`.
void ExpectTheBandWithin(const QChart& chart, const AxisRange& sums) {
    for (const QAbstractSeries* series : chart.series()) {
        const auto* band = qobject_cast<const QAreaSeries*>(series);
        if (band == nullptr) continue;
        for (const QLineSeries* edge : {band->upperSeries(), band->lowerSeries()}) {
            for (const QPointF& point : edge->points()) {
                EXPECT_GE(point.y(), sums.low) << "at " << point.x();
                EXPECT_LE(point.y(), sums.high) << "at " << point.x();
            }
        }
    }
}

/// Expects every chart of `window` to read cleanly as it is laid out now, at `size`.
void ExpectEveryChartReads(const QWidget& window, const AxisRange& sums, const char* size) {
    const QList<QChartView*> views = window.findChildren<QChartView*>();
    ASSERT_FALSE(views.isEmpty());
    for (const QChartView* view : views) {
        const QChart& chart = *view->chart();
        SCOPED_TRACE(chart.objectName().toStdString() + " at " + size);
        const ChartReading reading = ReadingOf(chart.objectName());
        ExpectReads(chart, Qt::Vertical, reading.left, sums);
        if (reading.bottom) ExpectReads(chart, Qt::Horizontal, *reading.bottom, sums);
        ExpectTheBandWithin(chart, sums);
    }
}

/// Expects `window`'s charts to read cleanly at the size it opens with, at its smallest, and at
/// 200% (twice the opening size, as the zoom makes it), leaving it at 100% again.
void ExpectEverySizeReads(SecondWindow& window, const AxisRange& sums) {
    const QSize opening = window.size();
    const auto laidOutAt = [&](const QSize& size) {
        window.resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    ExpectEveryChartReads(window, sums, "the opening size");
    laidOutAt(window.minimumSize());
    ExpectEveryChartReads(window, sums, "the smallest size");
    window.view(Viewing{200, false});
    laidOutAt(2 * opening);
    ExpectEveryChartReads(window, sums, "200%");
    window.view(Viewing{});
    laidOutAt(opening);
}

/// A state of the main window's dice and throws that the convergence and faces windows follow.
struct FollowedCase {
    const char* name;
    const char* dice;  ///< the entry of the dice box
    int rolledOnce;    ///< presses of Roll Once
    bool burst;        ///< then a flat-out burst
};

class FollowedAxes : public testing::WindowTest,
                     public ::testing::WithParamInterface<FollowedCase> {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
        window_->show();
        const FollowedCase& c = GetParam();
        Find<QComboBox>("cmbDice")->setEditText(QString::fromLatin1(c.dice));
        RollOnce(c.rolledOnce);
        if (c.burst) ThrowFlatOut();
    }
    /// The sums the dice in force can throw.
    AxisRange Sums() const {
        const DiceState& state = window_->state();
        const auto [least, greatest] =
            std::minmax_element(state.faceLabels.begin(), state.faceLabels.end());
        return {static_cast<double>(*least * state.diceCount),
                static_cast<double>(*greatest * state.diceCount)};
    }
    /// The window named `name` that `action` opens, as it is shown; none where it did not open.
    SecondWindow* Opened(const char* action, const char* name) const {
        Action(action)->trigger();
        QApplication::processEvents();
        return window_->findChild<FollowingWindow*>(QLatin1String(name));
    }
};

TEST_P(FollowedAxes, TheConvergenceWindowReadsCleanlyAtEverySize) {
    SecondWindow* convergence = Opened("showConvergence", "convergenceWindow");
    ASSERT_NE(convergence, nullptr);
    ExpectEverySizeReads(*convergence, Sums());
}

TEST_P(FollowedAxes, TheFaceTalliesReadInWholeCountsAtEverySize) {
    SecondWindow* faces = Opened("showFaceTallies", "facesWindow");
    ASSERT_NE(faces, nullptr);
    ExpectEverySizeReads(*faces, Sums());
}

INSTANTIATE_TEST_SUITE_P(States, FollowedAxes,
                         ::testing::Values(FollowedCase{"NoThrows", "One Die", 0, false},
                                           FollowedCase{"ThreeThrows", "One Die", 3, false},
                                           FollowedCase{"ARun", "One Die", 0, true},
                                           FollowedCase{"TwoDiceARun", "Two Dice", 0, true},
                                           FollowedCase{"TenDiceARun", "Ten Dice", 0, true}),
                         CaseName());

struct ResultsCase {
    const char* name;
    int dice;
    std::int64_t experiments;
};

class ResultsAxes : public testing::WindowTest, public ::testing::WithParamInterface<ResultsCase> {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
    }
};

// The histogram as it opens, over the counts that p-values spread evenly would give, and once
// the experiments have finished, over the counts they gave.
TEST_P(ResultsAxes, TheHistogramOfExperimentsReadsInWholeCountsAtEverySize) {
    const ResultsCase& c = GetParam();
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, c.dice);
    const ExperimentPlan plan{
        .thrown = fair, .tested = fair, .throws = 20, .experiments = c.experiments, .seed = kSeed};
    auto* results = new ChartedExperimentResultsWindow(*window_, plan, TwoThreads());
    results->show();
    QApplication::processEvents();
    ExpectEveryChartReads(*results, {}, "the opening size, as it opens");
    ASSERT_TRUE(QTest::qWaitFor([&] { return results->finished(); }, kRunBoundMs));
    results->showProgress();
    ExpectEverySizeReads(*results, {});
}

INSTANTIATE_TEST_SUITE_P(Plans, ResultsAxes,
                         ::testing::Values(ResultsCase{"TwoDiceAThousand", 2, 1'000},
                                           ResultsCase{"OneDieAHundred", 1, 100},
                                           ResultsCase{"TwoDiceTen", 2, 10}),
                         CaseName());

using PowerCurveAxes = testing::WindowTest;

TEST_F(PowerCurveAxes, TheSharesReadInCleanPercentAtEverySize) {
    OpenSeeded(kSeed);
    window_->setChartsModule(kModule);
    const PowerCurvePlan plan =
        *PlanPowerCurve(testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}), 100, kSeed);
    auto* curve = new ChartedPowerCurveWindow(*window_, plan, TwoThreads());
    curve->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return curve->finished(); }, kRunBoundMs));
    curve->showProgress();
    ExpectEverySizeReads(*curve, {});
}

/// A range of the throws axes, from `low` to `high`.
struct ThrowsRangeCase {
    const char* name;
    double low;
    double high;
};

/// The greatest zoom a 1920 × 1080 screen allows the program: the main window's.
int LargestZoomOnAFullHdScreen() {
    return LargestFittingZoom(QSize(kClientWidth, kClientHeight), QSize(), QSize(1920, 1080));
}

class ThrowsRanges : public testing::WindowTest,
                     public ::testing::WithParamInterface<ThrowsRangeCase> {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
        window_->show();
    }
    /// Expects every throws axis of `window`, drawn over the case's range, to read cleanly at the
    /// window's least size, at 100% and at the greatest zoom, leaving it at 100% again.
    void ExpectAtTheLeastSizes(SecondWindow& window) {
        const ThrowsRangeCase& c = GetParam();
        std::vector<const QChart*> charts;
        for (const QChartView* view : window.findChildren<QChartView*>()) {
            const QChart* chart = view->chart();
            if (ReadingOf(chart->objectName()).bottom == Reading::Decades) charts.push_back(chart);
        }
        ASSERT_FALSE(charts.empty());
        const QSize least = window.minimumSize();
        for (const int percent : {100, LargestZoomOnAFullHdScreen()}) {
            SCOPED_TRACE(std::to_string(percent) + "%");
            window.view(Viewing{percent, false});
            window.resize(ZoomedSize(least, percent / 100.0));
            for (const QChart* chart : charts) {
                ShownAxis<QLogValueAxis>(*chart, Qt::Horizontal)->setRange(c.low, c.high);
            }
            QApplication::processEvents();
            QApplication::processEvents();
            ASSERT_EQ(window.size(), ZoomedSize(least, percent / 100.0));
            std::vector<std::string> drawn;
            for (const QChart* chart : charts) {
                SCOPED_TRACE(chart->objectName().toStdString());
                ExpectDecades(*chart, Qt::Horizontal);
                drawn.push_back(Texts(LabelsBeside(*chart, Qt::Horizontal)));
            }
            // Laid out again, the labels stay: they never swap between two strides.
            QApplication::processEvents();
            for (std::size_t i = 0; i < charts.size(); ++i) {
                EXPECT_EQ(Texts(LabelsBeside(*charts[i], Qt::Horizontal)), drawn[i]);
            }
        }
        window.view(Viewing{});
    }
};

TEST_P(ThrowsRanges, TheConvergenceWindowLabelsItsDecadesApartAtItsLeastSize) {
    Action("showConvergence")->trigger();
    QApplication::processEvents();
    auto* convergence = window_->findChild<FollowingWindow*>(QStringLiteral("convergenceWindow"));
    ASSERT_NE(convergence, nullptr);
    ExpectAtTheLeastSizes(*convergence);
}

TEST_P(ThrowsRanges, ThePowerCurveLabelsItsDecadesApartAtItsLeastSize) {
    const PowerCurvePlan plan =
        *PlanPowerCurve(testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}), 100, kSeed);
    auto* curve = new ChartedPowerCurveWindow(*window_, plan, TwoThreads());
    curve->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return curve->finished(); }, kRunBoundMs));
    ExpectAtTheLeastSizes(*curve);
}

// The convergence window's axis runs from 1 to the throws so far, up to a billion; the power
// curve's from a power of ten to a power of ten, up to ten billion at a Stop After of a billion.
INSTANTIATE_TEST_SUITE_P(Ranges, ThrowsRanges,
                         ::testing::Values(ThrowsRangeCase{"ADecade", 1, 10},
                                           ThrowsRangeCase{"AThousand", 1, 1e3},
                                           ThrowsRangeCase{"PastAMillion", 1, 3'456'789},
                                           ThrowsRangeCase{"TenMillion", 1, 1e7},
                                           ThrowsRangeCase{"ABillion", 1, 1e9},
                                           ThrowsRangeCase{"AThousandToTenMillion", 1e3, 1e7},
                                           ThrowsRangeCase{"AHundredThousandToABillion", 1e5, 1e9},
                                           ThrowsRangeCase{"AMillionToTenBillion", 1e6, 1e10}),
                         CaseName());

}  // namespace
}  // namespace rollwick
