/*
 * Stores mail accounts as rows of a RecordTable and turns an account into POP3 connection
 * settings. Row 0 of the table holds the captions, and every row from 1 on is an account. load
 * reads the grid file, and prepareColumns then widens old six-column tables and refills any blank
 * caption. Each add, edit and delete writes the whole table back through save. After an add or an
 * edit the table is re-sorted on column 0, and rowOf finds where the account landed by matching
 * its cells. A failed load sets m_loadFailed, which keeps saveAtShutdown from writing until a
 * later save succeeds.
 */
#include "mail/pop3/mail_account_book.h"

#include "storage/file_text.h"
#include "storage/grid_file.h"

#include <QFileDevice>

namespace norvane::mail {

namespace {

// Row 0 captions in column order. prepareColumns indexes this list by column, so it needs
// ColumnCount entries; it has eight.
const QStringList captions = {
    QStringLiteral("Email Name"),  QStringLiteral("Mail Server Account"),
    QStringLiteral("UserName"),    QStringLiteral("Password"),
    QStringLiteral("Port"),        QStringLiteral("Email Address"),
    QStringLiteral("Plain Login"), QStringLiteral("Certificate File"),
};

// The plain-login cell is written as "Yes" or "No". fromCells compares it to "Yes" ignoring case,
// so "yes" counts as yes and any other text, empty included, counts as no.
const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");

} // namespace

QStringList MailAccount::cells() const {
    return {name, host, userName, password, port, address, plainLogin ? yes : no, caFile};
}

MailAccount MailAccount::fromCells(const QStringList& cells) {
    MailAccount account;
    // A short row, such as one read from a six-column file, gives empty strings for the missing
    // cells instead of reading past the end. So caFile comes out empty and plainLogin false.
    const auto at = [&](int i) { return i < cells.size() ? cells.at(i) : QString(); };
    account.name = at(0);
    account.host = at(1);
    account.userName = at(2);
    account.password = at(3);
    account.port = at(4);
    account.address = at(5);
    account.plainLogin = at(6).compare(yes, Qt::CaseInsensitive) == 0;
    account.caFile = at(7);
    return account;
}

bool settingsForAccount(const MailAccount& account, Pop3Settings& settings, QString* error) {
    QString host = account.host.trimmed();
    bool forceTls = false;
    if (host.startsWith(QLatin1String("pop3s://"), Qt::CaseInsensitive)) {
        forceTls = true;
        host = host.mid(8);
    } else if (host.startsWith(QLatin1String("pop3://"), Qt::CaseInsensitive)) {
        host = host.mid(7);
    }
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty()) {
        if (error)
            *error = QStringLiteral("Enter the mail server (Host) of the account.");
        return false;
    }
    int port = forceTls ? 995 : 110;
    // A non-blank port cell replaces the default. Parsing happens on the trimmed text, but the
    // error message quotes the cell as the user typed it. "0", "70000" and "abc" are all refused.
    if (const QString text = account.port.trimmed(); !text.isEmpty()) {
        bool ok = false;
        port = text.toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            if (error)
                *error = QStringLiteral("The port \"%1\" is not a number from 1 to 65535.")
                             .arg(account.port);
            return false;
        }
    }
    settings.host = host;
    settings.port = port;
    settings.userName = account.userName;
    settings.password = account.password;
    settings.caFile = account.caFile.trimmed();
    if (forceTls || port == 995)
        settings.security = Pop3Security::Tls;
    else
        settings.security =
            account.plainLogin ? Pop3Security::StartTlsIfOffered : Pop3Security::StartTlsRequired;
    return true;
}

// The table starts sorted on column 0, with hidden columns sized and captions filled, before any
// file is loaded.
MailAccountBook::MailAccountBook() : m_table(ColumnCount, 1) {
    m_table.SortOnColumn(0);
    setDesignWidths();
    prepareColumns();
}

void MailAccountBook::setDesignWidths() {
    // Only column 0 gets a visible width. Columns 1-4, 6 and 7 are set to width 0, and column 5
    // (the address) is left as it is.
    m_table.setColumnWidth(0, 185);
    for (int c = 1; c <= 4; ++c)
        m_table.setColumnWidth(c, 0);
    m_table.setColumnWidth(6, 0);
    m_table.setColumnWidth(7, 0);
}

void MailAccountBook::prepareColumns() {
    // Files from before the last two columns existed have six; the table keeps eight.
    if (m_table.columnCount() < ColumnCount) {
        const int old = m_table.columnCount();
        m_table.setColumnCount(ColumnCount);
        for (int c = old; c < ColumnCount; ++c)
            m_table.setColumnWidth(c, 0);
    }
    // Only blank captions are filled in, so any captions the file already has are kept.
    for (int c = 0; c < ColumnCount; ++c)
        if (m_table.cell(c, 0).isEmpty())
            m_table.setCell(c, 0, captions.at(c));
}

storage::IoResult MailAccountBook::load(const QString& path) {
    // Widths are reset before the read and columns repaired after it, all inside one bulk change.
    // A read that fails still goes through prepareColumns, so row 0 always has its captions.
    m_table.beginBulkChange();
    setDesignWidths();
    auto result = storage::ReadGridFile(m_table, path);
    prepareColumns();
    m_table.endBulkChange();
    m_loadFailed = !result;
    return result;
}

storage::IoResult MailAccountBook::save(const QString& path) {
    // The file holds passwords: readable by the user alone.
    const int ownerOnly = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadUser | QFileDevice::WriteUser);
    auto result = storage::saveFileAtomically(path, storage::gridFileBytes(m_table), ownerOnly);
    // After a successful write the file matches the table, so the shutdown save is allowed again
    // even if the earlier load failed.
    if (result)
        m_loadFailed = false;
    return result;
}

storage::IoResult MailAccountBook::saveAtShutdown(const QString& path) {
    if (m_loadFailed)
        return storage::IoResult::success();
    return save(path);
}

int MailAccountBook::accountCount() const {
    int count = 0;
    // Counting starts at 1 to skip the captions. An empty row, such as the one kept after the last
    // account is deleted, does not count.
    for (int r = 1; r < m_table.rowCount(); ++r)
        count += isAccountRow(r) ? 1 : 0;
    return count;
}

bool MailAccountBook::isAccountRow(int row) const {
    return row >= 1 && row < m_table.rowCount() && !m_table.isRowEmpty(row);
}

MailAccount MailAccountBook::account(int row) const {
    return MailAccount::fromCells(m_table.rowCells(row));
}

int MailAccountBook::rowOf(const QStringList& cells) const {
    // Returns the first account row whose cells equal the given ones, comparing only as many
    // columns as `cells` has. With two identical accounts the upper one is found; with no match
    // the result is -1.
    for (int r = 1; r < m_table.rowCount(); ++r) {
        bool same = true;
        for (int c = 0; c < cells.size() && same; ++c)
            same = m_table.cell(c, r) == cells.at(c);
        if (same)
            return r;
    }
    return -1;
}

storage::IoResult MailAccountBook::addAccount(const MailAccount& account, const QString& path,
                                              int* row) {
    // An account without a name could not be told apart in the list.
    if (account.name.trimmed().isEmpty())
        return storage::IoResult::failure(QStringLiteral("Enter an Email Name for the account."));
    // The table changes before the save, so when the save fails the account is still listed but
    // not on disk. Sorting can move the appended row, so rowOf finds it again.
    const QStringList cells = account.cells();
    m_table.AppendRecord(cells);
    m_table.SortOnColumn(0);
    const int at = rowOf(cells);
    m_table.setCurrentCell(0, at);
    if (row)
        *row = at;
    return save(path);
}

storage::IoResult MailAccountBook::editAccount(int row, const MailAccount& account,
                                               const QString& path, int* newRow) {
    // Row 0 holds the captions; an edit with no account chosen must not overwrite them.
    if (row < 1 || row >= m_table.rowCount())
        return storage::IoResult::success();
    // An out-of-range row returns success without saving anything. Here the file is written before
    // the re-sort, and then the new position is found with rowOf.
    const QStringList cells = account.cells();
    m_table.beginBulkChange();
    m_table.setRowCells(row, cells);
    m_table.endBulkChange();
    auto result = save(path);
    m_table.SortOnColumn(0);
    const int at = rowOf(cells);
    m_table.setCurrentCell(0, at);
    if (newRow)
        *newRow = at;
    return result;
}

storage::IoResult MailAccountBook::deleteAccount(int row, const QString& path) {
    if (row < 1 || row >= m_table.rowCount())
        return storage::IoResult::success();
    // DeleteCurrentRecord acts on the current cell, so the row is made current first. With exactly
    // two rows (captions plus one account) the account row is blanked rather than removed.
    m_table.setCurrentCell(0, row);
    if (m_table.rowCount() == 2) {
        // The last account: keep the empty row a new account fills.
        m_table.beginBulkChange();
        m_table.setRowCells(1, QStringList());
        m_table.endBulkChange();
    } else {
        m_table.DeleteCurrentRecord();
    }
    m_table.SortOnColumn(0);
    return save(path);
}

} // namespace norvane::mail
