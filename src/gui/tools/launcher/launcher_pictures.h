#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QPainter;

namespace norvane::gui {

// The launcher's pictures, drawn at run time so no picture files ship with it.
QPixmap launcherBackground(const QSize& size);
// A rounded tile in the style's button colour with the module's theme icon in the middle, so the
// icon keeps the contrast the icon theme chose for that colour.
void paintLauncherTile(QPainter& painter, const QRect& area, const QPalette& palette,
                       const QIcon& icon);

} // namespace norvane::gui
