/*
 * Wraps Qt's static file dialogs behind a test hook for each dialog kind. Each public function
 * passes its own hook and a matching dialog function to the shared ask template. That template
 * tries the hook first, then the skip switch, then the real dialog.
 */
#include "gui/widgets/file_dialogs.h"

#include <QFileDialog>

namespace norvane::gui {

namespace {

// Each dialog kind keeps a separate hook, so a test can answer open dialogs without touching save
// or folder dialogs.
FileDialogHook& openHook() {
    static FileDialogHook h;
    return h;
}

FileDialogHook& saveHook() {
    static FileDialogHook h;
    return h;
}

FileDialogHook& folderHook() {
    static FileDialogHook h;
    return h;
}

template <typename Dialog>
QString ask(const FileDialogHook& hook, Dialog dialog, QWidget* parent, const QString& caption,
            const QString& folder, const QString& filter) {
    // A set hook answers in place of the user; it does not get the parent widget.
    if (hook)
        return hook(caption, folder, filter);
    // With the switch set and no hook, the result is an empty string, the same as a cancel.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return {};
    // Passes no selected-filter pointer and default options, so Qt's own default behaviour
    // applies, including the overwrite question on save.
    return dialog(parent, caption, folder, filter, nullptr, QFileDialog::Options());
}

} // namespace

void setOpenFileHookForTests(OpenFileHook h) {
    openHook() = std::move(h);
}

void setSaveFileHookForTests(SaveFileHook h) {
    saveHook() = std::move(h);
}

void setFolderHookForTests(FileDialogHook h) {
    folderHook() = std::move(h);
}

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return ask(openHook(), &QFileDialog::getOpenFileName, parent, caption, folder, filter);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return ask(saveHook(), &QFileDialog::getSaveFileName, parent, caption, folder, filter);
}

QString askFolder(QWidget* parent, const QString& caption, const QString& folder) {
    // An adapter with the file functions' signature so ask can call it; it ignores the filter and
    // selected-filter arguments and adds ShowDirsOnly.
    auto dialog = [](QWidget* p, const QString& c, const QString& f, const QString&, QString*,
                     QFileDialog::Options o) {
        return QFileDialog::getExistingDirectory(p, c, f, o | QFileDialog::ShowDirsOnly);
    };
    // The empty filter here is what the folder hook receives.
    return ask(folderHook(), dialog, parent, caption, folder, QString());
}

} // namespace norvane::gui
