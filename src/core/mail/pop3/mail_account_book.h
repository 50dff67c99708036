#pragma once

#include "mail/pop3/pop3_client.h"
#include "storage/io_result.h"
#include "storage/record_table.h"

#include <QStringList>

namespace norvane::mail {

// One mail account as the account table keeps it (one row, eight cells).
struct MailAccount {
    QString name;
    QString host;
    QString userName;
    QString password;
    QString port = QStringLiteral("110");
    QString address;
    // Log in over a connection without TLS when the server offers no STLS. Only a "Yes" the
    // user set allows it; rows from files written before the switch existed say no.
    bool plainLogin = false;
    QString caFile;

    QStringList cells() const;
    static MailAccount fromCells(const QStringList& cells);
};

// How an account connects: port 995 (or a host written "pop3s://host") is TLS from the first
// byte; any other port upgrades with STLS, and logs in plainly only when the account allows it.
// Returns false with a message for a port that is not a port.
bool settingsForAccount(const MailAccount& account, Pop3Settings& settings, QString* error);

// The account list of the mailbox page, kept in "Mail.dat" (grid file, mode 0600: it holds
// passwords). Columns 0-5 are those of every "Mail.dat"; 6 and 7 (hidden) hold the plain-login
// switch and the certificate file.
class MailAccountBook {
public:
    static constexpr int ColumnCount = 8;

    MailAccountBook();

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }

    storage::IoResult load(const QString& path);
    storage::IoResult save(const QString& path);
    // The shutdown save; skipped when the file could not be read and nothing changed since, so
    // an unreadable file is never replaced by an empty table.
    storage::IoResult saveAtShutdown(const QString& path);

    int accountCount() const;
    bool isAccountRow(int row) const;
    MailAccount account(int row) const;

    // Each returns the save's outcome; `row` receives the account's row after sorting. An account
    // with a blank name is refused before anything changes.
    storage::IoResult addAccount(const MailAccount& account, const QString& path,
                                 int* row = nullptr);
    storage::IoResult editAccount(int row, const MailAccount& account, const QString& path,
                                  int* newRow = nullptr);
    storage::IoResult deleteAccount(int row, const QString& path);

private:
    void setDesignWidths();
    void prepareColumns();
    int rowOf(const QStringList& cells) const;

    storage::RecordTable m_table;
    bool m_loadFailed = false;
};

} // namespace norvane::mail
