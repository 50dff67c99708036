/*
 * Asks for a save path: a set test hook answers first, then NORVANE_SKIP_DIALOGS=1 returns an
 * empty path, and otherwise Qt's save dialog asks the user.
 */
#include "gui/widgets/save_file_dialog.h"

#include <QFileDialog>

namespace norvane::gui {

namespace {
// A function-local static, so the hook exists before its first use from any file.
SaveFileHook& hook() {
    static SaveFileHook h;
    return h;
}
} // namespace

void setSaveFileHookForTests(SaveFileHook h) {
    hook() = std::move(h);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    if (hook())
        return hook()(caption, folder, filter);
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return {};
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

} // namespace norvane::gui
