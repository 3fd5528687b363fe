// SPDX-License-Identifier: MIT
#include "ui/charts/charted_power_curve_window.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "readouts/experiment_window_texts.h"
#include "readouts/numbers.h"
#include "readouts/words.h"
#include "ui/charts/chart_theme.h"
#include "ui/charts/chart_zoom.h"
#include "ui/charts/run_progress.h"
#include "ui/charts/value_axis.h"
#include "ui/colours.h"
#include "ui/zoomed_layout.h"

namespace rollwick {
namespace {

QString FromText(const std::string& text) {
    return QString::fromStdString(text);
}

/// The shares are drawn in percent.
constexpr double kPercent = 100.0;
/// The evidence's points stand this factor of the throws to the right of the shares at the end,
/// so that the two never hide each other where they are close.
constexpr double kEvidenceFactor = 1.04;
/// The room left and right of the outer points, as a factor of the throws: the axis reaches the
/// powers of ten around that.
constexpr double kThrowsMargin = 1.25;

/// How wide the power's line, the mark of the throws needed and the intervals are drawn in
/// today's colours, in pixels.
constexpr double kPowerPixels = 2.0;
constexpr double kNeededPixels = 1.5;
constexpr double kIntervalPixels = 1.5;

/// Adds `series` to `chart` against `x` and `y`, named `name` and titled `title` in the legend;
/// untitled, it is left out of the legend.
template <typename Series>
Series* Attach(QChart& chart, Series* series, const char* name, const QString& title,
               QAbstractAxis& x, QAbstractAxis& y) {
    series->setObjectName(QLatin1String(name));
    series->setName(title);
    chart.addSeries(series);
    series->attachAxis(&x);
    series->attachAxis(&y);
    if (title.isEmpty()) chart.legend()->markers(series).constFirst()->setVisible(false);
    return series;
}

void ColourPoints(QScatterSeries& points, const QColor& colour) {
    points.setColor(colour);
    points.setBorderColor(colour);
}

/// Points in `colour`, given before they are added to a chart: so coloured, they keep the plain
/// border they have always had rather than the one the chart's theme would give them.
QScatterSeries* Points(const QColor& colour) {
    auto* points = new QScatterSeries;
    ColourPoints(*points, colour);
    points->setMarkerSize(8.0);
    return points;
}

/// A line drawn in `style`, in the colour and width that colourContents() gives it.
QLineSeries* Line(Qt::PenStyle style) {
    auto* line = new QLineSeries;
    line->setPen(QPen(style));
    return line;
}
}  // namespace

ChartedPowerCurveWindow::ChartedPowerCurveWindow(QWidget& beside, const PowerCurvePlan& plan,
                                                 ExperimentPool& pool)
    : RunningResultsWindow(beside, kPowerCurveWindowFrame,
                           plan.each.experiments * static_cast<std::int64_t>(plan.throws.size())),
      plan_(plan),
      weightsHidden_(plan.each.weightsHidden),
      heading_(new QLabel(this)) {
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setWordWrap(true);
    QChartView* view = chartView();
    layOut(*view);
    enableTableEntries(false);
    colourContents(viewing());
    showWhatTellsTheWeights();

    start(std::make_unique<PowerCurveRunner>(plan_, pool));
}

QChartView* ChartedPowerCurveWindow::chartView() {
    chart_ = new QChart;
    chart_->setObjectName(QStringLiteral("powerCurveChart"));
    chart_->setTitle(QStringLiteral("Experiments rejected, each share with its 95% interval"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    throwsAxis_ = AddThrowsAxis(*chart_, QStringLiteral("Throws (log scale)"));
    const AxisRange decades = DecadesOver(static_cast<double>(plan_.throws.front()) / kThrowsMargin,
                                          static_cast<double>(plan_.throws.back()) * kThrowsMargin);
    throwsAxis_->setRange(decades.low, decades.high);
    sharesAxis_ = AddValueAxis(*chart_, QStringLiteral("Rejected (%)"), Qt::AlignLeft);
    ShowRange(*sharesAxis_, {0.0, kPercent}, AxisValues::Measures);
    addSeries(*chart_);
    auto* view = new QChartView(chart_, this);
    view->setAccessibleName(chart_->title());
    return view;
}

void ChartedPowerCurveWindow::addSeries(QChart& chart) {
    const Colours& colours = ColoursOf(viewing());
    power_ = Attach(chart, Line(Qt::SolidLine), "powerLine", QStringLiteral("The test's power"),
                    *throwsAxis_, *sharesAxis_);
    needed_ = Attach(chart, Line(Qt::DashLine), "neededMark",
                     FromText("Throws needed: " + GroupedCount(plan_.throwsNeeded)), *throwsAxis_,
                     *sharesAxis_);
    const double needed = static_cast<double>(plan_.throwsNeeded);
    needed_->replace({{needed, 0.0}, {needed, kPercent}});
    atEnd_ = Attach(chart, Points(colours.bar), "atEndPoints", QStringLiteral("At the end"),
                    *throwsAxis_, *sharesAxis_);
    byEvidence_ = Attach(chart, Points(colours.fit), "evidencePoints",
                         QStringLiteral("By the evidence"), *throwsAxis_, *sharesAxis_);
}

void ChartedPowerCurveWindow::layOut(QChartView& view) {
    auto* layout = new QVBoxLayout;
    new ZoomedLayout(*this, layout);
    progress().addTo(*layout);
    layout->addWidget(&view, 1);
    layout->addWidget(heading_);
    auto* seed = new QLabel(FromText(ExperimentsSeedText(plan_.each.seed)), this);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(seed);
}

void ChartedPowerCurveWindow::showOutcome() {
    points_ = PowerCurvePointsOf(plan_, runner().shares());
    for (const PowerCurvePoint& p : points_) {
        const double throws = static_cast<double>(p.throws);
        const double evidenceAt = throws * kEvidenceFactor;
        atEnd_->append(throws, kPercent * ShareOf(p.atEnd, p.experiments));
        byEvidence_->append(evidenceAt, kPercent * ShareOf(p.byEvidence, p.experiments));
        QLineSeries* end = Attach(*chart_, Line(Qt::SolidLine), "atEndInterval", QString(),
                                  *throwsAxis_, *sharesAxis_);
        end->replace(
            {{throws, kPercent * p.atEndInterval.low}, {throws, kPercent * p.atEndInterval.high}});
        QLineSeries* evidence = Attach(*chart_, Line(Qt::SolidLine), "evidenceInterval", QString(),
                                       *throwsAxis_, *sharesAxis_);
        evidence->replace({{evidenceAt, kPercent * p.byEvidenceInterval.low},
                           {evidenceAt, kPercent * p.byEvidenceInterval.high}});
    }
    QList<QPointF> line;
    for (const auto& [throws, power] : PowerLineOf(plan_)) {
        line.append({static_cast<double>(throws), kPercent * power});
    }
    power_->replace(line);
    // The intervals, added now, are drawn at the zoom, as the rest of the chart.
    ZoomCharts(*this, viewing().zoom());
    colourContents(viewing());
    enableTableEntries(true);
    showWhatTellsTheWeights();
}

void ChartedPowerCurveWindow::showWhatTellsTheWeights() {
    power_->setVisible(!weightsHidden_);
    needed_->setVisible(!weightsHidden_);
    heading_->setText(FromText(PowerCurveHeading(plan_, weightsHidden_)));
    if (!points_.empty()) {
        setAccessibleDescription(FromText(PowerCurveDescription(plan_, points_, weightsHidden_)));
    }
}

void ChartedPowerCurveWindow::showWeightsHidden(bool hidden) {
    if (hidden == weightsHidden_) return;
    weightsHidden_ = hidden;
    showWhatTellsTheWeights();
}

void ChartedPowerCurveWindow::zoomContents(const Viewing& viewing) {
    ZoomCharts(*this, viewing.zoom());
}

std::optional<Table> ChartedPowerCurveWindow::table() const {
    if (points_.empty()) return std::nullopt;
    return PowerCurveTableOf(points_, weightsHidden_);
}

void ChartedPowerCurveWindow::colourContents(const Viewing& viewing) {
    const Colours& colours = ColoursOf(viewing);
    ColourChart(*chart_, colours);
    Stroke(*power_, colours.expected, LinePixels(kPowerPixels, viewing));
    Stroke(*needed_, colours.needed, LinePixels(kNeededPixels, viewing));
    // The shares at the end in the bars' green, those by the evidence in the fit's blue, each
    // with its intervals.
    ColourPoints(*atEnd_, colours.bar);
    ColourPoints(*byEvidence_, colours.fit);
    const double intervals = LinePixels(kIntervalPixels, viewing);
    for (QAbstractSeries* series : chart_->series()) {
        auto* interval = qobject_cast<QLineSeries*>(series);
        if (!interval) continue;
        if (interval->objectName() == QLatin1String("atEndInterval")) {
            Stroke(*interval, colours.bar, intervals);
        } else if (interval->objectName() == QLatin1String("evidenceInterval")) {
            Stroke(*interval, colours.fit, intervals);
        }
    }
}

}  // namespace rollwick
