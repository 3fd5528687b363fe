// SPDX-License-Identifier: MIT
#include "ui/charts/charted_experiment_results_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "readouts/experiment_readouts.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/words.h"
#include "ui/charts/chart_theme.h"
#include "ui/charts/chart_zoom.h"
#include "ui/charts/run_progress.h"
#include "ui/charts/value_axis.h"
#include "ui/colours.h"
#include "ui/zoomed_layout.h"

namespace rollwick {
namespace {

// Runs a plan of repeated experiments and shows how their final p-values are spread, as a
// histogram beside the level an even spread would give, with the shares in words below. The
// constructor builds the chart, labels and layout with empty bars, then starts the runner. Once
// the outcomes are in, showOutcome() fills the bars, fits the counts' axis and has showShares()
// write the texts. Until then resultsShown_ keeps both the table and the shares empty.
QString FromText(const std::string& text) {
    return QString::fromStdString(text);
}

/// A label for a line of the results, which a user may select to copy a share or the seed.
QLabel* ResultLabel(QWidget& window, const char* name) {
    auto* label = new QLabel(&window);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// How wide the line of the even spread is drawn in today's colours, in pixels.
constexpr double kUniformPixels = 2.0;
/// The p-values' axis has a tick at each tenth, one at each edge of every other bin.
constexpr int kPValueTicks = 11;

/// The count per bin of `experiments` whose p-values spread evenly over [0, 1].
double UniformCount(std::int64_t experiments) {
    // The cast comes before the division so that a fraction survives: over 20 bins, 50 experiments
    // would give 2.5 a bin, not 2.
    return static_cast<double>(experiments) / kPValueBins;
}

}  // namespace

ChartedExperimentResultsWindow::ChartedExperimentResultsWindow(QWidget& beside,
                                                               const ExperimentPlan& plan,
                                                               ExperimentPool& pool)
    : RunningResultsWindow(beside, kExperimentResultsWindowFrame, plan.experiments),
      plan_(plan),
      weightsHidden_(plan.weightsHidden) {
    QChartView* view = chartView();
    atEnd_ = ResultLabel(*this, "atEnd");
    power_ = ResultLabel(*this, "power");
    whenPeeking_ = ResultLabel(*this, "whenPeeking");
    byEvidence_ = ResultLabel(*this, "byEvidence");
    seed_ = ResultLabel(*this, "seed");
    // The seed comes from the plan, not from the outcomes, so its line is complete before any
    // experiment has run.
    seed_->setText(FromText(ExperimentsSeedText(plan_.seed)));
    layOut(*view);
    // table() has nothing to give until the outcomes are in; showOutcome() turns these entries on.
    enableTableEntries(false);
    // Needs the bars and the line that chartView() made. The base class's constructor could not
    // have reached this override.
    colourContents(viewing());

    // Started last, so that the chart and the labels showOutcome() writes to already exist.
    start(std::make_unique<ExperimentRunner>(plan_, pool));
}

QChartView* ChartedExperimentResultsWindow::chartView() {
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("pValueChart"));
    chart->setTitle(QStringLiteral("Final p-values of the experiments"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    counts_ = new QBarSet(QString::fromStdString(PValueBinsTitle()));
    counts_->setObjectName(QStringLiteral("pValueCounts"));
    // One zero per bin gives showOutcome() a value to replace at every index.
    for (int bin = 0; bin < kPValueBins; ++bin) counts_->append(0.0);
    auto* bars = new QBarSeries;
    // At the full width of a category, neighbouring bars touch, as a histogram's should.
    bars->setBarWidth(1.0);
    bars->append(counts_);
    chart->addSeries(bars);
    // The bars stand on a category axis of their bins, kept out of sight; the p-values' own
    // axis, over the same width, labels them.
    auto* bins = new QBarCategoryAxis;
    for (int bin = 0; bin < kPValueBins; ++bin) bins->append(QString::number(bin));
    chart->addAxis(bins, Qt::AlignBottom);
    bars->attachAxis(bins);
    bins->setVisible(false);
    QValueAxis* pValues = AddValueAxis(*chart, QStringLiteral("Final p-value"), Qt::AlignBottom);
    ShowRange(*pValues, {0.0, 1.0}, AxisValues::Measures, kPValueTicks);
    countsAxis_ = AddValueAxis(*chart, QStringLiteral("Experiments"), Qt::AlignLeft);
    bars->attachAxis(countsAxis_);
    uniform_ = new QLineSeries;
    uniform_->setObjectName(QStringLiteral("uniformLine"));
    uniform_->setName(QStringLiteral("Spread evenly, as the dice tested against would give"));
    chart->addSeries(uniform_);
    uniform_->setPen(QPen(Qt::DashLine));
    // A series can be attached only to axes of its own chart, so both were added first. On the
    // p-values' axis the line can run from edge to edge, which positions on the bins' axis would
    // not express.
    uniform_->attachAxis(pValues);
    uniform_->attachAxis(countsAxis_);
    const double uniform = UniformCount(plan_.experiments);
    uniform_->replace({{0.0, uniform}, {1.0, uniform}});
    // Until the results set a new range, the line stands at half the height: at 50 a bin, the axis
    // is asked to reach 100.
    ShowRange(*countsAxis_, {0.0, 2.0 * uniform}, AxisValues::Counts);
    auto* view = new QChartView(chart, this);
    view->setAccessibleName(chart->title());
    return view;
}

void ChartedExperimentResultsWindow::layOut(QChartView& view) {
    auto* layout = new QVBoxLayout;
    new ZoomedLayout(*this, layout);
    progress().addTo(*layout);
    layout->addWidget(&view, 1);
    auto* shares = new QGridLayout;
    shares->addWidget(atEnd_, 0, 0);
    shares->addWidget(power_, 0, 1);
    shares->addWidget(whenPeeking_, 1, 0);
    shares->addWidget(byEvidence_, 2, 0);
    shares->addWidget(seed_, 3, 0);
    // The left column gets three parts of the width to the power's two.
    shares->setColumnStretch(0, 3);
    shares->setColumnStretch(1, 2);
    layout->addLayout(shares);
}

void ChartedExperimentResultsWindow::showOutcome() {
    // Set before showShares(), which returns at once while this is false.
    resultsShown_ = true;
    const auto bins = PValueBinsOf(runner().outcomes());
    double most = 0.0;
    for (int bin = 0; bin < kPValueBins; ++bin) {
        const auto count = static_cast<double>(bins[static_cast<std::size_t>(bin)]);
        counts_->replace(bin, count);
        most = std::max(most, count);
    }
    // A tenth of headroom above the taller of the highest bar and the even level, so that both
    // stay in view: with 80 and 50, the range asked for ends at 88.
    ShowRange(*countsAxis_, {0.0, 1.1 * std::max(most, UniformCount(plan_.experiments))},
              AxisValues::Counts);
    enableTableEntries(true);
    showShares();
}

void ChartedExperimentResultsWindow::showShares() {
    // A change of the weights before the results are in is only remembered in weightsHidden_;
    // showOutcome() calls here again later.
    if (!resultsShown_) return;
    const ExperimentTexts texts = ExperimentTextsOf(
        plan_, SharesOf(runner().outcomes()), weightsHidden_, TestedDiceName(plan_.testedAgainst));
    atEnd_->setText(FromText(texts.atEnd));
    // Some texts carry no power; its label is then emptied as well as hidden, so no earlier
    // wording lingers in it.
    power_->setText(texts.power ? FromText(*texts.power) : QString());
    power_->setVisible(texts.power.has_value());
    whenPeeking_->setText(FromText(texts.whenPeeking));
    byEvidence_->setText(FromText(texts.byEvidence));
    setAccessibleDescription(FromText(ExperimentsDescription(texts, plan_.seed)));
}

void ChartedExperimentResultsWindow::showWeightsHidden(bool hidden) {
    if (hidden == weightsHidden_) return;
    // Stored first, because showShares() reads it to word the texts anew from the same outcomes.
    weightsHidden_ = hidden;
    showShares();
}

void ChartedExperimentResultsWindow::zoomContents(const Viewing& viewing) {
    ZoomCharts(*this, viewing.zoom());
}

std::optional<Table> ChartedExperimentResultsWindow::table() const {
    if (!resultsShown_) return std::nullopt;
    return ExperimentTableOf(runner().outcomes());
}

void ChartedExperimentResultsWindow::colourContents(const Viewing& viewing) {
    const Colours& colours = ColoursOf(viewing);
    // The line leads to the chart only because chartView() added it there; before that, chart()
    // would be null.
    ColourChart(*uniform_->chart(), colours);
    counts_->setColor(colours.bar);
    // With the border in the fill's colour, no outlines show between the touching bars.
    counts_->setBorderColor(colours.bar);
    Stroke(*uniform_, colours.expected, LinePixels(kUniformPixels, viewing));
}

}  // namespace rollwick
