#include "search/record_table_search.h"

#include "storage/record_field.h"
#include "storage/record_table.h"

#include <algorithm>

namespace norvane::search {

RecordTableSearch::Description RecordTableSearch::describe(const storage::RecordDescription& fields,
                                                           QString pageName, QString caption,
                                                           QVector<int> titleColumns,
                                                           bool numbered) {
    Description described{std::move(pageName), std::move(caption), std::move(titleColumns), {}, {}};
    const bool chooseTitle = described.titleColumns.isEmpty();
    for (const storage::RecordField& field : fields.fields) {
        if (field.kind == storage::FieldKind::Picture || field.kind == storage::FieldKind::Hidden ||
            (numbered && field.column == 0) || described.titleColumns.contains(field.column))
            continue;
        if (chooseTitle && described.titleColumns.isEmpty())
            described.titleColumns = {field.column};
        else
            described.bodyColumns.append(field.column);
    }
    return described;
}

RecordTableSearch::RecordTableSearch(storage::RecordTable& table, Description description,
                                     QObject* parent)
    : QObject(parent), m_table(&table), m_description(std::move(description)) {
    const auto stale = [this] { m_stale = true; };
    connect(&table, &storage::RecordTable::reset, this, stale);
    connect(&table, &storage::RecordTable::cellChanged, this, stale);
}

bool RecordTableSearch::available() const {
    return m_table && (!m_description.available || m_description.available());
}

void RecordTableSearch::rebuild() const {
    m_entries.clear();
    const storage::RecordTable& table = *m_table;
    m_entries.reserve(table.rowCount());
    for (int row = table.fixedRows(); row < table.rowCount(); ++row) {
        if (table.isRowEmpty(row))
            continue;
        QStringList title;
        for (int column : m_description.titleColumns)
            if (const QStringView cell = table.cellView(column, row); !cell.isEmpty())
                title << cell.toString();
        Entry entry{row, title.join(QLatin1Char(' ')), {}, {}};
        entry.foldedTitle = entry.title.toCaseFolded();
        // One line per body cell, empty ones too: a match's line tells its cell.
        for (int column : m_description.bodyColumns) {
            if (column != m_description.bodyColumns.first())
                entry.foldedBody.append(QLatin1Char('\n'));
            entry.foldedBody.append(table.cellView(column, row).toString().toCaseFolded());
        }
        m_entries.append(std::move(entry));
    }
    m_stale = false;
}

SearchHit RecordTableSearch::bodyHit(const Entry& entry, const SearchQuery& query,
                                     qsizetype at) const {
    // Which body cell the match is in, to show that cell's own text.
    int cell = 0;
    qsizetype cellStart = 0;
    for (qsizetype i = 0; i < at; ++i)
        if (entry.foldedBody.at(i) == QLatin1Char('\n')) {
            ++cell;
            cellStart = i + 1;
        }
    const QString text = m_table->cell(m_description.bodyColumns.value(cell), entry.row);
    return {SearchHit::Rank::Body,
            entry.title,
            excerpt(text, at - cellStart, query.folded.size()),
            entry.row,
            {}};
}

QVector<SearchHit> RecordTableSearch::find(const SearchQuery& query, int limit) const {
    QVector<SearchHit> hits;
    if (!available() || query.folded.isEmpty() || limit <= 0)
        return hits;
    if (m_stale)
        rebuild();
    // Title matches are ranked among themselves (a short text matches thousands of titles, so
    // only the best `limit` are ordered); body matches fill what room is left, in table order.
    struct TitleMatch {
        bool atStart;
        const Entry* entry;
    };
    std::vector<TitleMatch> titles;
    QVector<SearchHit> body;
    for (const Entry& entry : m_entries) {
        const qsizetype inTitle = entry.foldedTitle.indexOf(query.folded);
        if (inTitle >= 0)
            titles.push_back({inTitle == 0, &entry});
        else if (body.size() < limit)
            if (const qsizetype at = entry.foldedBody.indexOf(query.folded); at >= 0)
                body.append(bodyHit(entry, query, at));
    }
    const auto better = [](const TitleMatch& a, const TitleMatch& b) {
        if (a.atStart != b.atStart)
            return a.atStart;
        return a.entry->foldedTitle < b.entry->foldedTitle;
    };
    const auto kept = titles.begin() + std::min<qsizetype>(limit, qsizetype(titles.size()));
    std::partial_sort(titles.begin(), kept, titles.end(), better);
    for (auto it = titles.begin(); it != kept; ++it)
        hits.append({it->atStart ? SearchHit::Rank::TitleStart : SearchHit::Rank::Title,
                     it->entry->title,
                     it->entry->title,
                     it->entry->row,
                     {}});
    for (qsizetype i = 0; hits.size() < limit && i < body.size(); ++i)
        hits.append(body[i]);
    return hits;
}

} // namespace norvane::search
