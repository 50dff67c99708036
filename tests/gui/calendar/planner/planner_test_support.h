#pragma once

#include "gui/calendar/planner/item_editor_dialog.h"
#include "support/message_log.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace norvane::test {

// Runs `fill` on the next modal item editor and presses OK; `caption` takes the editor's title.
// An editor that refuses OK is closed all the same, so a failing test cannot hang.
inline void onNextEditor(std::function<void(gui::ItemEditorDialog*)> fill,
                         QString* caption = nullptr) {
    QTimer::singleShot(0, [fill, caption] {
        auto* dialog = qobject_cast<gui::ItemEditorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (caption)
            *caption = dialog->windowTitle();
        fill(dialog);
        dialog->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace norvane::test
