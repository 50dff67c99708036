#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace norvane::gui {

// The open-file dialog of the collection pages ("Load DVD Cover", "Import Movie List"). Qt
// filters use ";;" between entries. Returns the chosen path, or empty when cancelled.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);

// Tests answer the dialog instead of a user; an empty function restores the real dialog. With
// NORVANE_SKIP_DIALOGS=1 and no hook, the dialog counts as cancelled.
using OpenFileHook =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
void setOpenFileHookForTests(OpenFileHook hook);

} // namespace norvane::gui
