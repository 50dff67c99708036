/*
 * Brings the Windows program's plain password or card table into the encrypted store of our
 * matching module. importSecureTable reads the file's bytes and builds the module over the data
 * folder. It parses the bytes into a plain RecordTable with the same multi-line setting as the
 * module's own table. sealInto then opens the store with the given password, appends only the rows
 * the table lacks through appendMissingRows, saves only when something was added, and locks the
 * store again on each path once it has opened. Outcomes go into the ModuleReport as file and
 * record counts, notes, notBroughtIn or keptAside lines.
 */
#include "migration/secure_import.h"

#include "records/credit_cards/credit_card_book.h"
#include "records/passwords/password_vault.h"
#include "storage/file_text.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

namespace norvane::migration {

using records::SecureTableStore;
using storage::IoResult;

namespace {

// Drops trailing empty cells, so two rows compare equal whatever column count their tables have:
// {"a","b","",""} becomes {"a","b"}, and an all-empty row becomes an empty list.
QStringList trimmedRow(const storage::RecordTable& table, int row) {
    QStringList cells = table.rowCells(row);
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// Index of the last non-empty row from row 1 on; 0 when every such row is empty, so appending then
// starts at row 1.
int lastFilledRow(const storage::RecordTable& table) {
    int last = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        if (!table.isRowEmpty(row))
            last = row;
    return last;
}

// Opens our store with the password: sets the first one when there is none.
QString openWith(SecureTableStore& store, const QString& password) {
    // A failed load of the password file stops here, before the store's state is looked at.
    if (IoResult loaded = store.loadPasswordFile(); !loaded)
        return loaded.message;
    // A store with no password yet takes this one as its password; otherwise this password must
    // unlock the one it has.
    const SecureTableStore::Result opened = store.state() == SecureTableStore::State::NoPassword
                                                ? store.setPassword(password, password)
                                                : store.unlock(password);
    // A wrong password gets its own message telling the user which password a second import needs.
    if (opened.outcome == SecureTableStore::Outcome::WrongPassword)
        return QStringLiteral("the store in the data folder already has a password of its own; "
                              "import again with that password to add these records to it");
    // An empty result means the store is open; any other failure passes its own message through.
    return opened.ok() ? QString() : opened.message;
}

void sealInto(storage::RecordTable& table, SecureTableStore& store,
              const storage::RecordTable& plain, const QString& relative, const QString& password,
              ModuleReport& report) {
    // When the store cannot be opened, no rows are merged and the file is not counted.
    if (const QString problem = openWith(store, password); !problem.isEmpty()) {
        report.notBroughtIn << QStringLiteral("%1: %2").arg(relative, problem);
        return;
    }
    // Only rows the table lacks are added, so importing the same file a second time adds nothing.
    const int added = appendMissingRows(table, plain);
    // No save happens when nothing was added, so a repeated import does not write the store again.
    if (added > 0)
        if (IoResult saved = store.save(); !saved) {
            report.notBroughtIn << QStringLiteral("%1: %2").arg(relative, saved.message);
            // The store is locked even after a failed save, and the added rows are not counted in
            // the report.
            store.lock();
            return;
        }
    store.lock();
    // The file counts as brought in even when added is 0, because all its rows were already there.
    ++report.files;
    report.records += added;
    report.notes << QStringLiteral("%1 is sealed in the encrypted store; it opens with the "
                                   "password given for the import")
                        .arg(relative);
}

} // namespace

// Snapshots the target's trimmed rows as the duplicate list, then puts each new source row after
// the last filled target row, widening columns and growing rows as needed. Each appended row joins
// the list, so a row repeated in the source is added once. Take rowCount 4 with row 3 empty: the
// last filled row is 2 and next is 3. The first new row reuses row 3, and the second calls
// setRowCount(5).
int appendMissingRows(storage::RecordTable& target, const storage::RecordTable& source) {
    QVector<QStringList> have;
    for (int row = 1; row < target.rowCount(); ++row)
        have.append(trimmedRow(target, row));
    int next = lastFilledRow(target) + 1;
    int added = 0;
    // The loop has no early return, so endBulkChange always closes this bulk change.
    target.beginBulkChange();
    if (target.columnCount() < source.columnCount())
        target.setColumnCount(source.columnCount());
    for (int row = 1; row < source.rowCount(); ++row) {
        const QStringList cells = trimmedRow(source, row);
        if (cells.isEmpty() || have.contains(cells))
            continue;
        if (next >= target.rowCount())
            target.setRowCount(next + 1);
        target.setRowCells(next++, cells);
        have.append(cells);
        ++added;
    }
    target.endBulkChange();
    return added;
}

// The module object exists only for this call, built over placement.target(); the lambda works on
// its table and store.
void importSecureTable(ImportKind kind, const QString& sourcePath, const QString& relative,
                       const QString& password, const records::KdfLimits& limits,
                       FilePlacement& placement, ModuleReport& report) {
    QByteArray bytes;
    if (IoResult read = storage::readFileBytes(sourcePath, bytes); !read) {
        report.notBroughtIn << QStringLiteral("%1: %2").arg(relative, read.message);
        return;
    }
    if (bytes.isEmpty()) {
        report.notes << QStringLiteral("%1 is empty; nothing to bring in").arg(relative);
        return;
    }
    // Read as the module reads its own file, so a second import finds the same rows.
    const auto bringIn =
        [&](storage::RecordTable& table, SecureTableStore& store) {
            // A parse failure copies the source aside through placement and reports either the
            // copy's path or why no copy was made. The password is checked only after parsing, so
            // an unreadable file is kept aside even without one.
            storage::RecordTable plain;
            plain.setMultiLine(table.isMultiLine());
            if (IoResult parsed = storage::readGridBytes(plain, bytes, sourcePath); !parsed) {
                QString aside;
                const IoResult kept = placement.keepAside(relative, sourcePath, &aside);
                report.keptAside << QStringLiteral("%1: %2 (copy: %3)")
                                        .arg(relative, parsed.message, kept ? aside : kept.message);
                return;
            }
            // Without a password the parsed rows are dropped and the file is listed as not brought
            // in.
            if (password.isEmpty()) {
                report.notBroughtIn
                    << QStringLiteral("%1: no password was given to seal it with").arg(relative);
                return;
            }
            sealInto(table, store, plain, relative, password, report);
        };
    // Every kind other than Passwords is treated as the card book.
    if (kind == ImportKind::Passwords) {
        records::PasswordVault vault(placement.target(), limits);
        bringIn(vault.table(), vault.store());
    } else {
        records::CreditCardBook book(placement.target(), limits);
        bringIn(book.table(), book.store());
    }
}

} // namespace norvane::migration
