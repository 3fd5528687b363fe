// SPDX-License-Identifier: MIT
// Rollwick: the one window. It creates the controls, forwards each event to one call into the
// model and redraws what the state says changed. How it is seen, its Rollwick files and its
// dialogs are each defined in a file of their own beside main_window.cpp (main_window_*.cpp).
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "files/rollwick_file.h"
#include "pictures/dice_pictures.h"
#include "readouts/exact_tracker.h"
#include "readouts/window_view.h"
#include "sim/dice_state.h"
#include "sim/run_sources.h"
#include "ui/shown_value.h"
#include "ui/view_entries.h"
#include "ui/viewing.h"

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace rollwick {

class ChartMenu;
class ChartView;
class RunKeeper;
class FollowingWindow;
class DotView;
class ExperimentResultsWindow;
class SecondWindow;

/// Client area of the window in device-independent pixels at the actual size (12525 x 10680
/// twips); at a zoom it is as many times as large.
inline constexpr int kClientWidth = 835;
inline constexpr int kClientHeight = 712;

class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    /// Builds every control, runs the model's start-up on a fresh state, starts its first run
    /// with `seed` and draws it, as the viewing remembered in the user's settings says
    /// (RememberedViewing()). The window keeps its own copies of the pictures. Every throw
    /// and frame draws from `sources`, which follow the runs. The timers stay stopped
    /// until startTimers(), so tests can drive the ticks themselves.
    MainWindow(const DicePictures& pictures, std::unique_ptr<RunSources> sources,
               std::uint64_t seed, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Starts `Timer1` (20 ms, precise) and `DivideTimer` (2000 ms), and keeps the run in the
    /// user's state folder from then on (RunKeeper).
    void startTimers();

    /// Opens the Rollwick file `fileName` (ReadRollwickFile) and puts what it holds in force
    /// (PutInForce): a run carried on throw for throw, or a die that starts the next run, as a
    /// Reset would. A file that cannot be opened is named, with what is wrong, in a warning
    /// "openFailure" that does not block, and changes nothing. Returns whether it opened.
    bool openFile(const QString& fileName);

    /// One tick of `Timer1`: the roll engine's tick, then a redraw.
    void timer1Tick();
    /// One tick of `DivideTimer`: the weight reduction, then a redraw.
    void divideTimerTick();

    /// The state the window draws.
    const DiceState& state() const { return state_; }

    /// Open Throws… for the file `fileName`: makes the throws it holds the run (EnterThrows()),
    /// or, when it cannot be read or is refused, says why in a message box and changes nothing.
    /// Returns whether the throws were taken.
    bool openThrows(const QString& fileName);

    /// Where "Show Convergence" loads the convergence window from, until it has been built, and
    /// "Repeat the Experiment" its results windows; by default the module beside the program.
    void setChartsModule(const QString& file) { chartsModule_ = file; }
    /// Shows this window and every second window as `viewing` says (SecondWindow::view()), and
    /// each second window opened later too; `viewing`'s zoom is one of kZoomSteps. The window's
    /// size and every control's rectangle, font, line and mark are formed from their twips at
    /// the zoom, which is made smaller where the window would not fit its screen
    /// (LargestFittingZoom()); the window is moved as little as it takes to stay wholly on its
    /// screen. Remembers nothing: the View entries do (RememberViewing()).
    void view(const Viewing& viewing);
    /// The viewing every window is shown at.
    const Viewing& viewing() const { return viewing_; }

  protected:
    /// Shows the tip of the sum whose slot is pointed at, and the chart's description
    /// elsewhere on the chart area.
    bool event(QEvent* event) override;
    /// Opens the chart's menu for a right click on the chart area, or for the Menu key or
    /// Shift+F10 anywhere in the window.
    void contextMenuEvent(QContextMenuEvent* event) override;
    /// A single local file dragged over the window may be dropped, and is then opened as
    /// openFile() opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// From the first show on, a move to another screen views the window again, so that its
    /// zoom is held to what that screen has room for and the View entries offer what it allows.
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    /// The chart and its menu, the first of the controls.
    void buildChart();
    /// The big dice, the dots that stand for the dice not drawn, and the box of the dice.
    void buildDice();
    void connectEvents();
    void setFocusOrder();
    /// Runs one handler of the model, then redraws. Defined here, since the window's files and
    /// dialogs (main_window_files.cpp, main_window_dialogs.cpp) run their handlers through it too.
    template <typename Handler>
    void handle(Handler&& handler) {
        handler();
        draw();
    }
    void comboTextChanged(const QString& text);
    /// Brings every control in line with the state and its readouts, touching only those whose
    /// value differs from what they were last given (drawn_).
    void draw();
    /// The captions of the buttons and the statistics, and the statistics' tips.
    void drawCaptions();
    /// The weight buttons and the small dice: captions, pictures and tips.
    void drawFaces();
    /// The big dice and the dots.
    void drawDice();
    /// The chart: the axis labels, the bars, the slots that answer with a tip, the description,
    /// and the overlays.
    void drawChart();
    /// The dice box's choice and text.
    void drawDiceBox();
    /// Opens the convergence window beside this one, building it the first time.
    void showConvergence();
    /// Opens the window of the face tallies beside this one, building it the first time.
    void showFaces();
    /// The window `made` by the module, or, when it could not be made, none and a message box
    /// named `failureName` that says why, without waiting for it to close.
    template <typename Window>
    Window* windowMade(std::variant<Window*, QString> made, const char* failureName);
    /// Opens a results window beside this one that runs `experiments` experiments of the Stop
    /// After number of throws of the dice in force, each from a seed of its own derived from one
    /// fresh from the clock.
    void repeatExperiment(std::int64_t experiments);
    /// Opens a power curve window beside this one for the dice as they stand, its seed fresh from
    /// the clock; does nothing when they have no curve.
    void showPowerCurve();
    /// Keeps `results`, a window of experiments made by the module, to follow whether the
    /// weights are hidden, and shows it in front.
    void showExperiments(ExperimentResultsWindow& results);
    /// Draws this window in `viewing`'s colours: its background, its labels' text, the chart's
    /// bars, marks, curve and axes, and the dots.
    void colourControls(const Viewing& viewing);
    /// Every second window made so far, shown or hidden.
    std::vector<SecondWindow*> secondWindows() const;
    /// The Rollwick file of `kind` of the state and the sources as they stand.
    QByteArray fileBytes(RollwickFileKind kind) const;
    /// The Rollwick file of the run in force, for the keeper (RunKeeper), or nothing while the run
    /// has no throws.
    std::optional<QByteArray> runToKeep() const;
    /// Hide the Weights chosen on or off; showing locked weights first asks for the password.
    void hideWeights(bool hidden);
    /// Lock with a Password…: asks for a new password and locks the hidden weights with it.
    void lockWeights();
    /// Test Against's Dice of My Own…: opens the dialog of the user's own weights at those last
    /// given, window-modal and without waiting; its OK tests against the weights it holds.
    void askOwnDice();
    /// Enter Throws…: opens the dialog for typing throws, window-modal, without waiting for it.
    void enterThrows();
    /// A choice of the View entries, in any window: view(), then remembered for the next start.
    void changeViewing(const Viewing& viewing);
    /// What the View entries of every window act through.
    ViewHooks viewHooks();
    /// The greatest zoom at which the window, with its frame, fits its screen's available area.
    int largestZoom() const;

    /// Where a control stands, in twips, and the size of its font in points (0 for a control
    /// without text), both at the actual size.
    struct ControlPlace {
        double left, top, width, height;
        double points = 0;
    };
    struct PlacedControl {
        QWidget* control;
        ControlPlace place;
    };
    /// Keeps `control`'s place, to place it there at every zoom, and places it at the zoom in
    /// force; returns `control`.
    template <typename Widget>
    Widget* placed(Widget* control, const ControlPlace& place);
    /// Gives `placed`'s control its rectangle and font at the zoom in force.
    void placeControl(const PlacedControl& placed) const;
    /// Forms the window's size, every control's place and font, and the chart's and the dots'
    /// drawing, at the zoom in force, and draws again what depends on it.
    void zoomControls();
    /// Moves the shown window as little as it takes to lie wholly on its screen's available
    /// area (MovedOnto()).
    void keepOnScreen();

    DiceState state_;
    std::unique_ptr<RunSources> sources_;
    std::array<QPixmap, kHighestLabel> bigPictures_;    ///< at value - 1
    std::array<QPixmap, kHighestLabel> smallPictures_;  ///< at value - 1

    std::array<QLabel*, kBigDieCount> image1_{};
    std::array<DotView*, kDotCount> shape2_{};
    QComboBox* cmbDice_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    std::array<QLabel*, kStatisticCount> statistics_{};  ///< at the rows of kStatistics
    std::array<QLabel*, kFaceCount> imgSmall_{};
    std::array<QPushButton*, kFaceCount> btnProbs_{};
    QPushButton* btnEx1_ = nullptr;
    std::array<QLabel*, kAxisLabelCount> lblGraph_{};
    ChartView* chart_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* divideTimer_ = nullptr;
    ChartMenu* chartMenu_ = nullptr;
    RunKeeper* keeper_ = nullptr;

    ExactTracker exactTracker_;
    Overlays overlays_;
    FollowingWindow* convergence_ = nullptr;  ///< none until first shown
    QString chartsModule_;
    FollowingWindow* faces_ = nullptr;  ///< none until first shown
    /// The results windows open, which follow whether the weights are hidden. The module's
    /// classes have no meta-objects of the program's, so the window keeps them itself rather
    /// than finding them among its children by type.
    std::vector<QPointer<ExperimentResultsWindow>> results_;
    /// The zoom and colours every window is shown at.
    Viewing viewing_;
    /// Every control, where it stands at the actual size.
    std::vector<PlacedControl> placed_;
    bool followsItsScreen_ = false;  ///< whether a move to another screen views it again

    /// What each control was last given, to redraw only what changed; nothing before the first
    /// draw, which so draws them all.
    struct Drawn {
        ShownValue<std::string> command2;
        ShownValue<std::string> btnEx1;
        std::array<ShownValue<std::string>, kStatisticCount> lblStatistics;
        std::array<ShownValue<std::string>, kStatisticCount> statisticTips;
        ShownValue<bool> weightsHidden;  ///< what the faces' tips were formed for
        std::array<ShownValue<std::string>, kFaceCount> btnProbs;
        std::array<ShownValue<std::int16_t>, kFaceCount> imgSmall;
        std::array<ShownValue<std::int16_t>, kBigDieCount> bigDieShown;
        std::array<ShownValue<bool>, kBigDieCount> image1Visible;
        std::array<ShownValue<bool>, kDotCount> shape2Visible;
        std::array<ShownValue<AxisLabel>, kAxisLabelCount> lblGraph;
        /// The DiceChanges::testedAgainst count and the run that the tip places were formed for.
        ShownValue<std::pair<std::uint64_t, std::uint64_t>> tipPlaces;
        ShownValue<std::string> chartDescription;
        ShownValue<std::int16_t> choiceIndex;
        ShownValue<RollButtons> rollButtons;
    };
    Drawn drawn_;
    /// The text the dice box shows, followed apart: typing changes it without the state.
    std::string comboShows_;
};

}  // namespace rollwick
