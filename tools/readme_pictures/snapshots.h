// SPDX-License-Identifier: MIT
// The README's pictures: windows grabbed as they paint themselves, side by side, saved as PNG
// files named for the scene and the zoom.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <vector>

#include "ui/viewing.h"

class QWidget;

namespace rollwick::scenes {

/// The file name of the picture `scene` at `viewing`'s zoom: "main-window.png" at 100%,
/// "main-window-150.png" at 150%.
QString PictureName(const char* scene, const Viewing& viewing);

/// `windows`, each grabbed as it paints itself now (QWidget::grab()), from left to right, their
/// tops in line, a small gap apart on a transparent ground.
QImage SideBySide(const std::vector<QWidget*>& windows);

/// Writes `picture` as the PNG file `name` in `folder`; throws SceneFault when it cannot.
void SavePicture(const QImage& picture, const QDir& folder, const QString& name);

}  // namespace rollwick::scenes
