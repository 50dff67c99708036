#pragma once

#include <QString>

namespace norvane::app {

// The data folder a start without --data-dir opens: a restored folder the user switched to, while
// it exists, else the default folder.
QString startFolder();

} // namespace norvane::app
