// SPDX-License-Identifier: MIT
// Rollwick: the convergence window. Beside the main window, it plots the running record against
// the number of throws on a logarithmic axis: the running mean in the band of two standard
// errors around the exact mean, and the fit's p-value against the 5% level.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "sim/dice_state.h"
#include "sim/running_record.h"

class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QMenu;
class QValueAxis;

namespace rollwick {

/// A window of its own, not modal; closing it only hides it. Its context menu holds "Copy
/// Points", "Save Points As…" and "Save Picture As…". Every series has an object name:
/// "mean" (a point for each of the record's), "exactMean", "bandLow" and "bandHigh" (the edges
/// of the area "band", through a few hundred of the record's points) in the chart "meanChart";
/// "pValue" and "fivePercent" in "fitChart"; and one "diceChange" line in each chart for each
/// change of the dice tested against.
class ConvergenceWindow final : public QWidget {
  public:
    /// Builds the window for the main window `beside`, which owns it; it stays hidden until
    /// shown.
    explicit ConvergenceWindow(QWidget& beside);

    /// Draws the record of `state`, when it differs from what was drawn last, and says its last
    /// point in the window's accessible description.
    void follow(const DiceState& state);

    /// Puts the points on the clipboard as tab-separated text, with the user's decimal point.
    void copyPoints() const;
    /// Writes the points as CSV to `fileName`, whole or not at all; says why in a message box
    /// that does not block when it cannot. Returns whether the file was written.
    bool savePoints(const QString& fileName);
    /// Writes the window as a PNG picture to `fileName`, as savePoints() writes.
    bool savePicture(const QString& fileName);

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
