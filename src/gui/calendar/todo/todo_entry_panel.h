#pragma once

#include "calendar/todo/todo_lists.h"

#include <QFrame>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace norvane::gui {

// The To Do List page's side panel: category box, the item fields, the summary memo and the
// "Add" and "Edit" buttons with their nine-entry menus.
class TodoEntryPanel : public QFrame {
    Q_OBJECT
public:
    explicit TodoEntryPanel(QWidget* parent = nullptr);

    calendar::TodoEntry entry() const;
    // A double-click on an item of `list`: fields, summary and labels.
    void showItem(const calendar::CategoryListInfo& list, const calendar::TodoItem& item);

    QMenu* addMenu() const { return m_addMenu; }
    QMenu* editMenu() const { return m_editMenu; }

Q_SIGNALS:
    void categoryChosen(int index);
    void addRequested(int category);
    void editRequested(int category);

private:
    QMenu* categoryMenu(const QString& name, void (TodoEntryPanel::*signal)(int));

    QComboBox* m_category;
    QLineEdit* m_subject;
    QPlainTextEdit* m_notes;
    QLineEdit* m_resource;
    QDateTimeEdit* m_creation;
    QDateTimeEdit* m_due;
    QPlainTextEdit* m_summary;
    QLabel* m_labels[5];
    QMenu* m_addMenu;
    QMenu* m_editMenu;
};

} // namespace norvane::gui
