// SPDX-License-Identifier: MIT
#include "ui/convergence/charted_convergence_window.h"

#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMenu>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "readouts/convergence_readouts.h"
#include "sim/record_table.h"
#include "stats/test_level.h"
#include "ui/chart_colours.h"
#include "ui/save_file.h"

namespace rollwick {
namespace {

/// The band in the exact distribution's colour, faint enough that the mean shows through it.
QColor BandColour() {
    QColor band = kExpectedMarkColour;
    band.setAlpha(48);
    return band;
}
const QColor kLevelColour{96, 96, 96};
const QColor kChangeColour{0, 0, 0};
/// About as many points as the band is drawn through, whatever the record holds.
constexpr std::size_t kBandPoints = 256;
/// At most about one point to each pixel's column of the throws axis for the mean and the
/// p-value: a record of more (over 2^31 throws) is drawn through every few of its points, and
/// one of fewer through all of them.
constexpr std::size_t kLinePoints = 512;

/// Draws the axis's line, ticks and grid with cosmetic pens, one pixel wide as before. A scene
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
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setTitleText(QStringLiteral("Throws"));
    chart.addAxis(axis, Qt::AlignBottom);
    DrawWithCosmeticPens(*axis);
    return axis;
}

QValueAxis* ValueAxis(QChart& chart, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    chart.addAxis(axis, Qt::AlignLeft);
    DrawWithCosmeticPens(*axis);
    return axis;
}

/// Adds `series` to `chart` against both its axes.
template <typename Series>
Series* Add(QChart& chart, Series* series, const char* name, const QString& title) {
    series->setObjectName(QLatin1String(name));
    series->setName(title);
    chart.addSeries(series);
    for (QAbstractAxis* axis : chart.axes()) series->attachAxis(axis);
    return series;
}

QLineSeries* Line(QChart& chart, const char* name, const QString& title, const QColor& colour,
                  Qt::PenStyle style = Qt::SolidLine) {
    auto* line = Add(chart, new QLineSeries, name, title);
    line->setPen(QPen(colour, 1.0, style));
    return line;
}

QChart* Chart(const QString& title, QChartView*& view, QWidget& window, const char* name) {
    auto* chart = new QChart;
    chart->setObjectName(QLatin1String(name));
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    view = new QChartView(chart, &window);
    view->setAccessibleName(title);
    return chart;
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

/// The range of the throws axis: from 1 to the last count, and at least one decade; with a
/// minor grid line at each whole multiple within a decade while the axis spans no more decades
/// than a run to 2^31 throws. Past that the minor lines stand a few pixels apart, a grey wash
/// that costs most of a redraw, and only the decades are drawn.
void SetThrowsRange(QLogValueAxis& axis, const std::vector<RecordRow>& rows) {
    constexpr double kMinorGridDecades = 10.0;
    const double last = rows.empty() ? 1.0 : static_cast<double>(rows.back().throws);
    const double top = std::max(last, 10.0);
    axis.setMinorTickCount(std::log10(top) <= kMinorGridDecades ? 8 : 0);
    axis.setRange(1.0, top);
}

}  // namespace

ChartedConvergenceWindow::ChartedConvergenceWindow(QWidget& beside)
    : ConvergenceWindow(beside),
      menu_(new QMenu(this)),
      lastFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    setObjectName(QStringLiteral("convergenceWindow"));
    setWindowTitle(QStringLiteral("Rollwick: Convergence"));
    resize(720, 640);
    move(beside.frameGeometry().topRight() + QPoint(12, 0));

    QChartView* meanView = nullptr;
    meanChart_ = Chart(QStringLiteral("Running mean of the sums"), meanView, *this, "meanChart");
    meanThrows_ = ThrowsAxis(*meanChart_);
    meanAxis_ = ValueAxis(*meanChart_, QStringLiteral("Mean"));
    bandLow_ = new QLineSeries(this);
    bandLow_->setObjectName(QStringLiteral("bandLow"));
    bandHigh_ = new QLineSeries(this);
    bandHigh_->setObjectName(QStringLiteral("bandHigh"));
    auto* band = Add(*meanChart_, new QAreaSeries(bandHigh_, bandLow_), "band",
                     QString::fromStdString(BandTitle()));
    band->setBrush(BandColour());
    band->setPen(Qt::NoPen);
    exactMean_ = Line(*meanChart_, "exactMean", QStringLiteral("Exact mean"), kExpectedMarkColour);
    mean_ = Line(*meanChart_, "mean", QStringLiteral("Mean of the throws"), kBarColour);

    QChartView* fitView = nullptr;
    fitChart_ = Chart(QStringLiteral("Fit to the exact distribution"), fitView, *this, "fitChart");
    fitThrows_ = ThrowsAxis(*fitChart_);
    fitAxis_ = ValueAxis(*fitChart_, QStringLiteral("p-value"));
    fitAxis_->setRange(0.0, 1.0);
    fivePercent_ = Line(*fitChart_, "fivePercent", QString::fromStdString(TestLevelTitle()),
                        kLevelColour, Qt::DashLine);
    pValue_ = Line(*fitChart_, "pValue", QStringLiteral("p-value of the fit"), kNormalCurveColour);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meanView, 3);
    layout->addWidget(fitView, 2);

    const auto addMenuAction = [this](const char* name, const QString& text, auto slot) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        QWidget::addAction(action);
        menu_->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addMenuAction("copyPoints", QStringLiteral("Copy Points"), [this] { copyPoints(); });
    addMenuAction("savePointsAs", QStringLiteral("Save Points As\u2026"), [this] {
        const QString name =
            AskSaveFileName(*this, lastFolder_, QStringLiteral("Save Points As"),
                            QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"),
                            QStringLiteral("rollwick-points.csv"));
        if (!name.isEmpty()) savePoints(name);
    });
    addMenuAction("savePictureAs", QStringLiteral("Save Picture As\u2026"), [this] {
        const QString name =
            AskSaveFileName(*this, lastFolder_, QStringLiteral("Save Picture As"),
                            QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"),
                            QStringLiteral("rollwick-convergence.png"));
        if (!name.isEmpty()) savePicture(name);
    });
    drawMeans();
    drawFit();
    setAccessibleDescription(QString::fromStdString(ConvergenceDescription(rows_)));
}

void ChartedConvergenceWindow::follow(const DiceState& state) {
    std::vector<RecordRow> rows = RecordRowsOf(state);
    std::vector<std::int64_t> changes = DiceChangesOf(state.record);
    if (rows == rows_ && changes == changes_) return;
    rows_ = std::move(rows);
    changes_ = std::move(changes);
    drawMeans();
    drawFit();
    setAccessibleDescription(QString::fromStdString(ConvergenceDescription(rows_)));
}

void ChartedConvergenceWindow::drawMeans() {
    // The exact mean and its band change smoothly between the changes of the dice, so a few
    // hundred of the record's points draw them as well as all of them would, at a fraction of
    // the cost. Each segment keeps its ends.
    const std::size_t step = std::max<std::size_t>(1, rows_.size() / kBandPoints);
    const std::size_t lineStep = std::max<std::size_t>(1, rows_.size() / kLinePoints);
    QList<QPointF> means, exact, low, high;
    means.reserve(static_cast<qsizetype>(rows_.size()));
    double bottom = 0.0;
    double top = 0.0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RecordRow& row = rows_[i];
        const auto n = static_cast<double>(row.throws);
        const bool first = i == 0 || row.segment != rows_[i - 1].segment;
        const bool last = i + 1 == rows_.size() || row.segment != rows_[i + 1].segment;
        if (i > 0 && first) {
            // The exact mean steps where the dice changed.
            const auto at = static_cast<double>(changes_[row.segment - 1]);
            exact.append({at, rows_[i - 1].exactMean});
            exact.append({at, row.exactMean});
        }
        if (first || last || i % lineStep == 0) means.append({n, row.mean});
        if (first || last) exact.append({n, row.exactMean});
        if (first || last || i % step == 0) {
            low.append({n, row.bandLow});
            high.append({n, row.bandHigh});
        }
        bottom =
            i == 0 ? std::min(row.mean, row.bandLow) : std::min({bottom, row.mean, row.bandLow});
        top = i == 0 ? std::max(row.mean, row.bandHigh) : std::max({top, row.mean, row.bandHigh});
    }
    EmptyLines(*meanChart_);
    SetThrowsRange(*meanThrows_, rows_);
    const double margin = top > bottom ? (top - bottom) / 20 : 1.0;
    meanAxis_->setRange(bottom - margin, top + margin);
    mean_->replace(means);
    exactMean_->replace(exact);
    bandLow_->replace(low);
    bandHigh_->replace(high);
    drawChanges(*meanChart_, meanChanges_, *meanAxis_);
}

void ChartedConvergenceWindow::drawFit() {
    const std::size_t lineStep = std::max<std::size_t>(1, rows_.size() / kLinePoints);
    QList<QPointF> p;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RecordRow& row = rows_[i];
        const bool kept = i % lineStep == 0 || i + 1 == rows_.size();
        if (row.pValue && kept) p.append({static_cast<double>(row.throws), *row.pValue});
    }
    EmptyLines(*fitChart_);
    SetThrowsRange(*fitThrows_, rows_);
    pValue_->replace(p);
    fivePercent_->replace({{fitThrows_->min(), kTestLevel}, {fitThrows_->max(), kTestLevel}});
    drawChanges(*fitChart_, fitChanges_, *fitAxis_);
}

void ChartedConvergenceWindow::drawChanges(QChart& chart, std::vector<QLineSeries*>& lines,
                                           const QValueAxis& axis) {
    while (lines.size() > changes_.size()) {
        chart.removeSeries(lines.back());
        delete lines.back();
        lines.pop_back();
    }
    while (lines.size() < changes_.size()) {
        QLineSeries* line = Line(chart, "diceChange", QStringLiteral("Change of the dice"),
                                 kChangeColour, Qt::DotLine);
        // One entry in the legend says what all of them are.
        if (!lines.empty()) chart.legend()->markers(line).constFirst()->setVisible(false);
        lines.push_back(line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = static_cast<double>(changes_[i]);
        lines[i]->replace({{at, axis.min()}, {at, axis.max()}});
    }
}

void ChartedConvergenceWindow::copyPoints() const {
    const std::string text = TabSeparatedText(rows_, QLocale().decimalPoint().toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool ChartedConvergenceWindow::savePoints(const QString& fileName) {
    return SaveWholeFile(*this, lastFolder_, fileName, QByteArray::fromStdString(CsvText(rows_)));
}

bool ChartedConvergenceWindow::savePicture(const QString& fileName) {
    return SavePicture(*this, lastFolder_, fileName, *this);
}

void ChartedConvergenceWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

}  // namespace rollwick
