/*
 * Keeps one address per web service, starting from built-in defaults and overlaid by the
 * "WebSearches" group of the settings. The constructor fills every service from kRows, whose order
 * must follow the Service enum, and read replaces only the rows that pass usable().
 * fromProgramSettings reads the program's settings, then writes the whole table back when the
 * group holds fewer keys than there are services. searchUrl and pageUrl turn a row into a QUrl and
 * give an empty one when the row does not parse.
 */
#include "collections/browser/web_search_table.h"

#include "storage/program_settings.h"

#include <QSettings>

namespace norvane::collections {

namespace {

const char kGroup[] = "WebSearches";
const char kQuery[] = "{query}";

struct Row {
    const char* key;
    const char* address;
};

// Public services only; the film archive holds films whose copyright has run out.
const Row kRows[WebSearchTable::ServiceCount] = {
    {"YouTubeTrailers", "https://www.youtube.com/results?search_query={query}"},
    {"GoogleImages", "https://www.google.com/search?tbm=isch&q={query}"},
    {"FilmArchive", "https://archive.org/search?query={query}&and%5B%5D=mediatype%3A%22movies%22"},
    {"ImdbFind", "https://www.imdb.com/find?q={query}"},
    {"YahooMovies", "https://search.yahoo.com/search?p={query}"},
    {"Mrqe", "https://www.mrqe.com/search?q={query}"},
    {"MovieWeb", "https://movieweb.com/search/?search={query}"},
    {"MoneyExchange", "https://www.ecb.europa.eu/stats/policy_and_exchange_rates/"
                      "euro_reference_exchange_rates/html/index.en.html"},
    {"UpdateFile", "https://norvane-organizer.example.org/latest-version.txt"},
};

bool usable(QString address) {
    // The marker is swapped for a plain letter first, because its braces are not allowed in a
    // strictly parsed URL.
    address.replace(QLatin1String(kQuery), QLatin1String("x"));
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && address.size() <= 2048;
}

} // namespace

WebSearchTable::WebSearchTable() {
    for (int s = 0; s < ServiceCount; ++s)
        m_addresses.insert(s, defaultAddress(Service(s)));
}

QString WebSearchTable::key(Service service) {
    return QString::fromLatin1(kRows[service].key);
}

QString WebSearchTable::defaultAddress(Service service) {
    return QString::fromLatin1(kRows[service].address);
}

void WebSearchTable::setAddress(Service service, const QString& address) {
    // Addresses are stored trimmed, so blanks around a hand-edited row never reach the URL.
    m_addresses.insert(service, address.trimmed());
}

void WebSearchTable::read(QSettings& settings) {
    settings.beginGroup(QLatin1String(kGroup));
    for (int s = 0; s < ServiceCount; ++s) {
        const QVariant value = settings.value(key(Service(s)));
        if (!value.isValid())
            continue;
        const QString address = value.toString().trimmed();
        // An empty row fails usable(), so the update file's row is the only one that can be set
        // empty.
        if (usable(address) || (s == UpdateFile && address.isEmpty()))
            setAddress(Service(s), address);
    }
    settings.endGroup();
}

void WebSearchTable::write(QSettings& settings) const {
    settings.beginGroup(QLatin1String(kGroup));
    for (int s = 0; s < ServiceCount; ++s)
        settings.setValue(key(Service(s)), address(Service(s)));
    settings.endGroup();
}

WebSearchTable WebSearchTable::fromProgramSettings() {
    const std::unique_ptr<QSettings> settings = storage::openProgramSettings();
    WebSearchTable table;
    table.read(*settings);
    settings->beginGroup(QLatin1String(kGroup));
    // Only keys are counted, not their names, so any ServiceCount keys in the group count as
    // complete.
    const bool complete = settings->childKeys().size() >= ServiceCount;
    settings->endGroup();
    if (!complete && settings->isWritable())
        table.write(*settings);
    return table;
}

QUrl WebSearchTable::searchUrl(Service service, const QString& query) const {
    QString text = address(service);
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(query));
    // Every marker in the row is replaced; the query "Alien 1979 Trailer" goes in as
    // "Alien%201979%20Trailer".
    if (text.contains(QLatin1String(kQuery)))
        text.replace(QLatin1String(kQuery), encoded);
    else
        text += encoded; // a row written without the marker takes the query at its end
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

QUrl WebSearchTable::pageUrl(Service service) const {
    const QString text = address(service);
    const QUrl url(text, QUrl::StrictMode);
    // An empty row, such as a switched-off update file, gives an empty QUrl.
    return !text.isEmpty() && url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

} // namespace norvane::collections
