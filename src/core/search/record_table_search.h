#pragma once

#include "search/search_source.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace norvane::storage {
class RecordTable;
struct RecordDescription;
} // namespace norvane::storage

namespace norvane::search {

// A record table as a search source: some columns make the title, others the body (never the
// columns of secrets). The folded text of each record is kept and rebuilt only after the table
// changed, so a keystroke scans memory once.
class RecordTableSearch : public QObject, public SearchSource {
    Q_OBJECT
public:
    struct Description {
        QString pageName;
        QString caption;
        QVector<int> titleColumns; // joined by spaces (first, middle and last name)
        QVector<int> bodyColumns;
        std::function<bool()> available; // empty: always
        // Body columns kept as comma text: searched and shown as their lines, not their quotes.
        QVector<int> commaTextColumns = {};
    };

    // The columns a record description offers the search: `titleColumns` as the title (none: the
    // first shown field), every other field as the body; pictures, hidden fields and the number
    // column of a numbered table are never searched.
    static Description describe(const storage::RecordDescription& fields, QString pageName,
                                QString caption, QVector<int> titleColumns = {},
                                bool numbered = false);

    RecordTableSearch(storage::RecordTable& table, Description description,
                      QObject* parent = nullptr);

    QString pageName() const override { return m_description.pageName; }
    QString caption() const override { return m_description.caption; }
    bool available() const override;
    QVector<SearchHit> find(const SearchQuery& query, int limit) const override;

private:
    struct Entry {
        int row;
        QString title;
        QString foldedTitle;
        QString foldedBody; // body cells joined by '\n'
    };
    void rebuild() const;
    QString bodyText(int column, int row) const;
    SearchHit bodyHit(const Entry& entry, const SearchQuery& query, qsizetype at) const;

    QPointer<storage::RecordTable> m_table;
    Description m_description;
    mutable QVector<Entry> m_entries;
    mutable bool m_stale = true;
};

} // namespace norvane::search
