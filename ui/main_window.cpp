// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "readouts/exact_readouts.h"
#include "readouts/normal_curve.h"
#include "sim/counts_table.h"
#include "sim/dice_count.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/test_against.h"
#include "sim/uniform_source.h"
#include "ui/chart_menu.h"
#include "ui/chart_view.h"
#include "ui/convergence_module.h"
#include "ui/convergence_window.h"
#include "ui/dot_view.h"
#include "ui/face_actions.h"
#include "ui/fitted_caption.h"
#include "ui/press_watcher.h"
#include "ui/twips.h"

namespace rollwick {

namespace {

constexpr int kTimer1Interval = 20;
constexpr int kDivideTimerInterval = 2000;

// Left edge in twips of each big die `Image1(k)`; left to right they read 3, 0, 2, 1.
constexpr std::array<double, kBigDieCount> kImage1Left{1440, 4080, 2760, 120};

const QColor kWindowBackground{224, 224, 224};

// The size of the weight captions, kept while a caption fits its button.
constexpr double kWeightCaptionPoints = 13.5;

const QString kModeButtonTip =
    QStringLiteral("Left click starts what the button says: keep rolling, roll flat out, or stop");
// Each with the number of its face for %1.
const QString kWeightTip =
    QStringLiteral("Weight of face %1: left click adds one, right click takes one away");
const QString kHiddenWeightTip = QStringLiteral(
    "Weight of face %1: hidden, and the clicks do nothing, while Hide the Weights is on in the "
    "chart's menu");

/// A statistics label: its control, the caption the state gives it and the tooltip the exact
/// distribution gives it.
struct StatisticLabel {
    const char* name;
    double left, top, width, height;  ///< in twips
    std::string Controls::*caption;
    std::string StatisticTips::*tip;
};

constexpr StatisticLabel kStatistics[] = {
    {"lblMean", 840, 2040, 3015, 495, &Controls::lblMean, &StatisticTips::mean},
    {"lblMedian", 840, 2580, 3015, 495, &Controls::lblMedian, &StatisticTips::median},
    {"lblMode", 840, 3120, 3015, 495, &Controls::lblMode, &StatisticTips::mode},
    {"lblVariance", 4560, 2220, 2895, 495, &Controls::lblVariance, &StatisticTips::variance},
    {"lblStdDev", 4560, 2880, 2655, 495, &Controls::lblStdDev, &StatisticTips::sd},
};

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

template <typename Widget>
Widget* MakeControl(QWidget* parent, const QString& name, const QRect& place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, double points,
                        const char* caption = "") {
    auto* button = MakeControl<QPushButton>(parent, name, place);
    button->setFont(ControlFont(points));
    button->setText(QString::fromUtf8(caption));
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, double points,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = MakeControl<QLabel>(parent, name, place);
    label->setFont(ControlFont(points));
    label->setAlignment(alignment);
    return label;
}

QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& place) {
    auto* picture = MakeControl<QLabel>(parent, name, place);
    picture->setScaledContents(true);  // a picture of another size fills its control
    return picture;
}

void ShowDie(QLabel* picture, const QPixmap& pixmap, int value) {
    picture->setPixmap(pixmap);
    picture->setAccessibleName(QStringLiteral("Die showing %1").arg(value));
}

}  // namespace

MainWindow::MainWindow(const DicePictures& pictures, std::unique_ptr<RunSources> sources,
                       std::uint64_t seed, QWidget* parent)
    : QWidget(parent),
      state_(StartUp()),
      sources_(std::move(sources)),
      convergenceModule_(ConvergenceModuleBesideTheProgram()) {
    StartWithSeed(state_, seed);
    for (int v = 1; v <= kFaceCount; ++v) {
        bigPictures_[static_cast<std::size_t>(v - 1)] = QPixmap::fromImage(pictures.bigPicture(v));
        smallPictures_[static_cast<std::size_t>(v - 1)] =
            QPixmap::fromImage(pictures.smallPicture(v));
    }
    QFont::insertSubstitution(kFontFamily, kStandInFamily);
    setWindowTitle(QStringLiteral("Rollwick"));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, kWindowBackground);
    setPalette(background);
    setAutoFillBackground(true);

    buildControls();
    connectEvents();
    setFocusOrder();
    draw();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    // The chart comes first, so every control stands above it.
    chart_ = MakeControl<ChartView>(this, QStringLiteral("chart"), rect());
    chart_->setAccessibleName(QStringLiteral("Histogram of the sums"));
    chartMenu_ = new ChartMenu(
        *this,
        {.countsRows = [this] { return CountsRows(state_, exactTracker_.exact()); },
         .showExact =
             [this](bool shown) {
                 exactShown_ = shown;
                 drawExact();
             },
         .showNormal =
             [this](bool shown) {
                 normalShown_ = shown;
                 drawExact();
             },
         .showConvergence = [this] { showConvergence(); },
         .stopAfter =
             [this](std::int64_t throws) { handle([&] { ChooseStopAfter(state_, throws); }); },
         .runAgain = [this] { handle([&] { RunAgain(state_); }); },
         .newRun = [this] { handle([&] { NewRun(state_, ClockSeed()); }); },
         .testAgainst = [this](bool fair) { handle([&] { ChooseTestAgainst(state_, fair); }); },
         .hideWeights = [this](bool hidden) { handle([&] { HideTheWeights(state_, hidden); }); }});

    for (std::size_t k = 0; k < image1_.size(); ++k) {
        image1_[k] =
            MakePicture(this, ControlName("Image1", k), TwipsRect(kImage1Left[k], 240, 1200, 1200));
    }
    for (std::size_t k = 0; k < shape2_.size(); ++k) {
        shape2_[k] = MakeControl<DotView>(this, ControlName("Shape2", k),
                                          TwipsRect(2760 + 450.0 * k, 600, 375, 375));
    }

    cmbDice_ =
        MakeControl<QComboBox>(this, QStringLiteral("cmbDice"), TwipsRect(7680, 300, 2535, 555));
    cmbDice_->setFont(ControlFont(18));
    cmbDice_->setEditable(true);
    cmbDice_->setInsertPolicy(QComboBox::NoInsert);
    cmbDice_->setCompleter(nullptr);
    // The box's rules leave no way to type a name (see SelectDiceCount), so the tip says what
    // does choose one.
    cmbDice_->setToolTip(
        QStringLiteral("How many dice to throw: choose from the list, or step through it with "
                       "the Up and Down keys; a name pasted whole is chosen too. A key typed in "
                       "the box puts the choice in force back. Clears the chart at each of "
                       "these, even when the choice stays the same."));
    {
        const QSignalBlocker quiet(cmbDice_);
        for (const std::string_view name : choiceNames) {
            cmbDice_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
    }

    command1_ = MakeButton(this, QStringLiteral("Command1"), TwipsRect(5640, 960, 2055, 735), 18,
                           "Roll Once");
    command2_ = MakeButton(this, QStringLiteral("Command2"), TwipsRect(7800, 960, 2415, 735), 18);

    command3_ =
        MakeButton(this, QStringLiteral("Command3"), TwipsRect(10320, 960, 1575, 735), 18, "Reset");

    for (const StatisticLabel& statistic : kStatistics) {
        statistics_.push_back(MakeLabel(
            this, QLatin1String(statistic.name),
            TwipsRect(statistic.left, statistic.top, statistic.width, statistic.height), 18));
    }
    MakeLabel(this, QStringLiteral("Label1"), TwipsRect(240, 3720, 525, 375), 13.5)
        ->setText(QStringLiteral("p(x)"));

    for (std::size_t k = 0; k < kFaceCount; ++k) {
        imgSmall_[k] = MakePicture(this, ControlName("imgSmall", k),
                                   TwipsRect(8460, 2520 + 840.0 * k, 750, 750));
        btnProbs_[k] =
            MakeButton(this, ControlName("btnProbs", k),
                       TwipsRect(9420, 2640 + 840.0 * k, 1935, 495), kWeightCaptionPoints);
    }
    btnEx1_ = MakeButton(this, QStringLiteral("btnEx1"), TwipsRect(8520, 7800, 2955, 495), 12);

    for (std::size_t i = 0; i < lblGraph_.size(); ++i) {
        lblGraph_[i] = MakeLabel(this, ControlName("lblGraph", i),
                                 TwipsRect(0, 0, kAxisLabelWidth, kAxisLabelWidth), 16.5,
                                 Qt::AlignHCenter | Qt::AlignTop);
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimer1Interval);
    timer1_->setTimerType(Qt::PreciseTimer);
    divideTimer_ = new QTimer(this);
    divideTimer_->setObjectName(QStringLiteral("DivideTimer"));
    divideTimer_->setInterval(kDivideTimerInterval);
}

template <typename Handler>
void MainWindow::handle(Handler&& handler) {
    handler();
    draw();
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
        imgSmall_[face]->setToolTip(
            QStringLiteral("Label of face %1: left click raises it, right click lowers it")
                .arg(k + 1));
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
}

void MainWindow::timer1Tick() {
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
    const Controls& now = state_.controls;
    // Before the first draw every control is drawn; afterwards only those whose part changed.
    const bool all = !drawnControls_;
    const Controls& was = all ? now : *drawnControls_;

    const auto caption = [&](auto* widget, std::string Controls::*text) {
        if (all || was.*text != now.*text) widget->setText(FromState(now.*text));
    };
    caption(command2_, &Controls::command2);
    caption(btnEx1_, &Controls::btnEx1);
    for (std::size_t i = 0; i < statistics_.size(); ++i) {
        caption(statistics_[i], kStatistics[i].caption);
    }

    for (std::size_t k = 0; k < kFaceCount; ++k) {
        if (all || was.btnProbs[k] != now.btnProbs[k]) {
            ShowFittedCaption(btnProbs_[k], FromState(now.btnProbs[k]), kWeightCaptionPoints);
        }
        const std::int16_t label = state_.faceLabels[k];
        if (all || drawnLabels_[k] != label) {
            ShowDie(imgSmall_[k], smallPictures_[static_cast<std::size_t>(label - 1)], label);
        }
    }
    drawnLabels_ = state_.faceLabels;

    for (std::size_t k = 0; k < kBigDieCount; ++k) {
        const std::int16_t value = now.bigDieShown[k];
        if (all || was.bigDieShown[k] != value) {
            ShowDie(image1_[k], bigPictures_[static_cast<std::size_t>(value - 1)], value);
        }
        if (all || was.image1Visible[k] != now.image1Visible[k]) {
            image1_[k]->setVisible(now.image1Visible[k]);
        }
    }
    for (std::size_t k = 0; k < kDotCount; ++k) {
        if (all || was.shape2Visible[k] != now.shape2Visible[k]) {
            shape2_[k]->setVisible(now.shape2Visible[k]);
        }
    }

    for (std::size_t i = 0; i < kAxisLabelCount; ++i) {
        const AxisLabel& label = now.lblGraph[i];
        if (!all && was.lblGraph[i] == label) continue;
        lblGraph_[i]->setText(FromState(label.caption));
        lblGraph_[i]->move(TwipsRect(label.left, label.top, 0, 0).topLeft());
    }

    chart_->showBars(now.shpBar);

    if (comboShows_ != now.cmbDice || drawnChoice_ != state_.choiceIndex) {
        // Writing the text from here must not come back as a change of the box.
        const QSignalBlocker quiet(cmbDice_);
        cmbDice_->setCurrentIndex(state_.choiceIndex - 1);
        cmbDice_->setEditText(FromState(now.cmbDice));
        comboShows_ = now.cmbDice;
        drawnChoice_ = state_.choiceIndex;
    }

    drawRun(all);
    drawnControls_ = now;
    drawExact();
    if (convergence_ && convergence_->isVisible()) convergence_->follow(state_);
}

void MainWindow::drawRun(bool all) {
    const bool stopped = Stopped(state_);
    const std::string stoppedTip = stopped ? StoppedTip(state_) : std::string();
    if (all || stoppedTip != drawnStoppedTip_) {
        command1_->setEnabled(!stopped);
        command2_->setEnabled(!stopped);
        command1_->setToolTip(FromState(stoppedTip));
        command2_->setToolTip(stopped ? FromState(stoppedTip) : kModeButtonTip);
        drawnStoppedTip_ = stoppedTip;
    }
    if (all || drawnHidden_ != state_.weightsHidden) {
        for (int k = 0; k < kFaceCount; ++k) {
            const QString tip = state_.weightsHidden ? kHiddenWeightTip : kWeightTip;
            btnProbs_[static_cast<std::size_t>(k)]->setToolTip(tip.arg(k + 1));
        }
        drawnHidden_ = state_.weightsHidden;
    }
    chartMenu_->showChoices({.stopAfter = state_.stopAfter,
                             .testsAgainstFair = TestedAgainstFairDice(state_),
                             .weightsHidden = state_.weightsHidden});
}

void MainWindow::drawExact() {
    const bool changed = exactTracker_.follow(state_);
    if (changed) {
        const StatisticTips& tips = exactTracker_.tips();
        for (std::size_t i = 0; i < statistics_.size(); ++i) {
            statistics_[i]->setToolTip(FromState(tips.*kStatistics[i].tip));
        }
    }
    // The shape of the sum joins the description while the normal curve is shown, so that
    // nothing the window says changes until the curve is asked for.
    if (changed || describedShape_ != normalShown_) {
        std::string description = exactTracker_.description();
        if (normalShown_) description += " " + ShapeDescription(exactTracker_.exact());
        chart_->setAccessibleDescription(FromState(description));
        describedShape_ = normalShown_;
    }
    chart_->showMarks(exactShown_ ? exactTracker_.marks(state_) : ExpectedMarks{});
    chart_->showNormalCurve(normalShown_ ? NormalCurveOf(state_, exactTracker_.exact())
                                         : NormalCurve{});
}

void MainWindow::showConvergence() {
    if (!convergence_) {
        std::variant<ConvergenceWindow*, QString> made =
            NewConvergenceWindow(*this, convergenceModule_);
        if (const QString* failure = std::get_if<QString>(&made)) {
            // The rest of the program works without the window: say why, and go on.
            auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rollwick"), *failure,
                                        QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("convergenceFailure"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return;
        }
        convergence_ = std::get<ConvergenceWindow*>(made);
    }
    convergence_->follow(state_);
    convergence_->show();
    convergence_->raise();
    convergence_->activateWindow();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (ChartArea().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), chart_->accessibleDescription(), this,
                               ChartArea());
            return true;
        }
    }
    return QWidget::event(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    if (byMouse && !ChartArea().contains(event->pos())) {
        event->ignore();
        return;
    }
    chartMenu_->popup(byMouse ? event->globalPos() : mapToGlobal(ChartArea().center()));
}

}  // namespace rollwick
