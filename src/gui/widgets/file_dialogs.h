#pragma once

#include <QString>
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
// The folder picker ("Select source tree"); returns the chosen folder, or empty when cancelled.
QString askFolder(QWidget* parent, const QString& caption, const QString& folder);

// Tests answer a dialog instead of a user; an empty function restores the real dialog. With
// NORVANE_SKIP_DIALOGS=1 and no hook, a dialog counts as cancelled.
using FileDialogHook =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
using OpenFileHook = FileDialogHook;
using SaveFileHook = FileDialogHook;
void setOpenFileHookForTests(OpenFileHook hook);
void setSaveFileHookForTests(SaveFileHook hook);
// The folder picker's hook gets an empty filter.
void setFolderHookForTests(FileDialogHook hook);

} // namespace norvane::gui
