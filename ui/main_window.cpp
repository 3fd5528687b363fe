// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "readouts/bar_tips.h"
#include "readouts/counts_table.h"
#include "readouts/power_curve_readouts.h"
#include "readouts/redraw_pace.h"
#include "readouts/stop_after_texts.h"
#include "readouts/window_view.h"
#include "sim/dice_count.h"
#include "sim/experiment_plan.h"
#include "sim/experiment_pool.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/power_curve_plan.h"
#include "sim/roll_engine.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "sim/uniform_source.h"
#include "sim/weights_lock.h"
#include "ui/chart_menu.h"
#include "ui/chart_view.h"
#include "ui/charts_module.h"
#include "ui/context_menu_key.h"
#include "ui/dot_view.h"
#include "ui/experiment_results_window.h"
#include "ui/face_actions.h"
#include "ui/fitted_caption.h"
#include "ui/following_window.h"
#include "ui/press_watcher.h"
#include "ui/remembered_viewing.h"
#include "ui/run_keeper.h"
#include "ui/twips.h"
#include "ui/warning_box.h"

namespace rollwick {

namespace {

constexpr int kTimer1Interval = 20;
constexpr int kDivideTimerInterval = 2000;

// Left edge in twips of each big die `Image1(k)`; left to right they read 3, 0, 2, 1.
constexpr std::array<double, kBigDieCount> kImage1Left{1440, 4080, 2760, 120};

// The size of the weight captions, kept while a caption fits its button.
constexpr double kWeightCaptionPoints = 13.5;

/// Where the label of a statistic stands: its control's name and place. Its caption and tooltip
/// come from the row of kStatistics at the same index.
struct StatisticPlace {
    const char* name;
    double left, top, width, height;  ///< in twips
};

constexpr std::array<StatisticPlace, kStatisticCount> kStatisticPlaces{{
    {"lblMean", 840, 2040, 3015, 495},
    {"lblMedian", 840, 2580, 3015, 495},
    {"lblMode", 840, 3120, 3015, 495},
    {"lblVariance", 4560, 2220, 2895, 495},
    {"lblStdDev", 4560, 2880, 2655, 495},
}};

QString ControlName(const char* group, std::size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

QString FromState(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr QLatin1String kFontFamily("MS Sans Serif");
// Liberation Sans (fonts-liberation) stands in where the family itself is not installed.
constexpr QLatin1String kStandInFamily("Liberation Sans");

/// The controls' typeface at a size in points.
QFont ControlFont(double points) {
    QFont font(kFontFamily);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

// A control is made here and placed by MainWindow::placed(), which sizes it and its font.
template <typename Widget>
Widget* MakeControl(QWidget* parent, const QString& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const char* caption = "") {
    auto* button = MakeControl<QPushButton>(parent, name);
    button->setText(QString::fromUtf8(caption));
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = MakeControl<QLabel>(parent, name);
    label->setAlignment(alignment);
    return label;
}

QLabel* MakePicture(QWidget* parent, const QString& name) {
    auto* picture = MakeControl<QLabel>(parent, name);
    // A picture of another size fills its control, smoothly: at a zoom the control is larger
    // than the picture.
    picture->setScaledContents(true);
    return picture;
}

/// What gives `widget` a text of the state, for ShownValue.
template <typename Widget>
auto SetsText(Widget* widget) {
    return [widget](const std::string& text) { widget->setText(FromState(text)); };
}

auto SetsToolTip(QWidget* widget) {
    return [widget](const std::string& text) { widget->setToolTip(FromState(text)); };
}

auto SetsVisible(QWidget* widget) {
    return [widget](bool visible) { widget->setVisible(visible); };
}

void ShowDie(QLabel* picture, const QPixmap& pixmap, int value) {
    picture->setPixmap(pixmap);
    picture->setAccessibleName(QStringLiteral("Die showing %1").arg(value));
}

/// The pool that every run of repeated experiments started from a window shares, however many
/// results windows are open: every core but one (ThreadsBesideTheWindow()). It lives as long as
/// the program, past every window.
ExperimentPool& PoolBesideTheWindow() {
    static ExperimentPool pool(ThreadsBesideTheWindow());
    return pool;
}

}  // namespace

MainWindow::MainWindow(const DicePictures& pictures, std::unique_ptr<RunSources> sources,
                       std::uint64_t seed, QWidget* parent)
    : QWidget(parent),
      state_(StartUp(seed)),
      sources_(std::move(sources)),
      chartsModule_(ChartsModuleBesideTheProgram()) {
    for (int v = kLowestLabel; v <= kHighestLabel; ++v) {
        bigPictures_[static_cast<std::size_t>(v - 1)] = QPixmap::fromImage(pictures.bigPicture(v));
        smallPictures_[static_cast<std::size_t>(v - 1)] =
            QPixmap::fromImage(pictures.smallPicture(v));
    }
    QFont::insertSubstitution(kFontFamily, kStandInFamily);
    setWindowTitle(QStringLiteral("Rollwick"));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);

    buildControls();
    connectEvents();
    setFocusOrder();
    OpenContextMenuOnShiftF10(*this);
    setAcceptDrops(true);
    keeper_ = new RunKeeper(*this, [this] { return runToKeep(); });
    draw();
    view(RememberedViewing());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildChart() {
    // The chart covers the whole client area.
    chart_ = placed(MakeControl<ChartView>(this, QStringLiteral("chart")),
                    {0, 0, kClientWidth * kTwipsPerPixel, kClientHeight * kTwipsPerPixel});
    chart_->setAccessibleName(QStringLiteral("Histogram of the sums"));
    chart_->setTipText([this](int sum) { return BarTipOf(state_, exactTracker_.chances(), sum); });
    chartMenu_ = new ChartMenu(
        *this,
        {.countsRows = [this] { return CountsRowsOf(state_, exactTracker_.exact()); },
         .showExact =
             [this](bool shown) {
                 overlays_.exactMarks = shown;
                 draw();
             },
         .showNormal =
             [this](bool shown) {
                 overlays_.normalCurve = shown;
                 draw();
             },
         .showConvergence = [this] { showConvergence(); },
         .showFaces = [this] { showFaces(); },
         .stopAfter =
             [this](std::int64_t throws) { handle([&] { ChooseStopAfter(state_, throws); }); },
         .runAgain = [this] { handle([&] { RunAgain(state_); }); },
         .newRun = [this] { handle([&] { NewRun(state_, ClockSeed()); }); },
         .testAgainst =
             [this](TestAgainst choice) { handle([&] { ChooseTestAgainst(state_, choice); }); },
         .hideWeights = [this](bool hidden) { hideWeights(hidden); },
         .repeatExperiment = [this](std::int64_t experiments) { repeatExperiment(experiments); },
         .ownDice = [this] { askOwnDice(); },
         .powerCurve = [this] { showPowerCurve(); },
         .openThrows = [this](const QString& fileName) { openThrows(fileName); },
         .enterThrows = [this] { enterThrows(); },
         .fileBytes = [this](RollwickFileKind kind) { return fileBytes(kind); },
         .openFile = [this](const QString& name) { openFile(name); },
         .carryOn = [this] { openFile(KeptRunFile()); },
         .lastRunKept = [] { return QFileInfo::exists(KeptRunFile()); },
         .lockWeights = [this] { lockWeights(); },
         .view = viewHooks()});
}

void MainWindow::buildDice() {
    for (std::size_t k = 0; k < image1_.size(); ++k) {
        image1_[k] =
            placed(MakePicture(this, ControlName("Image1", k)), {kImage1Left[k], 240, 1200, 1200});
    }
    for (std::size_t k = 0; k < shape2_.size(); ++k) {
        shape2_[k] = placed(MakeControl<DotView>(this, ControlName("Shape2", k)),
                            {2760 + 450.0 * k, 600, 375, 375});
    }

    cmbDice_ =
        placed(MakeControl<QComboBox>(this, QStringLiteral("cmbDice")), {7680, 300, 2535, 555, 18});
    cmbDice_->setEditable(true);
    cmbDice_->setInsertPolicy(QComboBox::NoInsert);
    cmbDice_->setCompleter(nullptr);
    // The box's tip never changes, so it is given once.
    cmbDice_->setToolTip(QString::fromUtf8(kDiceBoxTip));
    {
        const QSignalBlocker quiet(cmbDice_);
        for (const std::string_view name : choiceNames) {
            cmbDice_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
    }
}

void MainWindow::buildControls() {
    // The chart comes first, so every control stands above it.
    buildChart();
    buildDice();
    command1_ = placed(MakeButton(this, QStringLiteral("Command1"), "Roll Once"),
                       {5640, 960, 2055, 735, 18});
    command2_ = placed(MakeButton(this, QStringLiteral("Command2")), {7800, 960, 2415, 735, 18});
    command3_ =
        placed(MakeButton(this, QStringLiteral("Command3"), "Reset"), {10320, 960, 1575, 735, 18});

    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const StatisticPlace& place = kStatisticPlaces[i];
        statistics_[i] = placed(MakeLabel(this, QLatin1String(place.name)),
                                {place.left, place.top, place.width, place.height, 18});
    }
    placed(MakeLabel(this, QStringLiteral("Label1")), {kLabel1Left, kLabel1Top, 525, 375, 13.5})
        ->setText(QStringLiteral("p(x)"));

    for (std::size_t k = 0; k < kFaceCount; ++k) {
        imgSmall_[k] = placed(MakePicture(this, ControlName("imgSmall", k)),
                              {8460, 2520 + 840.0 * k, 750, 750});
        btnProbs_[k] = placed(MakeButton(this, ControlName("btnProbs", k)),
                              {9420, 2640 + 840.0 * k, 1935, 495, kWeightCaptionPoints});
    }
    btnEx1_ = placed(MakeButton(this, QStringLiteral("btnEx1")), {8520, 7800, 2955, 495, 12});

    // The axis labels stand where the state says (drawChart()); this gives them their size.
    for (std::size_t i = 0; i < lblGraph_.size(); ++i) {
        lblGraph_[i] =
            placed(MakeLabel(this, ControlName("lblGraph", i), Qt::AlignHCenter | Qt::AlignTop),
                   {0, 0, kAxisLabelWidth, kAxisLabelWidth, 16.5});
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimer1Interval);
    timer1_->setTimerType(Qt::PreciseTimer);
    divideTimer_ = new QTimer(this);
    divideTimer_->setObjectName(QStringLiteral("DivideTimer"));
    divideTimer_->setInterval(kDivideTimerInterval);
}

void MainWindow::connectEvents() {
    connect(timer1_, &QTimer::timeout, this, &MainWindow::timer1Tick);
    connect(divideTimer_, &QTimer::timeout, this, &MainWindow::divideTimerTick);
    const std::pair<QPushButton*, void (*)(DiceState&)> clicks[] = {
        {command1_, &Command1Click},
        {command2_, &Command2Click},
        {command3_, &Command3Click},
        {btnEx1_, &BtnEx1Click},
    };
    for (const auto& [button, click] : clicks) {
        connect(button, &QPushButton::clicked, this,
                [this, click] { handle([&] { click(state_); }); });
    }
    connect(cmbDice_, &QComboBox::editTextChanged, this, &MainWindow::comboTextChanged);
    connect(cmbDice_, &QComboBox::textActivated, this, &MainWindow::comboTextChanged);
    // The weight buttons and small dice act on the mouse press and its button; a weight button
    // activated from the keyboard does nothing, since only presses are watched. Assistive
    // technology gets the same two presses as the actions increase and decrease.
    for (int k = 0; k < kFaceCount; ++k) {
        const auto face = static_cast<std::size_t>(k);
        const auto weightPress = [this, k](MouseButton button) {
            handle([&] { BtnProbsMouseDown(state_, k, button); });
        };
        const auto labelPress = [this, k](MouseButton button) {
            handle([&] { ImgSmallMouseDown(state_, k, button); });
        };
        new PressWatcher(btnProbs_[face], weightPress);
        new PressWatcher(imgSmall_[face], labelPress);
        new FaceActions(btnProbs_[face],
                        {weightPress, [this, k] { return ShownWeight(state_, k); }, 0, kMaxWeight});
        new FaceActions(
            imgSmall_[face],
            {labelPress, [this, face] { return std::optional<int>(state_.faceLabels[face]); },
             kLowestLabel, kHighestLabel});
    }
}

void MainWindow::setFocusOrder() {
    std::vector<QWidget*> order{command1_, command2_, command3_, cmbDice_};
    order.insert(order.end(), btnProbs_.begin(), btnProbs_.end());
    order.push_back(btnEx1_);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    command1_->setFocus();
}

void MainWindow::startTimers() {
    timer1_->start();
    divideTimer_->start();
    keeper_->start();
}

void MainWindow::timer1Tick() {
    // Flat out, five ticks of six only count the pause after a burst; drawn, they would cost
    // about as much as the burst's own.
    if (OnlyCountsAPause(state_.rollState)) {
        Timer1Tick(state_, *sources_);
        return;
    }
    handle([&] { Timer1Tick(state_, *sources_); });
}

void MainWindow::divideTimerTick() {
    handle([&] { DivideTimerTick(state_); });
}

void MainWindow::comboTextChanged(const QString& text) {
    comboShows_ = text.toStdString();
    handle([&] { CmbDiceChange(state_, comboShows_); });
}

void MainWindow::draw() {
    exactTracker_.follow(state_, overlays_);
    drawCaptions();
    drawFaces();
    drawDice();
    drawChart();
    drawDiceBox();
    drawn_.rollButtons(RollButtonsOf(state_), [this](const RollButtons& buttons) {
        for (QPushButton* button : {command1_, command2_}) button->setEnabled(buttons.enabled);
        command1_->setToolTip(FromState(buttons.command1Tip));
        command2_->setToolTip(FromState(buttons.command2Tip));
    });
    chartMenu_->showChoices(
        {.stopAfter = state_.stopAfter,
         .testAgainst = TestedAgainstOf(state_),
         .weightsHidden = state_.weightsHidden,
         .weightsLocked = WeightsLocked(state_),
         .throwsNeeded = StopAfterNeededOf(state_, exactTracker_.needed()),
         .powerCurveWhy = PowerCurveUnavailableWhy(state_, exactTracker_.needed())});
    if (convergence_ && convergence_->isVisible()) convergence_->follow(state_);
    if (faces_ && faces_->isVisible()) faces_->follow(state_);
    for (const QPointer<ExperimentResultsWindow>& results : results_) {
        if (results) results->showWeightsHidden(state_.weightsHidden);
    }
}

void MainWindow::drawCaptions() {
    const Controls& c = state_.controls;
    drawn_.command2(c.command2, SetsText(command2_));
    drawn_.btnEx1(c.btnEx1, SetsText(btnEx1_));
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        drawn_.lblStatistics[i](c.lblStatistics[i], SetsText(statistics_[i]));
        drawn_.statisticTips[i](exactTracker_.tips()[i], SetsToolTip(statistics_[i]));
    }
}

void MainWindow::drawFaces() {
    // The faces' tips say only whether the weights are hidden, so they are formed then alone.
    drawn_.weightsHidden(state_.weightsHidden, [this](bool hidden) {
        const FaceTips tips = FaceTipsOf(hidden);
        for (std::size_t k = 0; k < kFaceCount; ++k) {
            btnProbs_[k]->setToolTip(FromState(tips.btnProbs[k]));
            imgSmall_[k]->setToolTip(FromState(tips.imgSmall[k]));
        }
    });
    for (std::size_t k = 0; k < kFaceCount; ++k) {
        drawn_.btnProbs[k](state_.controls.btnProbs[k], [this, k](const std::string& caption) {
            ShowFittedCaption(btnProbs_[k], FromState(caption),
                              kWeightCaptionPoints * viewing_.zoom());
        });
        drawn_.imgSmall[k](state_.faceLabels[k], [this, k](std::int16_t label) {
            ShowDie(imgSmall_[k], smallPictures_[static_cast<std::size_t>(label - 1)], label);
        });
    }
}

void MainWindow::drawDice() {
    const Controls& c = state_.controls;
    for (std::size_t k = 0; k < kBigDieCount; ++k) {
        drawn_.bigDieShown[k](c.bigDieShown[k], [this, k](std::int16_t value) {
            ShowDie(image1_[k], bigPictures_[static_cast<std::size_t>(value - 1)], value);
        });
        drawn_.image1Visible[k](c.image1Visible[k], SetsVisible(image1_[k]));
    }
    for (std::size_t k = 0; k < kDotCount; ++k) {
        drawn_.shape2Visible[k](c.shape2Visible[k], SetsVisible(shape2_[k]));
    }
}

void MainWindow::drawChart() {
    const Controls& c = state_.controls;
    for (std::size_t i = 0; i < kAxisLabelCount; ++i) {
        drawn_.lblGraph[i](c.lblGraph[i], [this, i](const AxisLabel& label) {
            lblGraph_[i]->setText(FromState(label.caption));
            lblGraph_[i]->move(TwipsRect(label.left, label.top, 0, 0, viewing_.zoom()).topLeft());
        });
    }
    chart_->showBars(c.shpBar, ThrowsOnAndOn(state_));
    // A slot answers for a sum the dice tested against can throw, or one thrown before they
    // changed: throws add only to sums those dice can throw, and only a reset, which starts a
    // run, takes counts away.
    drawn_.tipPlaces({state_.diceChanges.testedAgainst, state_.runNumber}, [this](const auto&) {
        chart_->showTipPlaces(TipPlacesOf(state_, exactTracker_.chances()));
    });
    drawn_.chartDescription(exactTracker_.description(), [this](const std::string& text) {
        chart_->setAccessibleDescription(FromState(text));
    });
    chart_->showMarks(exactTracker_.marks());
    chart_->showNormalCurve(exactTracker_.curve());
}

void MainWindow::drawDiceBox() {
    const Controls& c = state_.controls;
    // Typing changes what the box shows without the state: then the state's text is written
    // back whatever the choice.
    if (comboShows_ != c.cmbDice) drawn_.choiceIndex.forget();
    drawn_.choiceIndex(state_.choiceIndex, [&](std::int16_t choice) {
        // Writing the text from here must not come back as a change of the box.
        const QSignalBlocker quiet(cmbDice_);
        cmbDice_->setCurrentIndex(choice - 1);
        cmbDice_->setEditText(FromState(c.cmbDice));
        comboShows_ = c.cmbDice;
    });
}

template <typename Window>
Window* MainWindow::windowMade(std::variant<Window*, QString> made, const char* failureName) {
    if (const QString* failure = std::get_if<QString>(&made)) {
        // The rest of the program works without the window: say why, and go on.
        ShowWarning(*this, failureName, *failure);
        return nullptr;
    }
    Window* window = std::get<Window*>(made);
    window->setViewHooks(viewHooks());
    window->view(viewing_);
    return window;
}

template <typename Widget>
Widget* MainWindow::placed(Widget* control, const ControlPlace& place) {
    placed_.push_back({control, place});
    placeControl(placed_.back());
    return control;
}

void MainWindow::placeControl(const PlacedControl& placed) const {
    const double zoom = viewing_.zoom();
    const ControlPlace& place = placed.place;
    if (place.points == 0) {
        placed.control->setGeometry(
            TwipsRect(place.left, place.top, place.width, place.height, zoom));
        return;
    }
    placed.control->setGeometry(
        TwipsTextRect(place.left, place.top, place.width, place.height, zoom));
    placed.control->setFont(ControlFont(place.points * zoom));
}

void MainWindow::showFaces() {
    if (!faces_) faces_ = windowMade(NewFacesWindow(*this, chartsModule_), "facesFailure");
    if (!faces_) return;
    faces_->follow(state_);
    faces_->show();
    faces_->raise();
    faces_->activateWindow();
}

void MainWindow::showConvergence() {
    if (!convergence_) {
        convergence_ = windowMade(NewConvergenceWindow(*this, chartsModule_), "convergenceFailure");
    }
    if (!convergence_) return;
    convergence_->follow(state_);
    convergence_->show();
    convergence_->raise();
    convergence_->activateWindow();
}

void MainWindow::repeatExperiment(std::int64_t experiments) {
    ExperimentResultsWindow* results =
        windowMade(NewExperimentResultsWindow(*this, chartsModule_,
                                              PlanExperiments(state_, experiments, ClockSeed()),
                                              PoolBesideTheWindow()),
                   "experimentResultsFailure");
    if (results) showExperiments(*results);
}

void MainWindow::showPowerCurve() {
    const std::optional<PowerCurvePlan> plan =
        PlanPowerCurve(state_, kPowerCurveExperiments, ClockSeed());
    if (!plan) return;
    ExperimentResultsWindow* curve =
        windowMade(NewPowerCurveWindow(*this, chartsModule_, *plan, PoolBesideTheWindow()),
                   "powerCurveFailure");
    if (curve) showExperiments(*curve);
}

void MainWindow::showExperiments(ExperimentResultsWindow& results) {
    // A closed window deletes itself, and its pointer turns null.
    std::erase_if(results_,
                  [](const QPointer<ExperimentResultsWindow>& window) { return !window; });
    results_.emplace_back(&results);
    results.show();
    results.raise();
    results.activateWindow();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The chart covers the window from its corner, so their pixels are the same.
        if (const std::optional<int> sum = chart_->tipSumAt(help->pos())) {
            QToolTip::showText(help->globalPos(), chart_->tipText(*sum), this,
                               chart_->tipRect(*sum));
            return true;
        }
        const QRect chartArea = ChartArea(viewing_.zoom());
        if (chartArea.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), chart_->accessibleDescription(), this, chartArea);
            return true;
        }
    }
    return QWidget::event(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QRect chartArea = ChartArea(viewing_.zoom());
    if (byMouse && !chartArea.contains(event->pos())) {
        event->ignore();
        return;
    }
    chartMenu_->popup(byMouse ? event->globalPos() : mapToGlobal(chartArea.center()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (followsItsScreen_) return;
    followsItsScreen_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { view(viewing_); });
}

}  // namespace rollwick
