/*
 * Turns the items of several to-do list models into one search source. Each search pass reads
 * every model that still exists and makes one record per item, keyed by the list's index. Every
 * model is also handed to the source's watch.
 */
#include "gui/calendar/todo/todo_search.h"

#include "gui/calendar/todo/todo_list_model.h"

#include <QPointer>

namespace norvane::gui {

using search::RecordListSearch;

namespace {

RecordListSearch::Record itemRecord(const calendar::TodoItem& item, int list, int row) {
    RecordListSearch::Record record{item.subject.simplified(), {}, row, QString::number(list)};
    QStringList notes = item.notes;
    // An item without a subject takes its first notes line as its title and keeps only the rest of
    // its notes as the body. For example, notes {"Dentist", "bring card"} give the title "Dentist"
    // and the body {"bring card"}.
    if (record.title.isEmpty() && !notes.isEmpty())
        record.title = notes.takeFirst().simplified();
    record.body = notes;
    if (!item.resource.isEmpty())
        record.body.append(item.resource);
    return record;
}

} // namespace

std::shared_ptr<RecordListSearch> makeTodoSearch(const QString& pageName, const QString& caption,
                                                 const QVector<TodoListModel*>& lists) {
    QVector<QPointer<TodoListModel>> guarded(lists.begin(), lists.end());
    auto source = std::make_shared<RecordListSearch>(RecordListSearch::Description{
        pageName, caption, [guarded] {
            QVector<RecordListSearch::Record> records;
            for (int list = 0; list < guarded.size(); ++list) {
                // A destroyed model is skipped without shifting the indexes of later lists, so
                // each key still names the same list.
                if (!guarded[list])
                    continue;
                const calendar::TodoItems& items = guarded[list]->items();
                for (int row = 0; row < items.size(); ++row)
                    records.append(itemRecord(items.at(row), list, row));
            }
            return records;
        }});
    for (TodoListModel* model : lists)
        source->watch(model);
    return source;
}

} // namespace norvane::gui
