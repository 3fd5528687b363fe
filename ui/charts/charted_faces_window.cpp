// SPDX-License-Identifier: MIT
#include "ui/charts/charted_faces_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <chrono>
#include <numeric>

#include "readouts/axis_ranges.h"
#include "readouts/face_table.h"
#include "readouts/numbers.h"
#include "readouts/redraw_pace.h"
#include "ui/charts/chart_theme.h"
#include "ui/charts/chart_zoom.h"
#include "ui/charts/value_axis.h"
#include "ui/colours.h"
#include "ui/zoomed_layout.h"

namespace rollwick {
namespace {

/// The table's columns after the face: its count, expected count and contribution.
constexpr int kTableColumns = 3;

/// How far right of its bar's middle, in faces, each face's interval stands: just past the bar's
/// edge, which lies a quarter of a face from the middle at the bars' default width of half a
/// face.
constexpr qreal kIntervalOffset = 0.36;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Number(double value, int decimals) {
    return Text(Rounded(value, decimals));
}

/// Gives `item` the text `text`, unless it has it already: a table's column that fits its
/// contents is measured again at every new text.
void ShowText(QTableWidgetItem& item, const QString& text) {
    if (item.text() != text) item.setText(text);
}

/// How wide each face's interval is drawn in today's colours, in pixels.
constexpr double kIntervalPixels = 2.0;

/// A new series of marks of `shape` and `size`, named `name` in the legend and `objectName`
/// among the chart's series, added to `chart`, which owns it.
QScatterSeries* AddMarks(QChart& chart, const QString& objectName, const QString& name,
                         QScatterSeries::MarkerShape shape, qreal size) {
    auto* marks = new QScatterSeries;
    marks->setObjectName(objectName);
    marks->setName(name);
    marks->setMarkerShape(shape);
    marks->setMarkerSize(size);
    chart.addSeries(marks);
    return marks;
}

}  // namespace

ChartedFacesWindow::ChartedFacesWindow(QWidget& beside)
    : FollowingWindow(beside, kFacesWindowFrame) {
    QChartView* view = chartView();
    table_ = newTable();
    test_ = new QLabel(this);
    test_->setObjectName(QStringLiteral("faceTest"));
    test_->setWordWrap(true);
    needed_ = new QLabel(this);
    needed_->setObjectName(QStringLiteral("faceThrowsNeeded"));
    needed_->setWordWrap(true);
    needed_->hide();
    truth_ = new QLabel(this);
    truth_->setObjectName(QStringLiteral("faceTruth"));
    truth_->setWordWrap(true);
    truth_->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(table_);
    side->addWidget(test_);
    side->addWidget(needed_);
    side->addWidget(truth_);
    side->addStretch();
    auto* layout = new QHBoxLayout;
    new ZoomedLayout(*this, layout);
    layout->addWidget(view, 1);
    layout->addLayout(side);
    colourContents(viewing());
    sinceDrawn_.start();
}

QChartView* ChartedFacesWindow::chartView() {
    chart_ = new QChart;
    chart_->setObjectName(QStringLiteral("facesChart"));
    chart_->setTitle(QStringLiteral("How often each face came up"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    auto* bars = new QBarSeries;
    counts_ = new QBarSet(QStringLiteral("Count"));
    counts_->setObjectName(QStringLiteral("counts"));
    counts_->append(QList<qreal>(kFaceCount, 0.0));
    bars->append(counts_);
    chart_->addSeries(bars);
    expected_ = AddMarks(*chart_, QStringLiteral("expected"), QStringLiteral("Expected count"),
                         QScatterSeries::MarkerShapeRectangle, 10.0);
    addEstimates();
    faces_ = new QBarCategoryAxis;
    faces_->setTitleText(QStringLiteral("Face (label)"));
    chart_->addAxis(faces_, Qt::AlignBottom);
    values_ = AddValueAxis(*chart_, QStringLiteral("Count"), Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(faces_);
        series->attachAxis(values_);
    }
    auto* view = new QChartView(chart_, this);
    view->setAccessibleName(chart_->title());
    return view;
}

void ChartedFacesWindow::addEstimates() {
    for (int k = 0; k < kFaceCount; ++k) {
        auto* interval = new QLineSeries;
        interval->setObjectName(QStringLiteral("interval%1").arg(k + 1));
        interval->setName(QStringLiteral("95% interval"));
        chart_->addSeries(interval);
        intervals_[k] = interval;
    }
    trueChances_ = AddMarks(*chart_, QStringLiteral("truth"), QStringLiteral("True chance"),
                            QScatterSeries::MarkerShapeCircle, 8.0);
    // One entry in the legend stands for the six intervals. The true chances have none: the
    // legend has no room for a fourth entry at the window's least width, and they show only
    // while the weights do, when the label "faceTruth" says what they are.
    for (std::size_t k = 1; k < intervals_.size(); ++k) {
        chart_->legend()->markers(intervals_[k]).value(0)->setVisible(false);
    }
    chart_->legend()->markers(trueChances_).value(0)->setVisible(false);
}

QTableWidget* ChartedFacesWindow::newTable() {
    auto* table = new QTableWidget(kFaceCount, kTableColumns, this);
    table->setObjectName(QStringLiteral("facesTable"));
    table->setAccessibleName(QStringLiteral("Counts of the faces"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Count"), QStringLiteral("Expected"), QStringLiteral("(O − E)²/E")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as its columns, however long the counts grow; the chart takes what is left.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    for (int row = 0; row < kFaceCount; ++row) {
        table->setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < kTableColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    return table;
}

void ChartedFacesWindow::follow(const DiceState& state) {
    // The view, and with it every estimate, is formed only when it is to be drawn: asked at
    // every draw of the main window, the tracker only says whether it is behind.
    if (!tracker_.behind(state)) return;
    const Drawn now{.tallied = std::accumulate(state.faceTallies.begin(), state.faceTallies.end(),
                                               std::int64_t{0}),
                    .testedAgainstChanges = state.diceChanges.testedAgainst,
                    .weightsHidden = state.weightsHidden};
    const bool setUp = now.tallied < drawn_.tallied ||
                       now.testedAgainstChanges != drawn_.testedAgainstChanges ||
                       now.weightsHidden != drawn_.weightsHidden;
    const std::chrono::milliseconds sinceDrawn{sinceDrawn_.elapsed()};
    if (!RedrawsNow(!isVisible(), setUp, ThrowsOnAndOn(state), true, sinceDrawn)) return;
    drawn_ = now;
    if (!tracker_.follow(state)) return;
    draw(ThrowsOnAndOn(state));
    sinceDrawn_.start();
}

void ChartedFacesWindow::draw(bool throwsOnAndOn) {
    const FaceView& view = tracker_.view();
    rowsDrawn_ = view.rows;
    QStringList names;
    for (int k = 0; k < kFaceCount; ++k) {
        const FaceRow& row = view.rows[k];
        names << Text(view.barNames[k]);
        ShowText(*table_->verticalHeaderItem(k), Text(view.names[k]));
        ShowText(*table_->item(k, 0), Text(GroupedCount(row.count)));
        ShowText(*table_->item(k, 1), Number(row.expectedCount, 2));
        ShowText(*table_->item(k, 2), row.contribution ? Number(*row.contribution, 2) : QString());
    }
    if (faces_->categories() != names) faces_->setCategories(names);
    drawBars(view, throwsOnAndOn);
    test_->setText(Text(view.testText));
    needed_->setText(Text(view.neededText));
    needed_->setVisible(!view.neededText.empty());
    truth_->setText(Text(view.truthText));
    truth_->setVisible(!view.truthText.empty());
    setAccessibleDescription(Text(view.description));
}

void ChartedFacesWindow::drawBars(const FaceView& view, bool throwsOnAndOn) {
    const double shown = std::accumulate(
        view.rows.begin(), view.rows.end(), 0.0,
        [](double sum, const FaceRow& row) { return sum + static_cast<double>(row.count); });
    const bool truthShows = view.rows[0].trueProbability.has_value();
    HeightsDrawn heights{};
    for (int k = 0; k < kFaceCount; ++k) {
        const FaceRow& row = view.rows[k];
        heights[kCounts * kFaceCount + k] = static_cast<double>(row.count);
        heights[kExpectedCounts * kFaceCount + k] = row.expectedCount;
        heights[kLows * kFaceCount + k] = row.estimate.simultaneous.low * shown;
        heights[kHighs * kFaceCount + k] = row.estimate.simultaneous.high * shown;
        heights[kTrueCounts * kFaceCount + k] = row.trueProbability.value_or(0.0) * shown;
    }
    // Hidden weights take the true chances from the chart at once, whatever the pace.
    if (!truthShows) trueChances_->clear();
    // The top reaches every height, the intervals' and while they show the true counts' too,
    // at a tick of whole counts; a new range lays the whole chart out again: thrown on and on,
    // the top moves only in steps, and the bars and marks of a window on the screen, whose plot
    // has its height, are drawn again only once one of them would move by a pixel.
    const double top = std::max(1.0, *std::max_element(heights.begin(), heights.end()));
    const AxisTicks ticks = TicksOver({0.0, throwsOnAndOn ? SteppedTop(top * 1.1) : top},
                                      kMostTicks, AxisValues::Counts);
    const bool sameRange = values_->min() == ticks.low && values_->max() == ticks.high;
    if (throwsOnAndOn && isVisible() && sameRange &&
        !MovesByAPixel(heightsDrawn_, heights, ticks.high, chart_->plotArea().height())) {
        return;
    }
    ShowTicks(*values_, ticks);
    QList<QPointF> marks;
    QList<QPointF> truth;
    for (int k = 0; k < kFaceCount; ++k) {
        const qreal beside = k + kIntervalOffset;
        counts_->replace(k, heights[kCounts * kFaceCount + k]);
        marks.append({static_cast<qreal>(k), heights[kExpectedCounts * kFaceCount + k]});
        intervals_[k]->replace({{beside, heights[kLows * kFaceCount + k]},
                                {beside, heights[kHighs * kFaceCount + k]}});
        truth.append({beside, heights[kTrueCounts * kFaceCount + k]});
    }
    expected_->replace(marks);
    if (truthShows) trueChances_->replace(truth);
    heightsDrawn_ = heights;
}

void ChartedFacesWindow::zoomContents(const Viewing& viewing) {
    ZoomCharts(*this, viewing.zoom());
}

void ChartedFacesWindow::colourContents(const Viewing& viewing) {
    const Colours& colours = ColoursOf(viewing);
    ColourChart(*chart_, colours);
    counts_->setColor(colours.bar);
    expected_->setColor(colours.expected);
    for (QLineSeries* interval : intervals_) {
        Stroke(*interval, colours.estimate, LinePixels(kIntervalPixels, viewing));
    }
    trueChances_->setColor(colours.trueChance);
}

std::optional<Table> ChartedFacesWindow::table() const {
    return FaceTableOf(rowsDrawn_);
}

}  // namespace rollwick
