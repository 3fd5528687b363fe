// SPDX-License-Identifier: MIT
// Rollwick: the convergence window drawn with Qt Charts.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "sim/dice_state.h"
#include "sim/running_record.h"
#include "ui/convergence_window.h"

class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QMenu;
class QValueAxis;

namespace rollwick {

/// Every series has an object name: "mean" (a point for each of the record's), "exactMean",
/// "bandLow" and "bandHigh" (the edges of the area "band", through a few hundred of the record's
/// points) in the chart "meanChart"; "pValue" and "fivePercent" in "fitChart"; and one
/// "diceChange" line in each chart for each change of the dice tested against.
class ChartedConvergenceWindow final : public ConvergenceWindow {
  public:
    /// Builds the window for the main window `beside`, which owns it; it stays hidden until
    /// shown.
    explicit ChartedConvergenceWindow(QWidget& beside);

    void follow(const DiceState& state) override;
    void copyPoints() const override;
    bool savePoints(const QString& fileName) override;
    bool savePicture(const QString& fileName) override;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void drawMeans();
    void drawFit();
    /// One vertical line in `chart` at each change of the dice, across `axis`'s range.
    void drawChanges(QChart& chart, std::vector<QLineSeries*>& lines, const QValueAxis& axis);

    std::vector<RecordRow> rows_;
    std::vector<std::int64_t> changes_;
    QChart* meanChart_ = nullptr;
    QLineSeries* mean_ = nullptr;
    QLineSeries* exactMean_ = nullptr;
    QLineSeries* bandLow_ = nullptr;
    QLineSeries* bandHigh_ = nullptr;
    QLogValueAxis* meanThrows_ = nullptr;
    QValueAxis* meanAxis_ = nullptr;
    std::vector<QLineSeries*> meanChanges_;
    QChart* fitChart_ = nullptr;
    QLineSeries* pValue_ = nullptr;
    QLineSeries* fivePercent_ = nullptr;
    QLogValueAxis* fitThrows_ = nullptr;
    QValueAxis* fitAxis_ = nullptr;
    std::vector<QLineSeries*> fitChanges_;
    QMenu* menu_ = nullptr;
    QString lastFolder_;
};

}  // namespace rollwick
