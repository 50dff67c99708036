// Reads fuzzed bytes as the settings file that holds the web search table, as the browser page
// does at start, then builds every search the side bar can run and writes the table back and
// reads it again. Whatever the bytes: every address is usable or empty, every search is a valid
// web address or none, and the table reads back as it was written.
#include "collections/browser/movie_searches.h"
#include "collections/browser/web_search_table.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::collections;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("organizer.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    WebSearchTable table;
    {
        QSettings settings(path, QSettings::IniFormat);
        table.read(settings);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                           qsizetype(std::min<size_t>(size, 200)));
    for (auto button :
         {MovieSearchButton::Trailer, MovieSearchButton::Cover, MovieSearchButton::Info,
          MovieSearchButton::FilmArchive, MovieSearchButton::Imdb}) {
        const MovieSearchPlan plan = planMovieSearch(table, button, text, QStringLiteral("1982"));
        if (plan.caption.isEmpty() || plan.loads.isEmpty())
            std::abort();
        for (const auto& load : plan.loads)
            if (!load.url.isEmpty() && (!load.url.isValid() || load.url.scheme().isEmpty()))
                std::abort();
    }
    const QString out = folder.filePath(QStringLiteral("out.ini"));
    QFile::remove(out);
    {
        QSettings settings(out, QSettings::IniFormat);
        table.write(settings);
    }
    WebSearchTable again;
    {
        QSettings settings(out, QSettings::IniFormat);
        again.read(settings);
    }
    for (int s = 0; s < WebSearchTable::ServiceCount; ++s)
        if (again.address(WebSearchTable::Service(s)) != table.address(WebSearchTable::Service(s)))
            std::abort();
    return 0;
}
