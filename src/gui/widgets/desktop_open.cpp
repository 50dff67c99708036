/*
 * Opens URLs with the desktop. A test handler, when set, takes precedence over the environment
 * switch, and the switch takes precedence over the real open.
 */
#include "gui/widgets/desktop_open.h"

#include <QDesktopServices>

namespace norvane::gui {

namespace {
std::function<void(const QUrl&)>& handler() {
    // A function-local static created on first use and shared by every caller for the life of the
    // process.
    static std::function<void(const QUrl&)> h;
    return h;
}
} // namespace

void setDesktopOpenHandlerForTests(std::function<void(const QUrl&)> h) {
    handler() = std::move(h);
}

void openWithDesktop(const QUrl& url) {
    if (handler())
        return handler()(url);
    // Only the exact value 1 turns opening off; an unset or non-numeric variable reads as 0.
    if (qEnvironmentVariableIntValue("NORVANE_NO_DESKTOP_OPEN") == 1)
        return;
    QDesktopServices::openUrl(url);
}

void openFileWithDesktop(const QString& path) {
    openWithDesktop(QUrl::fromLocalFile(path));
}

} // namespace norvane::gui
