#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace norvane::gui {

// The file dialogs of the pages: open ("Load DVD Cover", "Import Movie List") and save ("Save
// Image", asking before overwriting). Qt filters use ";;" between entries. Each returns the
// chosen path, or empty when cancelled.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);
// Several files at once ("Load Images"); empty when cancelled.
QStringList askOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter);
// A folder ("Select Output Directory"); empty when cancelled.
QString askExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);

// Tests answer a dialog instead of a user; an empty function restores the real dialog. With
// NORVANE_SKIP_DIALOGS=1 and no hook, a dialog counts as cancelled.
using FileDialogHook =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
using OpenFileHook = FileDialogHook;
using SaveFileHook = FileDialogHook;
void setOpenFileHookForTests(OpenFileHook hook);
void setSaveFileHookForTests(SaveFileHook hook);
using OpenFilesHook = std::function<QStringList(const QString& caption, const QString& folder,
                                                const QString& filter)>;
void setOpenFilesHookForTests(OpenFilesHook hook);
// The folder picker's hook gets an empty filter.
void setDirectoryHookForTests(FileDialogHook hook);

} // namespace norvane::gui
