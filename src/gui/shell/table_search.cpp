/*
 * Hands a page's record table to the shell's search engine service, wrapped in a
 * RecordTableSearch; each hit passes its record row to the page's open callback.
 */
#include "gui/shell/table_search.h"

#include "gui/shell/shell_context.h"
#include "search/search_engine.h"

#include <QPointer>

namespace norvane::gui {

void joinTableSearch(ShellContext& shell, QObject* owner, storage::RecordTable& table,
                     search::RecordTableSearch::Description description,
                     std::function<void(int row)> open) {
    auto* engine = shell.service<search::SearchEngine>();
    if (!engine)
        return;
    engine->add(
        std::make_shared<search::RecordTableSearch>(table, std::move(description)),
        [guard = QPointer<QObject>(owner), open = std::move(open)](const search::SearchHit& hit) {
            // The QPointer goes null once the owner is destroyed, so later hits are dropped
            // instead of reaching a dead page.
            if (guard)
                open(hit.record);
        });
}

} // namespace norvane::gui
