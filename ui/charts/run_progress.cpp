// SPDX-License-Identifier: MIT
#include "ui/charts/run_progress.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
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
    bar_->setAccessibleName(QStringLiteral("Experiments done"));
    // The bar counts the experiments, which fit an int: the windows run at most twelve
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
    bar_->setValue(static_cast<int>(std::min<std::int64_t>(run.done, bar_->maximum())));
    std::string text;
    if (run.finished && run.cancelled) {
        text = CancelledText(run.done, experiments_);
    } else {
        const std::chrono::duration<double> elapsed =
            std::chrono::milliseconds{sinceStart_.elapsed()};
        // The last experiment counts as done a moment before the run has finished; until it
        // has, the text still counts up, so that "done in" always comes with the results.
        const std::int64_t shown =
            run.finished ? experiments_ : std::min(run.done, experiments_ - 1);
        text = ProgressText(shown, experiments_, elapsed);
    }
    text_->setText(QString::fromStdString(text));
    if (run.finished) {
        stop();
        disableCancel();
    }
    return text;
}

}  // namespace rollwick
