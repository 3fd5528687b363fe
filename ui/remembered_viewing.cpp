// SPDX-License-Identifier: MIT
#include "ui/remembered_viewing.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace rollwick {
namespace {

const QString kZoomKey = QStringLiteral("view/zoomPercent");
const QString kProjectorColoursKey = QStringLiteral("view/projectorColours");

/// The user's settings of the program, whatever the application happens to be named; written
/// out as they are destroyed.
QSettings UserSettings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rollwick"),
            QStringLiteral("rollwick")};
}

}  // namespace

Viewing RememberedViewing() {
    const QSettings settings = UserSettings();
    Viewing viewing;
    bool whole = false;
    const int zoom = settings.value(kZoomKey).toInt(&whole);
    if (whole && IsZoomStep(zoom)) viewing.zoomPercent = zoom;
    const QVariant colours = settings.value(kProjectorColoursKey);
    const QString said = colours.toString();
    if (said == QLatin1String("true") || said == QLatin1String("false")) {
        viewing.projectorColours = colours.toBool();
    }
    return viewing;
}

void RememberViewing(const Viewing& viewing) {
    QSettings settings = UserSettings();
    settings.setValue(kZoomKey, viewing.zoomPercent);
    settings.setValue(kProjectorColoursKey, viewing.projectorColours);
}

}  // namespace rollwick
