#pragma once

#include "search/search_source.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QAbstractItemModel;

namespace norvane::search {

// Records that are not a record table (to-do items, cards of a database, mail headers) as a
// search source: the module hands them over as texts when asked. The folded texts are kept and
// collected again only after the module's records changed, so a keystroke scans memory once.
class RecordListSearch : public QObject, public SearchSource {
    Q_OBJECT
public:
    struct Record {
        QString title;
        QStringList body; // searched after the title; a match shows its own text
        int record = -1;
        QString key;
    };
    using Collect = std::function<QVector<Record>()>;

    struct Description {
        QString pageName;
        QString caption;
        Collect collect;
        std::function<bool()> available = {}; // empty: always
    };

    explicit RecordListSearch(Description description, QObject* parent = nullptr);

    // The records changed: the next search collects them again.
    void invalidate() { m_stale = true; }
    // Every change of the model's rows or cells invalidates.
    void watch(const QAbstractItemModel* model);

    QString pageName() const override { return m_description.pageName; }
    QString caption() const override { return m_description.caption; }
    bool available() const override;
    QVector<SearchHit> find(const SearchQuery& query, int limit) const override;

private:
    struct Entry {
        Record record;
        QString foldedTitle;
        QString foldedBody;        // the body texts one after another, each ended by '\n'
        QVector<qsizetype> starts; // where each body text begins in foldedBody
    };
    void rebuild() const;
    SearchHit bodyHit(const Entry& entry, const SearchQuery& query, qsizetype at) const;

    Description m_description;
    mutable QVector<Entry> m_entries;
    mutable bool m_stale = true;
};

} // namespace norvane::search
