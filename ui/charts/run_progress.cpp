// SPDX-License-Identifier: MIT
#include "ui/charts/run_progress.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "readouts/experiment_window_texts.h"

namespace rollwick {

RunProgress::RunProgress(QWidget& window, std::int64_t experiments, std::function<void()> look,
                         std::function<void()> cancel)
    : QObject(&window),
      experiments_(experiments),
      timer_(new QTimer(this)),
      bar_(new QProgressBar(&window)),
      text_(new QLabel(&window)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), &window)) {
    bar_->setObjectName(QStringLiteral("progress"));
    // The bar stands at the share of the work, which for a power curve is not the share of its
    // experiments: the line beside it counts those.
    bar_->setAccessibleName(QStringLiteral("Share of the work done"));
    // The bar runs over the experiments, which fit an int: the windows run at most twelve
    // thousand, and the bound keeps any number within its range.
    bar_->setRange(0, static_cast<int>(std::min<std::int64_t>(experiments, 1 << 30)));
    text_->setObjectName(QStringLiteral("progressText"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(cancel_, &QPushButton::clicked, this, std::move(cancel));
    connect(timer_, &QTimer::timeout, this, std::move(look));
}

void RunProgress::addTo(QBoxLayout& layout) const {
    auto* running = new QHBoxLayout;
    running->addWidget(bar_, 1);
    running->addWidget(cancel_);
    layout.addLayout(running);
    layout.addWidget(text_);
}

void RunProgress::start() {
    sinceStart_.start();
    timer_->start(kIntervalMs);
}

void RunProgress::stop() {
    timer_->stop();
}

void RunProgress::disableCancel() {
    cancel_->setEnabled(false);
}

std::string RunProgress::show(const RunState& run) {
    // The bar stands at the share of the work done, from which the time left beside it is
    // reckoned, so that the two agree and the bar moves on at an even pace while the dearest
    // experiments are under way; where the experiments cost alike, it stands at those done.
    const double share = static_cast<double>(run.work.done) / static_cast<double>(run.work.total);
    bar_->setValue(static_cast<int>(std::llround(share * bar_->maximum())));
    const std::chrono::duration<double> elapsed = std::chrono::milliseconds{sinceStart_.elapsed()};
    std::string text;
    if (run.finished && run.cancelled) {
        text = CancelledText(run.done, experiments_);
    } else if (run.finished) {
        text = ProgressText(experiments_, experiments_, run.work, elapsed);
    } else {
        text = RunningProgressText(run.done, experiments_, run.work, elapsed);
    }
    text_->setText(QString::fromStdString(text));
    if (run.finished) {
        stop();
        disableCancel();
    }
    return text;
}

}  // namespace rollwick
