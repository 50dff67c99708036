/*
 * Moves POP3 passwords from Mail.dat into the keyring one account at a time.
 * movePop3PasswordsToKeyring collects the rows that hold a password into a shared Move, and
 * storeNext writes them in order, each callback starting the next write. Only after the last write
 * succeeds does finish empty the rows' cells and save the file. The first failed write ends the
 * run with done(0, error) and leaves the book untouched.
 */
#include "groupware/pop3_password_move.h"

#include "groupware/account_keyring.h"

#include <memory>

namespace norvane::groupware {

QString pop3KeyringKey(const mail::MailAccount& account) {
    return QStringLiteral("pop3:%1@%2:%3").arg(account.userName, account.host, account.port);
}

namespace {

// Every pending keyring callback captures the shared pointer to this, which keeps it alive until
// the last callback has run.
struct Move {
    mail::MailAccountBook* book;
    QString path;
    QVector<int> rows; // account rows with a password in the file
    int next = 0;
    std::function<void(int, const QString&)> done;
    QObject* context;
};

void finish(const std::shared_ptr<Move>& move) {
    storage::RecordTable& table = move->book->table();
    for (int row : std::as_const(move->rows))
        table.setCell(3, row, QString());
    const storage::IoResult saved = move->book->save(move->path);
    // done gets the count only when the save succeeded; a failed save reports 0 with its message,
    // even though the keyring already holds the passwords.
    move->done(saved ? int(move->rows.size()) : 0, saved ? QString() : saved.message);
}

// Each write starts only after the previous one has answered; when next reaches the end of rows,
// finish runs.
void storeNext(const std::shared_ptr<Move>& move) {
    if (move->next == move->rows.size())
        return finish(move);
    const mail::MailAccount account = move->book->account(move->rows.at(move->next));
    AccountKeyring::write(
        pop3KeyringKey(account), account.password,
        [move](bool stored, const QString& error) {
            if (!stored)
                return move->done(0, error);
            ++move->next;
            storeNext(move);
        },
        move->context);
}

} // namespace

void movePop3PasswordsToKeyring(mail::MailAccountBook& book, const QString& mailDatPath,
                                std::function<void(int moved, const QString& problem)> done,
                                QObject* context) {
    auto move = std::make_shared<Move>(Move{&book, mailDatPath, {}, 0, std::move(done), context});
    const storage::RecordTable& table = book.table();
    // Rows are scanned from 1, and only account rows with a non-empty password are collected.
    for (int row = 1; row < table.rowCount(); ++row)
        if (book.isAccountRow(row) && !book.account(row).password.isEmpty())
            move->rows << row;
    // With nothing to move, done is called at once and the file is not saved.
    if (move->rows.isEmpty())
        return move->done(0, QString());
    storeNext(move);
}

} // namespace norvane::groupware
