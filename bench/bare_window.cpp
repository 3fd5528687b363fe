// SPDX-License-Identifier: MIT
// The yardstick for Rollwick's start-up and memory: a Qt Widgets window with one button and one
// label and nothing else, started as Rollwick is. startup_and_memory.sh runs both side by side.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A label")));
    layout->addWidget(new QPushButton(QStringLiteral("A button")));
    window.show();
    return QApplication::exec();
}
