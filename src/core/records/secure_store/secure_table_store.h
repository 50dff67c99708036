#pragma once

#include "records/secure_store/secure_box.h"
#include "storage/data_folder.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::storage {
class RecordTable;
}

namespace norvane::records {

// Keeps one record table encrypted at rest behind its own password: the password file holds an
// Argon2id hash, the table file the sealed grid file. The table is read only after unlock() and
// written only while unlocked; files of the Windows program (plain password, plain grid file)
// open with their plain password and are sealed from then on.
class SecureTableStore {
public:
    enum class State { NoPassword, Locked, Unlocked };
    enum class Outcome {
        Done,
        WrongPassword,
        Damaged,
        Mismatch,
        EmptyPassword,
        NotAllowed,
        Failed
    };
    struct Result {
        Outcome outcome = Outcome::Done;
        QString message; // for the user; may be set on Done too (a warning)
        bool ok() const { return outcome == Outcome::Done; }
    };

    // Files by the catalogue's relative paths. The table's captions, size and widths as they are
    // now are what a locked or new table shows.
    SecureTableStore(storage::RecordTable& table, storage::DataFolder folder, QString passwordFile,
                     QString tableFile, KdfLimits limits = KdfLimits::interactive());
    ~SecureTableStore();
    SecureTableStore(const SecureTableStore&) = delete;
    SecureTableStore& operator=(const SecureTableStore&) = delete;

    // Reads the password file (start-up). A missing file means no password has been chosen.
    storage::IoResult loadPasswordFile();

    State state() const;
    bool isUnlocked() const { return m_unlocked; }

    // Checks the password and reads the table. On any failure nothing is shown or written.
    Result unlock(const QString& password);
    // Forgets the password and empties the table down to its captions.
    void lock();
    // Seals the table with a fresh salt and nonce; refuses while locked.
    storage::IoResult save();

    // Chooses the first password (no password yet) or changes it (unlocked): the two texts must
    // match. The table is sealed under the new password before the new hash is written.
    Result setPassword(const QString& password, const QString& confirmation);

    QString passwordFilePath() const;
    QString tableFilePath() const;

    static QString incorrectPasswordMessage();

private:
    bool passwordMatches(const QByteArray& password) const;
    storage::IoResult writePasswordHash(const QByteArray& password);
    void resetTable();
    void forgetPassword();
    Result damaged() const;

    storage::RecordTable& m_table;
    storage::DataFolder m_folder;
    QString m_passwordFile;
    QString m_tableFile;
    KdfLimits m_limits;

    QByteArray m_storedHash;  // "$argon2id$..." when the file holds one
    QString m_legacyPassword; // the plain text of a password file of the Windows program
    bool m_hasLegacyPassword = false;
    QString m_passwordReadError; // the file exists but could not be read: never overwrite it

    bool m_unlocked = false;
    QByteArray m_password; // UTF-8, wiped on lock

    int m_templateColumns = 1;
    int m_templateRows = 1;
    QStringList m_templateCaptions;
    QVector<int> m_templateWidths;
};

} // namespace norvane::records
