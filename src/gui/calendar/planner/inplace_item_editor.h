#pragma once

#include "calendar/planner/appointment.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace norvane::gui {

class PlannerItems;

// In-place editing of one text of an appointment (its subject or its notes) in a line or text box
// laid over the item. The edit is written through PlannerItems when it is kept — Enter in a line,
// Ctrl+Enter in a text box (where Enter starts a new line), or the box losing the focus — and
// dropped on Escape.
class InplaceItemEditor : public QObject {
    Q_OBJECT
public:
    InplaceItemEditor(QWidget* view, PlannerItems& items, QString calendar::Appointment::*text);

    // Shows `editor` (a QLineEdit or QPlainTextEdit, placed and holding the item's text) and hands
    // it the focus. An edit still open is dropped first.
    void start(const QString& key, QWidget* editor);
    QWidget* editor() const { return m_editor; }
    QString key() const { return m_key; }
    // Writes the edited text when it differs and gives the focus back to the view.
    void commit();
    // Drops the edit; true when one was open.
    bool cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the editor off the view (it is deleted later) and returns it, or null when none.
    QWidget* close();

    QWidget* m_view;
    PlannerItems& m_items;
    QString calendar::Appointment::*m_text;
    QPointer<QWidget> m_editor;
    QString m_key;
};

} // namespace norvane::gui
