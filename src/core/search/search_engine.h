#pragma once

#include "search/search_source.h"

#include <QObject>
#include <functional>
#include <memory>

namespace norvane::search {

// The hits of one module, under its heading.
struct SearchGroup {
    QString pageName;
    QString caption;
    QVector<SearchHit> hits;
    const SearchSource* source = nullptr; // for opening a hit
};

// Every module's search source, registered by the module as its page is built, and the one
// search over all of them.
class SearchEngine : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const SearchHit& hit)>;

    using QObject::QObject;
    ~SearchEngine() override;

    // `open` shows the module's page on the record of a hit. The source lives as long as the
    // engine or until removed.
    void add(std::shared_ptr<SearchSource> source, Opener open);
    void remove(const SearchSource* source);
    int sourceCount() const { return static_cast<int>(m_sources.size()); }

    // Groups with at least one hit, in the order the modules were registered; at most
    // `perModule` hits each.
    QVector<SearchGroup> search(const QString& text, int perModule = 20) const;
    void open(const SearchGroup& group, const SearchHit& hit) const;

private:
    struct Registered {
        std::shared_ptr<SearchSource> source;
        Opener open;
    };
    std::vector<Registered> m_sources;
};

} // namespace norvane::search
