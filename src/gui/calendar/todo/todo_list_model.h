/*
 * Declares the table model behind each to-do list view. It keeps a reference to the list it shows,
 * so the list must outlive the model. Each constructor sets exactly one of the category and
 * weekday descriptions, and isWeekday() tells them apart. The Column values name the logical
 * columns that data, setData, flags and headerData switch on, whatever section the view shows them
 * in.
 */
#pragma once

#include "calendar/todo/todo_lists.h"

#include <QAbstractTableModel>
#include <QFont>

namespace norvane::gui {

// Shows one to-do list: a category list (check, subject, resource, notes, two dates, priority,
// status) or a weekday list (check, notes). Edits in the cells go straight into the list.
class TodoListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The order is also the section order of a category list: section 3 is NotesColumn and section
    // 6 is PriorityColumn.
    enum Column {
        CheckColumn = 0,
        SubjectColumn,
        ResourceColumn,
        NotesColumn,
        FirstDateColumn,
        SecondDateColumn,
        PriorityColumn,
        StatusColumn
    };

    TodoListModel(calendar::TodoList& list, const calendar::CategoryListInfo& info,
                  QObject* parent = nullptr);
    TodoListModel(calendar::TodoList& list, const calendar::WeekdayListInfo& info,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Only the weekday constructor sets m_weekday, so a category model gives false here and has a
    // non-null categoryInfo().
    bool isWeekday() const { return m_weekday != nullptr; }
    const calendar::CategoryListInfo* categoryInfo() const { return m_category; }
    const calendar::WeekdayListInfo* weekdayInfo() const { return m_weekday; }
    // The pixel width for a view section; category widths for subject and resource come from the
    // list's description.
    int columnWidth(int column) const;

    const calendar::TodoItems& items() const { return m_list.items; }
    calendar::TodoList& list() { return m_list; }
    // Returns the new row, which is always the last one.
    int appendItem(const calendar::TodoItem& item);
    void replaceItem(int row, const calendar::TodoItem& item);
    bool removeItem(int row);
    // After the list was read anew.
    void listReset();

    void setPreviewFont(const QFont& font);
    void setPriorityFont(const QFont& font);
    QFont previewFont() const { return m_previewFont; }
    QFont priorityFont() const { return m_priorityFont; }

private:
    int column(int section) const; // weekday lists show check and notes only
    // Not owned; edits through setData and the row methods change this list directly.
    calendar::TodoList& m_list;
    const calendar::CategoryListInfo* m_category = nullptr;
    const calendar::WeekdayListInfo* m_weekday = nullptr;
    QFont m_previewFont;
    QFont m_priorityFont;
    // These flags let data() tell a font that was never set apart from a default-constructed QFont
    // that was set on purpose.
    bool m_previewFontSet = false;
    bool m_priorityFontSet = false;
};

} // namespace norvane::gui
