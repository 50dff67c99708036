#pragma once

#include <QPixmap>
#include <QString>

namespace norvane::gui {

// The launcher's pictures, drawn at run time so no picture files ship with it.
QPixmap launcherBackground(const QSize& size);
// A rounded tile with a symbol, coloured by the icon's number.
QPixmap launcherIcon(const QSize& size, int number, const QString& symbol);

} // namespace norvane::gui
