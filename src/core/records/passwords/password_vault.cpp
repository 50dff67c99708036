/*
 * Keeps logins in a six-column table with one caption row, sealed on disk by SecureTableStore.
 * Add, edit and delete are each refused while the store is locked; otherwise they change the
 * table, save at once, and fold the save result, a confirmation and the current row into a
 * RecordOutcome. A login maps to a row as five fields plus comment lines joined into the Comments
 * column, which are split back when read.
 */
#include "records/passwords/password_vault.h"

#include "storage/comma_text.h"

namespace norvane::records {

using storage::RecordOutcome;

namespace {

// Returns the table so it can be prepared inside m_store's initializer; m_table is declared before
// m_store, so it already exists then. Two rows give the caption row and one empty record, with the
// cursor on that record.
storage::RecordTable& setUpTable(storage::RecordTable& table) {
    table.setSize(PasswordVault::ColumnCount, 2);
    table.setFixedRows(1);
    table.setFixedColumns(0);
    table.setRowCells(0, {QStringLiteral("Title"), QStringLiteral("User Name"),
                          QStringLiteral("Account ID"), QStringLiteral("Password"),
                          QStringLiteral("Location"), QStringLiteral("Comments")});
    for (int c = 0; c < PasswordVault::ColumnCount; ++c)
        table.setColumnWidth(c, 125);
    table.setCurrentCell(0, 1);
    return table;
}

RecordOutcome lockedChange() {
    return RecordOutcome::failed(QStringLiteral("The password vault is locked."));
}

} // namespace

PasswordVault::PasswordVault(storage::DataFolder folder, KdfLimits limits)
    : m_table(ColumnCount, 2),
      m_store(setUpTable(m_table), std::move(folder), QString::fromLatin1(kPasswordFile),
              QString::fromLatin1(kTableFile), limits) {
    m_table.setObjectName(QStringLiteral("Stringgrid_Pass"));
}

// Every change ends here, so the file is rewritten after each edit.
RecordOutcome PasswordVault::saved(const QString& confirmation) {
    return RecordOutcome::afterSave(m_store.save(), confirmation, m_table.currentRow());
}

// Extra fields are dropped and missing ones padded with empty strings, so every row gets exactly
// six cells.
static QStringList rowValues(const PasswordVault::Login& login) {
    QStringList values = login.fields.mid(0, 5);
    while (values.size() < 5)
        values.append(QString());
    values.append(storage::commaTextJoin(login.comments));
    return values;
}

RecordOutcome PasswordVault::addLogin(const Login& login) {
    if (!m_store.isUnlocked())
        return lockedChange();
    m_table.AppendRecord(rowValues(login));
    return saved(QStringLiteral("Confirmation, You have added a new password to your list."));
}

RecordOutcome PasswordVault::editCurrentLogin(const Login& login) {
    if (!m_store.isUnlocked())
        return lockedChange();
    const int row = m_table.currentRow();
    // The caption row is never a record.
    if (row < m_table.fixedRows())
        return RecordOutcome::failed(QStringLiteral("Please select a password in the list first."));
    m_table.setRowCells(row, rowValues(login));
    return saved(QStringLiteral("Confirmation, You have changed your password info"));
}

RecordOutcome PasswordVault::deleteCurrentLogin() {
    if (!m_store.isUnlocked())
        return lockedChange();
    if (m_table.currentRow() < m_table.fixedRows())
        return RecordOutcome::failed(QStringLiteral("Please select a password in the list first."));
    m_table.DeleteCurrentRecord();
    return saved(QString());
}

// Only a non-empty clicked cell yields a login, even if other cells of the row hold text; the
// first five columns become the fields.
std::optional<PasswordVault::Login> PasswordVault::loginAtClick(int column, int row) const {
    if (row < m_table.fixedRows() || m_table.cell(column, row).isEmpty())
        return std::nullopt;
    Login login;
    for (int c = 0; c < Comments; ++c)
        login.fields.append(m_table.cell(c, row));
    login.comments = storage::commaTextSplit(m_table.cell(Comments, row));
    return login;
}

QString PasswordVault::informationText(const Login& login) {
    static const char* const labels[] = {"Title:       ", "User Name:   ", "Account ID:  ",
                                         "Password:    ", "Location:    ", "Comments:    "};
    QStringList lines;
    // Fields the login lacks read as empty through value(i).
    for (int i = 0; i < 5; ++i)
        lines.append(QLatin1String(labels[i]) + login.fields.value(i));
    lines.append(QLatin1String(labels[5]) + storage::commaTextJoin(login.comments));
    return lines.join(QLatin1Char('\n'));
}

} // namespace norvane::records
