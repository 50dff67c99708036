#include "gui/widgets/file_dialogs.h"

#include <QFileDialog>

namespace norvane::gui {

namespace {

FileDialogHook& openHook() {
    static FileDialogHook h;
    return h;
}

FileDialogHook& saveHook() {
    static FileDialogHook h;
    return h;
}

OpenFilesHook& openFilesHook() {
    static OpenFilesHook h;
    return h;
}

FileDialogHook& directoryHook() {
    static FileDialogHook h;
    return h;
}

bool dialogsSkipped() {
    return qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1;
}

template <typename Dialog>
QString ask(const FileDialogHook& hook, Dialog dialog, QWidget* parent, const QString& caption,
            const QString& folder, const QString& filter) {
    if (hook)
        return hook(caption, folder, filter);
    if (dialogsSkipped())
        return {};
    return dialog(parent, caption, folder, filter, nullptr, QFileDialog::Options());
}

} // namespace

void setOpenFileHookForTests(OpenFileHook h) {
    openHook() = std::move(h);
}

void setSaveFileHookForTests(SaveFileHook h) {
    saveHook() = std::move(h);
}

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return ask(openHook(), &QFileDialog::getOpenFileName, parent, caption, folder, filter);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return ask(saveHook(), &QFileDialog::getSaveFileName, parent, caption, folder, filter);
}

void setOpenFilesHookForTests(OpenFilesHook h) {
    openFilesHook() = std::move(h);
}

void setDirectoryHookForTests(FileDialogHook h) {
    directoryHook() = std::move(h);
}

QStringList askOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) {
    if (openFilesHook())
        return openFilesHook()(caption, folder, filter);
    if (dialogsSkipped())
        return {};
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString askExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    if (directoryHook())
        return directoryHook()(caption, folder, QString());
    if (dialogsSkipped())
        return {};
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

} // namespace norvane::gui
