#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace norvane::gui {

// Hands a file, folder or web address to the desktop's handler (the shell's "open" action).
void openWithDesktop(const QUrl& url);
void openFileWithDesktop(const QString& path);

// Tests record what would be opened instead of starting programs; an empty handler restores the
// desktop. NORVANE_NO_DESKTOP_OPEN=1 in the environment also turns opening off.
void setDesktopOpenHandlerForTests(std::function<void(const QUrl&)> handler);

} // namespace norvane::gui
