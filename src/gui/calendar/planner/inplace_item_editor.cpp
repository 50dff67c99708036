/*
 * Edits one text field of an appointment in place, with the field chosen by a member pointer.
 * start installs this object as the editor's event filter, so key presses and focus loss route to
 * commit or cancel. Both of those go through close, which detaches, hides and schedules deletion
 * of the editor. commit reads the text, looks the item up again by key, and writes a changed copy
 * through PlannerItems only when the text differs.
 */
#include "gui/calendar/planner/inplace_item_editor.h"

#include "gui/calendar/planner/planner_items.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace norvane::gui {

using calendar::Appointment;

namespace {

QString editorText(const QWidget* editor) {
    if (auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(editor))
        return box->toPlainText();
    return {};
}

bool isKeepKey(const QWidget* editor, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Plain Enter keeps the text of a line edit; any other editor needs Ctrl+Enter.
    return qobject_cast<const QLineEdit*>(editor) || (event->modifiers() & Qt::ControlModifier);
}

} // namespace

InplaceItemEditor::InplaceItemEditor(QWidget* view, PlannerItems& items, QString Appointment::*text)
    : m_view(view), m_items(items), m_text(text) {}

void InplaceItemEditor::start(const QString& key, QWidget* editor) {
    // An edit still open is dropped unwritten before the new one starts.
    cancel();
    m_key = key;
    m_editor = editor;
    editor->installEventFilter(this);
    editor->show();
    editor->setFocus();
}

QWidget* InplaceItemEditor::close() {
    if (!m_editor)
        return nullptr;
    QWidget* editor = m_editor;
    m_editor = nullptr;
    m_key.clear();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    return editor;
}

void InplaceItemEditor::commit() {
    // The key is copied first because close clears m_key.
    const QString key = m_key;
    // The returned pointer is still usable here, because close only schedules deletion.
    const QWidget* editor = close();
    if (!editor)
        return;
    const QString text = editorText(editor);
    // The item may be gone by now; then nothing is written, though the focus still returns to the
    // view.
    if (const Appointment* a = m_items.find(key); a && (*a).*m_text != text) {
        Appointment changed = *a;
        changed.*m_text = text;
        m_items.update(changed);
    }
    m_view->setFocus();
}

bool InplaceItemEditor::cancel() {
    return close() != nullptr;
}

bool InplaceItemEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                cancel();
                m_view->setFocus();
                return true;
            }
            if (isKeepKey(m_editor, key)) {
                commit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Later, so a click elsewhere finishes its own work first.
            QMetaObject::invokeMethod(this, &InplaceItemEditor::commit, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace norvane::gui
