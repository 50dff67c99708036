#include "gui/calendar/todo/todo_store.h"

#include "gui/calendar/todo/todo_list_model.h"
#include "gui/shell/shell_context.h"

#include <algorithm>

namespace norvane::gui {

using namespace calendar;

TodoStore& TodoStore::of(ShellContext& shell) {
    if (auto* existing = shell.service<TodoStore>())
        return *existing;
    auto* store = new TodoStore(shell);
    shell.provide(store);
    return *store;
}

TodoStore::TodoStore(ShellContext& shell) : QObject(&shell), m_shell(shell) {
    for (size_t i = 0; i < m_categoryLists.size(); ++i)
        m_categoryModels[i] = new TodoListModel(m_categoryLists[i], categoryLists()[i], this);
    for (size_t i = 0; i < m_weekdayLists.size(); ++i)
        m_weekdayModels[i] = new TodoListModel(m_weekdayLists[i], weekdayLists()[i], this);
    registerFiles();
}

void TodoStore::registerFiles() {
    // A list whose file could not be read keeps that file: the shutdown write leaves it alone
    // (the start-up already reported it) instead of failing the rest of the shutdown.
    auto saver = [](TodoList& list) {
        return [&list](const QString& path) {
            bool kept = false;
            const storage::IoResult r = list.save(path, &kept);
            return kept ? storage::IoResult::success() : r;
        };
    };
    // The weekday files in their numeric order, then the page lists.
    std::array<size_t, 7> weekdays{0, 1, 2, 3, 4, 5, 6};
    std::sort(weekdays.begin(), weekdays.end(), [](size_t a, size_t b) {
        return QLatin1String(weekdayLists()[a].file) < QLatin1String(weekdayLists()[b].file);
    });
    for (size_t i : weekdays) {
        TodoList& list = m_weekdayLists[i];
        TodoListModel* model = m_weekdayModels[i];
        m_shell.addStoredFile({QString::fromLatin1(weekdayLists()[i].file),
                               [&list, model](const QString& path) {
                                   const auto r = list.load(path);
                                   model->listReset();
                                   return r;
                               },
                               saver(list)});
    }
    for (size_t i = 0; i < m_categoryLists.size(); ++i) {
        TodoList& list = m_categoryLists[i];
        TodoListModel* model = m_categoryModels[i];
        StoredFile file{QString::fromLatin1(categoryLists()[i].file),
                        [&list, model](const QString& path) {
                            const auto r = list.load(path);
                            model->listReset();
                            return r;
                        },
                        saver(list)};
        if (i == 0) {
            // "Appointments" reads and writes its own file; the legacy one only while that is
            // missing, and the Monday list's file never.
            const QString legacy =
                m_shell.dataFolder().path(QString::fromLatin1(LegacyAppointmentsFile));
            file.load = [&list, model, legacy](const QString& path) {
                const auto r = loadAppointmentsList(list, path, legacy);
                model->listReset();
                return r;
            };
            file.loadWhenMissing = true;
        }
        m_shell.addStoredFile(std::move(file));
    }
}

storage::IoResult TodoStore::saveCategoryList(int index) {
    if (index < 0 || index >= int(m_categoryLists.size()))
        return storage::IoResult::success();
    return m_categoryLists[size_t(index)].save(
        m_shell.dataFolder().path(QString::fromLatin1(categoryLists()[size_t(index)].file)));
}

} // namespace norvane::gui
