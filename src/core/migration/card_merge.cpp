/*
 * Merges the Windows program's contact cards into our SQLite card database. importContactCards
 * finds the Jet file through windowsCardDatabase, reads its card table and points picture paths
 * into our data folder. mergeCards then appends only the cards not already there. FilePlacement
 * decides where unreadable copies and kept originals go, and ModuleReport gathers counts and
 * notes. The target database is the one named by the first line of our own "Load.dat", switched to
 * its SQLite counterpart when that name is a Jet file.
 */
#include "migration/card_merge.h"

#include "contacts/cards/card_database.h"
#include "contacts/cards/card_store.h"
#include "contacts/cards/mdb_import.h"
#include "storage/data_files.h"
#include "storage/text_list.h"

#include <QDir>
#include <QFileInfo>

namespace norvane::migration {

using contacts::CardRecord;
using storage::IoResult;

namespace {

// Returns an empty string for an empty path or an unreadable file, and also when the file has no
// lines, because value(0) gives an empty string then.
QString firstLine(const QString& path) {
    QStringList lines;
    if (path.isEmpty() || !storage::ReadTextList(lines, path))
        return {};
    return lines.value(0).trimmed();
}

// Our card database: the one our "Load.dat" names, its SQLite twin for a Jet name.
QString ourCardDatabase(const storage::DataFolder& folder) {
    // The stored relative path may use backslashes, so they become slashes before DataFolder::path
    // builds the real path.
    const QString named =
        firstLine(folder.path(storage::relativePath(storage::DataFile::ContactCardDatabasePath)
                                  .replace(QLatin1Char('\\'), QLatin1Char('/'))));
    const QString path = contacts::resolveCardDatabasePath(folder, named);
    return contacts::isJetDatabasePath(path) ? contacts::importedDatabasePath(path) : path;
}

} // namespace

// Duplicates are found by comparing all field values at once. Each card is checked against the
// stored cards and against the cards already picked in this call, so repeats in the input count
// once. Example: the store holds B and the input is A, A, B; only the first A is added, so added
// is 1.
IoResult mergeCards(const QString& sqlitePath, const QVector<CardRecord>& cards, int& added) {
    added = 0;
    // A missing database is created first, with its parent folders, so that open and readAll below
    // work on a fresh data folder.
    if (!QFileInfo::exists(sqlitePath)) {
        QDir().mkpath(QFileInfo(sqlitePath).absolutePath());
        if (IoResult made = contacts::ContactCardStore::createDatabase(sqlitePath); !made)
            return made;
    }
    contacts::ContactCardStore store;
    if (IoResult opened = store.open(sqlitePath); !opened)
        return opened;
    QVector<CardRecord> existing;
    if (IoResult read = store.readAll(existing, contacts::CardOrder::defaultOrder()); !read)
        return read;
    QVector<CardRecord> fresh;
    for (const CardRecord& card : cards) {
        const auto same = [&card](const CardRecord& other) { return other.values == card.values; };
        if (std::none_of(existing.cbegin(), existing.cend(), same) &&
            std::none_of(fresh.cbegin(), fresh.cend(), same))
            fresh.append(card);
    }
    // Ids play no part in the comparison above; each appended card is given id 0 rather than the
    // id it had in the Windows file.
    for (CardRecord& card : fresh)
        card.id = 0;
    added = int(fresh.size());
    // When nothing is new, the store is not written at all.
    return fresh.isEmpty() ? IoResult::success() : store.appendAll(fresh);
}

// The name comes from the first line of the copy's "Load.dat", or the built-in default when that
// line is empty. If relativeOfWindowsPath places the name inside the copy, it is joined to the
// root; otherwise the name is looked up with find, which may give an empty path.
QString windowsCardDatabase(const WindowsFolder& source, QString* named) {
    QString text = firstLine(source.find(u"Load.dat"));
    if (text.isEmpty())
        text = QString::fromLatin1(contacts::WindowsCardDatabase);
    if (named)
        *named = text;
    const QString relative = source.relativeOfWindowsPath(text);
    return relative.isEmpty() ? source.find(text) : source.root() + QLatin1Char('/') + relative;
}

void importContactCards(const WindowsFolder& source, FilePlacement& placement,
                        ModuleReport& report) {
    QString named;
    const QString mdb = windowsCardDatabase(source, &named);
    if (mdb.isEmpty()) {
        // With no "Load.dat" at all and the default database absent, the folder simply has no
        // cards, so nothing is reported.
        if (source.find(u"Load.dat").isEmpty())
            return;
        report.notBroughtIn << QStringLiteral("the card database %1 named in Load.dat is not in "
                                              "the folder")
                                   .arg(named);
        return;
    }
    const QString relative = QDir(source.root()).relativeFilePath(mdb);
    contacts::TableRows rows;
    QVector<CardRecord> cards;
    // A failure to read the table or to turn its rows into cards sends the file under
    // Imported/unreadable and into the report, with the copy's path or the copy's own error.
    IoResult read = contacts::readMdbTable(mdb, contacts::ContactCardStore::TableName, rows);
    if (read)
        read = contacts::cardsFromTableRows(rows, cards);
    if (!read) {
        QString aside;
        const IoResult kept = placement.keepAside(relative, mdb, &aside);
        report.keptAside << QStringLiteral("%1: %2 (copy: %3)")
                                .arg(relative, read.message, kept ? aside : kept.message);
        return;
    }
    int rewritten = 0;
    // Only picture paths that resolve inside the Windows copy are rewritten, to the same relative
    // place in our data folder; other paths stay as they were.
    for (CardRecord& card : cards) {
        QString& image = card.value(contacts::CardField::Image);
        const QString inCopy = source.relativeOfWindowsPath(image);
        if (!inCopy.isEmpty()) {
            image = placement.target().path(inCopy);
            ++rewritten;
        }
    }
    int added = 0;
    if (IoResult merged = mergeCards(ourCardDatabase(placement.target()), cards, added); !merged) {
        report.notBroughtIn << QStringLiteral("%1: %2").arg(relative, merged.message);
        return;
    }
    // The file counts as brought in even when every card was already there and added is 0.
    ++report.files;
    report.records += added;
    if (added < cards.size())
        report.notes << QStringLiteral("%1: %2 card(s) were already there")
                            .arg(relative)
                            .arg(cards.size() - added);
    if (rewritten > 0)
        report.notes << QStringLiteral("%1: %2 picture path(s) now point into the data folder")
                            .arg(relative)
                            .arg(rewritten);
    // The original is kept only after a successful merge; a failure to copy it becomes a note, not
    // an error.
    if (IoResult kept = placement.keepOriginal(relative, mdb); !kept)
        report.notes << kept.message;
}

} // namespace norvane::migration
