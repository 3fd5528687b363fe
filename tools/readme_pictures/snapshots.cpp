// SPDX-License-Identifier: MIT
#include "snapshots.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "scene_steps.h"

namespace rollwick::scenes {
namespace {

/// The gap between two windows side by side, in pixels.
constexpr int kGap = 16;

}  // namespace

QString PictureName(const char* scene, const Viewing& viewing) {
    const QString name = QString::fromLatin1(scene);
    // The zoom left out of the name is the one a default Viewing has, so changing that default
    // changes which picture gets the plain name.
    if (viewing.zoomPercent == Viewing{}.zoomPercent) return name + QStringLiteral(".png");
    return name + QStringLiteral("-%1.png").arg(viewing.zoomPercent);
}

QImage SideBySide(const std::vector<QWidget*>& windows) {
    std::vector<QImage> shots;
    int width = 0;
    int height = 0;
    for (QWidget* window : windows) {
        shots.push_back(window->grab().toImage());
        // The shot is already in the list here, so the gap is counted before every window but the
        // first: shots 400 and 300 wide give 400 + 16 + 300 = 716.
        width += (shots.size() > 1 ? kGap : 0) + shots.back().width();
        height = std::max(height, shots.back().height());
    }
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; the gaps and the space below a
    // shorter window keep this ground.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    int left = 0;
    for (const QImage& shot : shots) {
        painter.drawImage(left, 0, shot);
        left += shot.width() + kGap;
    }
    return picture;
}

void SavePicture(const QImage& picture, const QDir& folder, const QString& name) {
    const QString file = folder.filePath(name);
    // The format is given outright, so the name's ending does not decide it.
    if (!picture.save(file, "PNG")) {
        throw SceneFault("Could not write the picture " + file.toStdString() + ".");
    }
}

}  // namespace rollwick::scenes
