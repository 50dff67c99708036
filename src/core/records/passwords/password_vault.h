#pragma once

#include "records/secure_store/secure_table_store.h"
#include "storage/data_files.h"
#include "storage/record_outcome.h"
#include "storage/record_table.h"

#include <QStringList>
#include <optional>

namespace norvane::records {

// The password vault: the login table `Stringgrid_Pass` kept sealed in "Passwords.dat" behind the
// vault password whose hash lives in "Password.ini".
class PasswordVault {
public:
    static constexpr const char* kTableFile = storage::dataFilePath(storage::DataFile::Passwords);
    static constexpr const char* kPasswordFile =
        storage::dataFilePath(storage::DataFile::VaultPassword);
    enum Column { Title, UserName, AccountId, Password, Location, Comments, ColumnCount };

    // One login as the add panel shows it: five fields and the comment lines.
    struct Login {
        QStringList fields; // title, user name, account id, password, location
        QStringList comments;
    };

    explicit PasswordVault(storage::DataFolder folder, KdfLimits limits = KdfLimits::interactive());

    storage::RecordTable& table() { return m_table; }
    SecureTableStore& store() { return m_store; }

    storage::RecordOutcome addLogin(const Login& login);
    storage::RecordOutcome editCurrentLogin(const Login& login);
    storage::RecordOutcome deleteCurrentLogin();

    // The login of a clicked cell's row; nothing when the clicked cell is empty.
    std::optional<Login> loginAtClick(int column, int row) const;
    // The information memo: six lines, each a 13-character label and the value.
    static QString informationText(const Login& login);

private:
    storage::RecordOutcome saved(const QString& confirmation);

    storage::RecordTable m_table;
    SecureTableStore m_store;
};

} // namespace norvane::records
