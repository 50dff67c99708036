/*
 * Makes a record table searchable. describe() picks, from the field description, which columns
 * form a hit's title and which are searched as body. The search object keeps a folded copy of each
 * non-empty row and rebuilds it only after the table signals a reset or a changed cell. A row's
 * title is its non-empty title cells joined by spaces. Its body has one line per body column, so
 * bodyHit can count line breaks before a match to find the cell and show that cell's own text.
 */
#include "search/record_table_search.h"

#include "search/match_ranking.h"
#include "storage/comma_text.h"
#include "storage/record_field.h"
#include "storage/record_table.h"

#include <algorithm>

namespace norvane::search {

RecordTableSearch::Description RecordTableSearch::describe(const storage::RecordDescription& fields,
                                                           QString pageName, QString caption,
                                                           QVector<int> titleColumns,
                                                           bool numbered) {
    Description described{std::move(pageName), std::move(caption), std::move(titleColumns), {}, {}};
    // With no title columns given, the first eligible field becomes the title and every later one
    // becomes body. Example: columns 0, 1, 2 with numbered set give title {1} and body {2}.
    const bool chooseTitle = described.titleColumns.isEmpty();
    for (const storage::RecordField& field : fields.fields) {
        if (field.kind == storage::FieldKind::Picture || field.kind == storage::FieldKind::Hidden ||
            (numbered && field.column == 0) || described.titleColumns.contains(field.column))
            continue;
        if (chooseTitle && described.titleColumns.isEmpty()) {
            described.titleColumns = {field.column};
        } else {
            described.bodyColumns.append(field.column);
            if (field.kind == storage::FieldKind::CommaMemo)
                described.commaTextColumns.append(field.column);
        }
    }
    return described;
}

RecordTableSearch::RecordTableSearch(storage::RecordTable& table, Description description,
                                     QObject* parent)
    : QObject(parent), m_table(&table), m_description(std::move(description)) {
    const auto stale = [this] { m_stale = true; };
    // Only these two signals mark the cache stale; the next find() rebuilds it.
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
    // Caption rows below fixedRows() and empty rows are never searched.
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
            // A break goes before every column except the first, so n body columns always give n
            // lines, even when cells are empty.
            if (column != m_description.bodyColumns.first())
                entry.foldedBody.append(QLatin1Char('\n'));
            // A memo's own line breaks would be taken for the end of its cell.
            entry.foldedBody.append(
                bodyText(column, row).toCaseFolded().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        m_entries.append(std::move(entry));
    }
    m_stale = false;
}

QString RecordTableSearch::bodyText(int column, int row) const {
    const QString cell = m_table->cell(column, row);
    if (cell.isEmpty() || !m_description.commaTextColumns.contains(column))
        return cell;
    // Comma memo cells are searched and shown as their split items joined by spaces, both here and
    // in the excerpt.
    return storage::commaTextSplit(cell).join(QLatin1Char(' '));
}

SearchHit RecordTableSearch::bodyHit(const Entry& entry, const SearchQuery& query,
                                     qsizetype at) const {
    // Which body cell the match is in, to show that cell's own text.
    int cell = 0;
    qsizetype cellStart = 0;
    // Counting breaks before the match gives the cell. Example: body "ab\n\ncd" with a match at 4
    // passes two breaks, giving cell 2 starting at 4.
    for (qsizetype i = 0; i < at; ++i)
        if (entry.foldedBody.at(i) == QLatin1Char('\n')) {
            ++cell;
            cellStart = i + 1;
        }
    const QString text = bodyText(m_description.bodyColumns.value(cell), entry.row);
    // Table hits carry the row number and no key.
    return {SearchHit::Rank::Body,
            entry.title,
            excerpt(text, at - cellStart, query.folded.size()),
            entry.row,
            {}};
}

QVector<SearchHit> RecordTableSearch::find(const SearchQuery& query, int limit) const {
    if (!available() || query.folded.isEmpty() || limit <= 0)
        return {};
    if (m_stale)
        rebuild();
    return rankMatches(
        m_entries, query, limit,
        [&](const Entry& entry, bool atStart) {
            return SearchHit{titleRank(atStart), entry.title, entry.title, entry.row, {}};
        },
        [&](const Entry& entry, qsizetype at) { return bodyHit(entry, query, at); });
}

} // namespace norvane::search
