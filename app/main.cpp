// SPDX-License-Identifier: MIT
// Rollwick: the program. It loads the dice pictures from the folder it is started in and opens
// the window, or reports the picture it could not load and ends.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <variant>

#include "sim/uniform_source.h"
#include "ui/dice_pictures.h"
#include "ui/main_window.h"

namespace {

/// True where a person can see a dialog; the offscreen and minimal platforms have no screen.
bool onRealDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

/// Where the installed program keeps its pictures and how to start it there, for a program
/// started from a terminal in some other folder.
QString installedPicturesHint() {
    return QStringLiteral(
               "The installed pictures are in %1: start Rollwick from the menu, or with: "
               "cd %1 && rollwick")
        .arg(QStringLiteral(ROLLWICK_INSTALLED_PICTURE_DIR));
}

int reportFailure(const QString& report) {
    std::fprintf(stderr, "rollwick: %s\n", qPrintable(report));
    if (onRealDisplay()) {
        QMessageBox::critical(nullptr, QStringLiteral("Rollwick cannot start"), report);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and show the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ROLLWICK_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ROLLWICK_APP_ID)));

    // Start-up order: seed the source first, then load the pictures; the window runs the rest.
    auto source = std::make_unique<rollwick::Pcg64Source>(rollwick::Pcg64Source::seededFromClock());
    const auto pictures = rollwick::DicePictures::load(QDir(QStringLiteral(".")));
    if (const auto* error = std::get_if<rollwick::PictureError>(&pictures)) {
        return reportFailure(error->message() + u'\n' + installedPicturesHint());
    }

    rollwick::MainWindow window(std::get<rollwick::DicePictures>(pictures), std::move(source));
    window.show();
    window.startTimers();
    return QApplication::exec();
}
