// SPDX-License-Identifier: MIT
#include "ui/charts/charted_convergence_window.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "readouts/axis_ranges.h"
#include "readouts/convergence_readouts.h"
#include "readouts/record_table.h"
#include "readouts/redraw_pace.h"
#include "readouts/words.h"
#include "stats/evidence.h"
#include "stats/significance.h"
#include "ui/charts/chart_theme.h"
#include "ui/charts/chart_zoom.h"
#include "ui/charts/value_axis.h"
#include "ui/colours.h"
#include "ui/zoomed_layout.h"

namespace rollwick {
namespace {

/// The band in the exact distribution's colour, faint enough that the mean shows through it.
QColor BandColour(const Colours& colours) {
    QColor band = colours.expected;
    band.setAlpha(colours.bandOpacity);
    return band;
}

/// How wide the window's lines are drawn in today's colours, in pixels.
constexpr double kLinePixels = 1.0;

/// Draws the axis's line, ticks and grid with cosmetic pens, one pixel wide. A scene
/// item finds its bounds under a pen of some width by stroking its outline, which costs more
/// than drawing it and is done several times for each paint; under a cosmetic pen it takes its
/// line's own bounds. A throws axis over many decades holds over a hundred such lines.
void DrawWithCosmeticPens(QAbstractAxis& axis) {
    const auto cosmetic = [](QPen pen) {
        pen.setWidth(0);
        return pen;
    };
    axis.setLinePen(cosmetic(axis.linePen()));
    axis.setGridLinePen(cosmetic(axis.gridLinePen()));
    axis.setMinorGridLinePen(cosmetic(axis.minorGridLinePen()));
}

QLogValueAxis* ThrowsAxis(QChart& chart) {
    QLogValueAxis* axis = AddThrowsAxis(chart, QStringLiteral("Throws"));
    DrawWithCosmeticPens(*axis);
    return axis;
}

QValueAxis* ValueAxis(QChart& chart, const QString& title) {
    QValueAxis* axis = AddValueAxis(chart, title, Qt::AlignLeft);
    DrawWithCosmeticPens(*axis);
    return axis;
}

/// Adds `series` to `chart` against its axis of throws and its axis of values: the first axis
/// along each, not the one below the throws that labels them (AddThrowsAxis).
template <typename Series>
Series* Add(QChart& chart, Series* series, const char* name, const QString& title) {
    series->setObjectName(QLatin1String(name));
    series->setName(title);
    chart.addSeries(series);
    series->attachAxis(chart.axes(Qt::Horizontal).constFirst());
    series->attachAxis(chart.axes(Qt::Vertical).constFirst());
    return series;
}

/// A line drawn in `style`, in the colour and width that colourContents() gives it.
QLineSeries* Line(QChart& chart, const char* name, const QString& title,
                  Qt::PenStyle style = Qt::SolidLine) {
    auto* line = Add(chart, new QLineSeries, name, title);
    line->setPen(QPen(style));
    return line;
}

QList<QPointF> PointsOf(const std::vector<LinePoint>& line) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const LinePoint& point : line) points.append({point.throws, point.value});
    return points;
}

/// Empties every line of `chart`, the edges of its areas among them. A change of an axis's range
/// lays out every line of its chart again, as replacing a line's points does; emptied first,
/// each line is laid out once for each redraw, with its new points, rather than once more for
/// each axis whose range changed.
void EmptyLines(QChart& chart) {
    for (QAbstractSeries* series : chart.series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            area->upperSeries()->clear();
            area->lowerSeries()->clear();
        } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
            line->clear();
        }
    }
}

/// The range of the throws axis: from 1 to the top for the last count (ThrowsAxisTop); with a
/// minor grid line at each whole multiple within a decade while the axis spans no more decades
/// than a run to 2^31 throws. Past that the minor lines stand a few pixels apart, a grey wash
/// that costs most of a redraw, and only the decades are drawn.
void SetThrowsRange(QLogValueAxis& axis, const std::vector<RecordRow>& rows, bool throwsOnAndOn) {
    constexpr double kMinorGridDecades = 10.0;
    const double last = rows.empty() ? 1.0 : static_cast<double>(rows.back().throws);
    const double top = ThrowsAxisTop(last, throwsOnAndOn);
    axis.setMinorTickCount(std::log10(top) <= kMinorGridDecades ? 8 : 0);
    axis.setRange(1.0, top);
}

/// Sets `axis` to the range the points need, from `low` to `high`, held as HeldAxisRange holds
/// it, on clean ticks within `limit` where one is given (ShowRange); returns the range set.
AxisRange SetValueRange(QValueAxis& axis, double low, double high, bool throwsOnAndOn,
                        const std::optional<AxisRange>& limit = {}) {
    const AxisRange range =
        HeldAxisRange(AxisRange{axis.min(), axis.max()}, {low, high}, throwsOnAndOn);
    return ShowRange(axis, range, AxisValues::Measures, kMostTicks, limit);
}

/// The points of `line`, those standing at `top` raised to `held`: an infinite evidence stands
/// at the top the points need (ConvergenceLines), and is drawn at the top of the axis held.
QList<QPointF> PointsRaised(const std::vector<LinePoint>& line, double top, double held) {
    QList<QPointF> points = PointsOf(line);
    for (QPointF& point : points) {
        if (point.y() == top) point.setY(held);
    }
    return points;
}

}  // namespace

ChartedConvergenceWindow::ChartedConvergenceWindow(QWidget& beside)
    : FollowingWindow(beside, kConvergenceWindowFrame) {
    meanPlot_ =
        plotOf(QStringLiteral("Running mean of the sums"), "meanChart", QStringLiteral("Mean"));
    QChart& meanChart = *meanPlot_.chart;
    bandLow_ = new QLineSeries(this);
    bandLow_->setObjectName(QStringLiteral("bandLow"));
    bandHigh_ = new QLineSeries(this);
    bandHigh_->setObjectName(QStringLiteral("bandHigh"));
    band_ = Add(meanChart, new QAreaSeries(bandHigh_, bandLow_), "band",
                QString::fromStdString(BandTitle()));
    band_->setPen(Qt::NoPen);
    exactMean_ = Line(meanChart, "exactMean", QStringLiteral("Exact mean"));
    mean_ = Line(meanChart, "mean", QStringLiteral("Mean of the throws"));

    fitPlot_ = plotOf(QStringLiteral("Fit to the exact distribution"), "fitChart",
                      QStringLiteral("p-value"));
    QChart& fitChart = *fitPlot_.chart;
    ShowRange(*fitPlot_.values, {0.0, 1.0}, AxisValues::Measures);
    fivePercent_ = Line(fitChart, "fivePercent", QString::fromStdString(LevelText()), Qt::DashLine);
    pValue_ = Line(fitChart, "pValue", QStringLiteral("p-value of the fit"));

    evidencePlot_ = plotOf(QStringLiteral("Evidence against the dice tested against"),
                           "evidenceChart", QStringLiteral("log10 odds"));
    QChart& evidenceChart = *evidencePlot_.chart;
    twentyToOne_ = Line(evidenceChart, "twentyToOne", QString::fromStdString(EvidenceLevelTitle()),
                        Qt::DashLine);
    evidence_ = Line(evidenceChart, "evidence", QStringLiteral("Evidence"));
    crossings_ =
        Add(evidenceChart, new QScatterSeries, "evidenceCrossing",
            QStringLiteral("First reached ") + QString::fromStdString(EvidenceLevelTitle()));
    crossings_->setMarkerSize(8.0);

    layOut();
    colourContents(viewing());

    const ConvergenceLines empty = ConvergenceLinesOf(rows_, changes_);
    drawMeans(empty);
    drawFit(empty);
    drawEvidence(empty);
    setAccessibleDescription(QString::fromStdString(ConvergenceDescription(rows_)));
    sinceDrawn_.start();
}

void ChartedConvergenceWindow::layOut() {
    auto* layout = new QVBoxLayout;
    new ZoomedLayout(*this, layout);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(meanPlot_.view, 1);
    layout->addWidget(fitPlot_.view, 1);
    layout->addWidget(evidencePlot_.view, 1);
}

ChartedConvergenceWindow::Plot ChartedConvergenceWindow::plotOf(const QString& title,
                                                                const char* name,
                                                                const QString& valueTitle) {
    Plot plot;
    plot.chart = new QChart;
    plot.chart->setObjectName(QLatin1String(name));
    plot.chart->setTitle(title);
    plot.chart->legend()->setAlignment(Qt::AlignBottom);
    plot.chart->setMargins(QMargins(6, 2, 6, 2));
    plot.view = new QChartView(plot.chart, this);
    plot.view->setAccessibleName(title);
    plot.throws = ThrowsAxis(*plot.chart);
    plot.values = ValueAxis(*plot.chart, valueTitle);
    return plot;
}

void ChartedConvergenceWindow::beginDrawing(Plot& plot) const {
    EmptyLines(*plot.chart);
    SetThrowsRange(*plot.throws, rows_, drawnOnAndOn_);
}

void ChartedConvergenceWindow::follow(const DiceState& state) {
    // The record's segments change only with the dice tested against (DiceChanged()); the rows
    // end with one at the present count between checkpoints, so a reset is told by the record's
    // own points falling short of those drawn.
    // Hidden weights withhold the rows tested against other dice than fair ones at once.
    const bool setUp = state.diceChanges.testedAgainst != diceChangesDrawn_ ||
                       state.weightsHidden != weightsHiddenDrawn_ ||
                       state.record.points.size() < pointsDrawn_;
    const std::chrono::milliseconds sinceDrawn{sinceDrawn_.elapsed()};
    const bool recordedSince = state.record.points.size() != pointsDrawn_;
    const bool onAndOn = ThrowsOnAndOn(state);
    if (!RedrawsNow(!isVisible(), setUp, onAndOn, recordedSince, sinceDrawn)) return;
    diceChangesDrawn_ = state.diceChanges.testedAgainst;
    weightsHiddenDrawn_ = state.weightsHidden;
    std::vector<std::int64_t> changes = DiceChangesOf(state.record);
    std::vector<RecordRow> rows = RecordRowsOf(state);
    const AxisRange sums = SumsThrown(state.faceLabels, state.diceCount);
    if (rows == rows_ && changes == changes_ && onAndOn == drawnOnAndOn_ && sums == sums_) return;
    drawnOnAndOn_ = onAndOn;
    sums_ = sums;
    pointsDrawn_ = state.record.points.size();
    rows_ = std::move(rows);
    changes_ = std::move(changes);
    const ConvergenceLines lines =
        ConvergenceLinesOf(rows_, changes_, onAndOn ? kLinePointsOnAndOn : kLinePoints);
    drawMeans(lines);
    drawFit(lines);
    drawEvidence(lines);
    setAccessibleDescription(QString::fromStdString(ConvergenceDescription(rows_)));
    sinceDrawn_.start();
}

void ChartedConvergenceWindow::drawMeans(ConvergenceLines lines) {
    beginDrawing(meanPlot_);
    const AxisRange within = CutBandToSums(lines, sums_);
    SetValueRange(*meanPlot_.values, lines.meanAxisLow, lines.meanAxisHigh, drawnOnAndOn_, within);
    mean_->replace(PointsOf(lines.mean));
    exactMean_->replace(PointsOf(lines.exactMean));
    bandLow_->replace(PointsOf(lines.bandLow));
    bandHigh_->replace(PointsOf(lines.bandHigh));
    drawChanges(meanPlot_);
}

void ChartedConvergenceWindow::drawFit(const ConvergenceLines& lines) {
    beginDrawing(fitPlot_);
    pValue_->replace(PointsOf(lines.pValue));
    fivePercent_->replace(
        {{fitPlot_.throws->min(), kTestLevel}, {fitPlot_.throws->max(), kTestLevel}});
    drawChanges(fitPlot_);
}

void ChartedConvergenceWindow::drawEvidence(const ConvergenceLines& lines) {
    beginDrawing(evidencePlot_);
    const double top = lines.evidenceAxisHigh;
    const AxisRange held =
        SetValueRange(*evidencePlot_.values, lines.evidenceAxisLow, top, drawnOnAndOn_);
    evidence_->replace(PointsRaised(lines.evidence, top, held.high));
    crossings_->replace(PointsRaised(lines.evidenceCrossings, top, held.high));
    const double level = std::log10(kEvidenceToReject);
    twentyToOne_->replace(
        {{evidencePlot_.throws->min(), level}, {evidencePlot_.throws->max(), level}});
    drawChanges(evidencePlot_);
}

void ChartedConvergenceWindow::drawChanges(Plot& plot) {
    std::vector<QLineSeries*>& lines = plot.changes;
    const bool adding = lines.size() < changes_.size();
    while (lines.size() > changes_.size()) {
        plot.chart->removeSeries(lines.back());
        delete lines.back();
        lines.pop_back();
    }
    while (lines.size() < changes_.size()) {
        QLineSeries* line =
            Line(*plot.chart, "diceChange", QStringLiteral("Change of the dice"), Qt::DotLine);
        // One entry in the legend says what all of them are.
        if (!lines.empty()) plot.chart->legend()->markers(line).constFirst()->setVisible(false);
        lines.push_back(line);
    }
    // Lines added are drawn at the zoom and in the colours, as those before them: coloured after
    // the zoom has taken their actual width, since their colour sets the width at the zoom.
    if (adding) {
        ZoomCharts(*this, viewing().zoom());
        for (QLineSeries* line : lines) colourChange(*line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = static_cast<double>(changes_[i]);
        lines[i]->replace({{at, plot.values->min()}, {at, plot.values->max()}});
    }
}

void ChartedConvergenceWindow::zoomContents(const Viewing& viewing) {
    ZoomCharts(*this, viewing.zoom());
}

void ChartedConvergenceWindow::colourContents(const Viewing& viewing) {
    const Colours& colours = ColoursOf(viewing);
    const double pixels = LinePixels(kLinePixels, viewing);
    for (Plot* plot : {&meanPlot_, &fitPlot_, &evidencePlot_}) {
        ColourChart(*plot->chart, colours);
        for (QLineSeries* line : plot->changes) colourChange(*line);
    }
    band_->setBrush(BandColour(colours));
    Stroke(*exactMean_, colours.expected, pixels);
    Stroke(*mean_, colours.bar, pixels);
    Stroke(*fivePercent_, colours.level, pixels);
    Stroke(*pValue_, colours.fit, pixels);
    Stroke(*twentyToOne_, colours.level, pixels);
    Stroke(*evidence_, colours.fit, pixels);
    crossings_->setColor(colours.expected);
    crossings_->setBorderColor(colours.expected);
}

void ChartedConvergenceWindow::colourChange(QLineSeries& line) const {
    const Colours& colours = ColoursOf(viewing());
    Stroke(line, colours.change, LinePixels(kLinePixels, viewing()));
    for (QLegendMarker* marker : line.chart()->legend()->markers(&line)) {
        marker->setLabelBrush(colours.chartText);
    }
}

std::optional<Table> ChartedConvergenceWindow::table() const {
    return RecordTableOf(rows_);
}

}  // namespace rollwick
