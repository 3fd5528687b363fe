// SPDX-License-Identifier: MIT
#include "ui/charts/charted_faces_window.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScatterSeries>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "readouts/face_table.h"
#include "readouts/numbers.h"
#include "ui/chart_colours.h"
#include "ui/context_menu_key.h"
#include "ui/place_beside.h"
#include "ui/window_action.h"

namespace rollwick {
namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;

/// The table's columns after the face: its count, expected count and contribution.
constexpr int kTableColumns = 3;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Number(double value, int decimals) {
    return Text(Rounded(value, decimals));
}

}  // namespace

ChartedFacesWindow::ChartedFacesWindow(QWidget& beside)
    : FollowingWindow(beside), menu_(new QMenu(this)), saves_(new WindowSaves(*this)) {
    setObjectName(QStringLiteral("facesWindow"));
    setWindowTitle(QStringLiteral("Rollwick: Face Tallies"));
    resize(kWidth, kHeight);

    chart_ = new QChart;
    chart_->setObjectName(QStringLiteral("facesChart"));
    chart_->setTitle(QStringLiteral("How often each face came up"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    auto* bars = new QBarSeries;
    counts_ = new QBarSet(QStringLiteral("Count"));
    counts_->setObjectName(QStringLiteral("counts"));
    counts_->setColor(kBarColour);
    counts_->append(QList<qreal>(kFaceCount, 0.0));
    bars->append(counts_);
    chart_->addSeries(bars);
    expected_ = new QScatterSeries;
    expected_->setObjectName(QStringLiteral("expected"));
    expected_->setName(QStringLiteral("Expected count"));
    expected_->setColor(kExpectedMarkColour);
    expected_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    expected_->setMarkerSize(10.0);
    chart_->addSeries(expected_);
    faces_ = new QBarCategoryAxis;
    faces_->setTitleText(QStringLiteral("Face (label)"));
    chart_->addAxis(faces_, Qt::AlignBottom);
    values_ = new QValueAxis;
    values_->setTitleText(QStringLiteral("Count"));
    values_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(values_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(faces_);
        series->attachAxis(values_);
    }
    auto* view = new QChartView(chart_, this);
    view->setAccessibleName(chart_->title());

    table_ = new QTableWidget(kFaceCount, kTableColumns, this);
    table_->setObjectName(QStringLiteral("facesTable"));
    table_->setAccessibleName(QStringLiteral("Counts of the faces"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Count"), QStringLiteral("Expected"), QStringLiteral("(O − E)²/E")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < kFaceCount; ++row) {
        table_->setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < kTableColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    test_ = new QLabel(this);
    test_->setObjectName(QStringLiteral("faceTest"));
    test_->setWordWrap(true);
    needed_ = new QLabel(this);
    needed_->setObjectName(QStringLiteral("faceThrowsNeeded"));
    needed_->setWordWrap(true);
    needed_->hide();

    auto* side = new QVBoxLayout;
    side->addWidget(table_);
    side->addWidget(test_);
    side->addWidget(needed_);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view, 3);
    layout->addLayout(side, 2);

    QAction* copy = AddWindowAction(*this, *menu_, QStringLiteral("copyTallies"),
                                    QStringLiteral("Copy Tallies"));
    connect(copy, &QAction::triggered, this, [this] { copyTallies(); });
    menu_->setObjectName(QStringLiteral("facesContextMenu"));
    OpenContextMenuOnShiftF10(*this);
    saves_->addEntry(*menu_, {.objectName = "saveTalliesAs",
                              .title = QStringLiteral("Save Tallies As"),
                              .filter = QStringLiteral("CSV files (*.csv)"),
                              .proposedName = QStringLiteral("rollwick-faces.csv"),
                              .save = [this](const QString& name) { saveTallies(name); }});
    saves_->addPictureEntry(*menu_, QStringLiteral("rollwick-faces.png"));
}

void ChartedFacesWindow::follow(const DiceState& state) {
    if (tracker_.follow(state)) draw();
}

void ChartedFacesWindow::draw() {
    const FaceView& view = tracker_.view();
    QStringList names;
    QList<QPointF> marks;
    double top = 1.0;
    for (int k = 0; k < kFaceCount; ++k) {
        const FaceRow& row = view.rows[k];
        names << Text(view.barNames[k]);
        counts_->replace(k, static_cast<qreal>(row.count));
        marks.append({static_cast<qreal>(k), row.expectedCount});
        top = std::max({top, static_cast<double>(row.count), row.expectedCount});
        table_->verticalHeaderItem(k)->setText(Text(view.names[k]));
        table_->item(k, 0)->setText(Text(GroupedCount(row.count)));
        table_->item(k, 1)->setText(Number(row.expectedCount, 2));
        table_->item(k, 2)->setText(row.contribution ? Number(*row.contribution, 2) : QString());
    }
    if (faces_->categories() != names) faces_->setCategories(names);
    values_->setRange(0.0, top * 1.1);
    expected_->replace(marks);
    test_->setText(Text(view.testText));
    needed_->setText(Text(view.neededText));
    needed_->setVisible(!view.neededText.empty());
    setAccessibleDescription(Text(view.description));
}

void ChartedFacesWindow::copyTallies() const {
    const std::string text =
        TabSeparatedText(FaceTableOf(tracker_.view().rows), QLocale().decimalPoint().toStdString());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool ChartedFacesWindow::saveTallies(const QString& fileName) {
    return saves_->saveBytes(fileName,
                             QByteArray::fromStdString(CsvText(FaceTableOf(tracker_.view().rows))));
}

bool ChartedFacesWindow::savePicture(const QString& fileName) {
    return saves_->savePicture(fileName);
}

void ChartedFacesWindow::showEvent(QShowEvent* event) {
    FollowingWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    PlaceBeside(*this, *parentWidget());
}

void ChartedFacesWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

}  // namespace rollwick
