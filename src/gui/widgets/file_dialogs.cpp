#include "gui/widgets/file_dialogs.h"

#include <QFileDialog>

namespace norvane::gui {

namespace {
OpenFileHook& hook() {
    static OpenFileHook h;
    return h;
}
} // namespace

void setOpenFileHookForTests(OpenFileHook h) {
    hook() = std::move(h);
}

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    if (hook())
        return hook()(caption, folder, filter);
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return {};
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

} // namespace norvane::gui
