#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace norvane::gui {

// The save-file dialog of the pages ("Save Image"): asks before overwriting. Qt filters use ";;"
// between entries. Returns the chosen path, or empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);

// Tests answer the dialog instead of a user; an empty function restores the real dialog. With
// NORVANE_SKIP_DIALOGS=1 and no hook, the dialog counts as cancelled.
using SaveFileHook =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
void setSaveFileHookForTests(SaveFileHook hook);

} // namespace norvane::gui
