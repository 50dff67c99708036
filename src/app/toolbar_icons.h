#pragma once

#include <QIcon>
#include <QString>

namespace norvane::app {

// A drawn icon for a quick-access button: a coloured disc with the hint's first letters.
QIcon toolbarIcon(const QString& hint, int number);

} // namespace norvane::app
