#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

class QSettings;

namespace norvane::collections {

// The addresses of the web services the browser page searches and opens, one editable row per
// service in the settings ("WebSearches" group). A search address holds "{query}" where the
// encoded query text goes.
class WebSearchTable {
public:
    enum Service {
        YouTubeTrailers,
        GoogleImages,
        FilmArchive,
        ImdbFind,
        YahooMovies,
        Mrqe,
        MovieWeb,
        MoneyExchange,
        UpdateFile,
        ServiceCount
    };

    WebSearchTable(); // the public defaults

    static QString key(Service service);
    static QString defaultAddress(Service service);

    QString address(Service service) const { return m_addresses.value(service); }
    void setAddress(Service service, const QString& address);

    // Reads the rows present in `settings` over the defaults; an empty or unusable row keeps
    // the default, except the update file, which the user may switch off with an empty row.
    void read(QSettings& settings);
    // Writes every row, so the user finds the whole table to edit.
    void write(QSettings& settings) const;
    // The table of the program's settings file; rows it lacks are written there with their
    // defaults, so the user finds the whole table to edit.
    static WebSearchTable fromProgramSettings();

    // The service's address with `query` percent-encoded into it; an invalid URL when the row
    // holds no usable address.
    QUrl searchUrl(Service service, const QString& query) const;
    // The address of a service that takes no query (the currency page, the version file).
    QUrl pageUrl(Service service) const;

private:
    QHash<int, QString> m_addresses;
};

} // namespace norvane::collections
