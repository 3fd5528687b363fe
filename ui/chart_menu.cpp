// SPDX-License-Identifier: MIT
#include "ui/chart_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

#include "sim/counts_table.h"
#include "ui/save_file.h"

namespace rollwick {

ChartMenu::ChartMenu(QWidget& window, ChartMenuHooks hooks)
    : QObject(&window),
      window_(window),
      hooks_(std::move(hooks)),
      menu_(new QMenu(&window)),
      lastFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    setObjectName(QStringLiteral("chartMenu"));
    menu_->setObjectName(QStringLiteral("chartContextMenu"));

    QAction* exact = addAction(QStringLiteral("showExactDistribution"),
                               QStringLiteral("Show Exact Distribution"));
    exact->setCheckable(true);
    // Not Ctrl+E: in a line edit such as the dice box's that moves to the end of the text.
    exact->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(exact, &QAction::toggled, this, hooks_.showExact);

    QAction* normal = addAction(QStringLiteral("showNormalApproximation"),
                                QStringLiteral("Show Normal Approximation"));
    normal->setCheckable(true);
    connect(normal, &QAction::toggled, this, hooks_.showNormal);

    QAction* convergence =
        addAction(QStringLiteral("showConvergence"), QStringLiteral("Show Convergence"));
    convergence->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(convergence, &QAction::triggered, this, hooks_.showConvergence);
    menu_->addSeparator();

    QAction* copy = addAction(QStringLiteral("copyCounts"), QStringLiteral("Copy Counts"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &ChartMenu::copyCounts);

    QAction* saveCountsAs =
        addAction(QStringLiteral("saveCountsAs"), QStringLiteral("Save Counts As\u2026"));
    saveCountsAs->setShortcut(QKeySequence::SaveAs);
    connect(saveCountsAs, &QAction::triggered, this, [this] {
        const QString name =
            AskSaveFileName(window_, lastFolder_, QStringLiteral("Save Counts As"),
                            QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"),
                            QStringLiteral("rollwick-counts.csv"));
        if (!name.isEmpty()) saveCounts(name);
    });

    QAction* saveChartAs =
        addAction(QStringLiteral("saveChartAs"), QStringLiteral("Save Chart As\u2026"));
    connect(saveChartAs, &QAction::triggered, this, [this] {
        const QString name =
            AskSaveFileName(window_, lastFolder_, QStringLiteral("Save Chart As"),
                            QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"),
                            QStringLiteral("rollwick-chart.png"));
        if (!name.isEmpty()) saveChart(name);
    });
}

QAction* ChartMenu::addAction(const QString& name, const QString& text) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(name);
    window_.addAction(action);
    menu_->addAction(action);
    return action;
}

void ChartMenu::popup(const QPoint& globalPos) {
    menu_->popup(globalPos);
}

void ChartMenu::copyCounts() const {
    const std::string text =
        TabSeparatedText(hooks_.countsRows(), QLocale().decimalPoint().toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool ChartMenu::saveCounts(const QString& fileName) {
    const std::string csv = CsvText(hooks_.countsRows());
    return SaveWholeFile(window_, fileName, QByteArray::fromStdString(csv));
}

bool ChartMenu::saveChart(const QString& fileName) {
    return SaveWholeFile(window_, fileName, PngOf(window_));
}

}  // namespace rollwick
