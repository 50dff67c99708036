/*
 * Drives one password-protected record table through its states. loadPasswordFile turns the
 * password file into a stored Argon2id hash, a legacy plain password or a read error, and state()
 * combines these with a peek at the table file. unlock() either opens a sealed table, where a
 * successful open is itself proof of the password, or checks the typed password against the
 * password file and then reads a plain grid file, sealing it at once. While unlocked, the UTF-8
 * password lives in m_password and save() reseals the whole table with it. lock() wipes the
 * password and resets the shared RecordTable to the shape captured in the constructor.
 */
#include "records/secure_store/secure_table_store.h"

#include "storage/file_text.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QFile>
#include <QFileDevice>
#include <sodium.h>

namespace norvane::records {

namespace {

// Only the owner may read or write the secret files.
constexpr int kOwnerOnly = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// Zeroes the buffer in place, so copies that share it are wiped as well.
void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty())
        sodium_memzero(const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

// Only the first 64 bytes are handed to isSealed; a file that cannot be opened, a missing one
// included, counts as not sealed.
bool fileLooksSealed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return secure_box::isSealed(file.read(64));
}

} // namespace

SecureTableStore::SecureTableStore(storage::RecordTable& table, storage::DataFolder folder,
                                   QString passwordFile, QString tableFile, KdfLimits limits)
    : m_table(table), m_folder(std::move(folder)), m_passwordFile(std::move(passwordFile)),
      m_tableFile(std::move(tableFile)), m_limits(limits) {
    // Captured before anything is loaded: resetTable restores exactly these columns, rows, row-0
    // captions and widths.
    m_templateColumns = table.columnCount();
    m_templateRows = table.rowCount();
    m_templateCaptions = table.rowCells(0);
    m_templateWidths = table.columnWidths();
}

SecureTableStore::~SecureTableStore() {
    // Only the in-memory password is zeroed; the RecordTable is held by reference and keeps
    // whatever it shows.
    wipe(m_password);
}

QString SecureTableStore::passwordFilePath() const {
    return m_folder.path(m_passwordFile);
}

QString SecureTableStore::tableFilePath() const {
    return m_folder.path(m_tableFile);
}

QString SecureTableStore::incorrectPasswordMessage() {
    return QStringLiteral("Incorrect password ");
}

storage::IoResult SecureTableStore::loadPasswordFile() {
    // All four fields are cleared first, so a later call after the file changed or vanished leaves
    // no stale hash, legacy text or error behind.
    m_storedHash.clear();
    m_legacyPassword.clear();
    m_hasLegacyPassword = false;
    m_passwordReadError.clear();
    const QString path = passwordFilePath();
    if (!QFile::exists(path))
        return storage::IoResult::success();
    QByteArray bytes;
    if (auto read = storage::readFileBytes(path, bytes); !read) {
        // Kept so that state() reports Locked, setPassword refuses, and unlock never writes a new
        // hash over a file it could not read.
        m_passwordReadError = read.message;
        return read;
    }
    // Only the first line is tested for a hash; with no '\n', indexOf gives -1 and left(-1) yields
    // the whole buffer.
    const QByteArray firstLine = bytes.left(bytes.indexOf('\n')).trimmed();
    if (secure_box::isPasswordHash(firstLine)) {
        m_storedHash = firstLine;
    } else {
        // A file holding nothing but line breaks is an empty memo: no password was ever chosen.
        const QString text = storage::decodeFileText(bytes);
        if (!QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).isEmpty()) {
            // The legacy text is kept whole, line breaks included; passwordMatches decides how a
            // trailing break is treated.
            m_legacyPassword = text;
            m_hasLegacyPassword = true;
        }
    }
    // The raw bytes may hold a plain legacy password, so they are zeroed before the buffer is
    // dropped.
    wipe(bytes);
    return storage::IoResult::success();
}

SecureTableStore::State SecureTableStore::state() const {
    if (m_unlocked)
        return State::Unlocked;
    // A read error counts as Locked as well, so an unreadable password file is never mistaken for
    // no password.
    if (!m_storedHash.isEmpty() || m_hasLegacyPassword || !m_passwordReadError.isEmpty())
        return State::Locked;
    // A sealed table without its password file still needs its password, never a new one.
    if (fileLooksSealed(tableFilePath()))
        return State::Locked;
    return State::NoPassword;
}

bool SecureTableStore::passwordMatches(const QByteArray& password) const {
    // When a hash is stored, it alone decides.
    if (!m_storedHash.isEmpty())
        return secure_box::verifyPasswordHash(m_storedHash, password);
    if (!m_hasLegacyPassword)
        return false;
    // The Windows program saved the memo text whole; a text list adds one line break at the end.
    const QString typed = QString::fromUtf8(password);
    QString stored = m_legacyPassword;
    if (typed == stored)
        return true;
    // Example: stored "secret\r\n" and typed "secret" differ at first, but after chopping "\r\n"
    // they are equal.
    if (stored.endsWith(QLatin1String("\r\n")))
        stored.chop(2);
    else if (stored.endsWith(QLatin1Char('\n')) || stored.endsWith(QLatin1Char('\r')))
        stored.chop(1);
    return !typed.isEmpty() && typed == stored;
}

SecureTableStore::Result SecureTableStore::damaged() const {
    return {Outcome::Damaged,
            QStringLiteral("The file %1 is damaged or was changed outside the program. It was not "
                           "opened and has been left as it is.")
                .arg(tableFilePath())};
}

SecureTableStore::Result SecureTableStore::unlock(const QString& password) {
    // Locking first means that a failed second unlock leaves the template table rather than the
    // earlier contents.
    if (m_unlocked)
        lock();
    if (!secure_box::ready())
        return {Outcome::Failed, QStringLiteral("The encryption library could not start.")};
    QByteArray typed = password.toUtf8();
    const QString path = tableFilePath();
    const bool tableExists = QFile::exists(path);
    QByteArray bytes;
    if (tableExists) {
        if (auto read = storage::readFileBytes(path, bytes); !read)
            return {Outcome::Failed, read.message};
    }

    // A sealed table is judged by its own authentication, not by the password file, so it still
    // opens when that file is lost or unreadable.
    if (tableExists && secure_box::isSealed(bytes)) {
        QByteArray plain;
        const auto status = secure_box::open(bytes, typed, plain);
        if (status == secure_box::OpenStatus::Unsupported)
            return {Outcome::Failed,
                    QStringLiteral("The file %1 was written by a later version of the program and "
                                   "cannot be opened.")
                        .arg(path)};
        // Rejected means a wrong password or a changed byte; if the typed password still matches
        // the hash or legacy text, the file must have changed, so it is reported as damaged.
        if (status == secure_box::OpenStatus::Rejected)
            return passwordMatches(typed)
                       ? damaged()
                       : Result{Outcome::WrongPassword, incorrectPasswordMessage()};
        if (status != secure_box::OpenStatus::Opened)
            return damaged();
        // Reset before parsing so nothing of the previous contents mixes in, and again on failure
        // so nothing half-read is shown.
        resetTable();
        const auto parsed = storage::readGridBytes(m_table, plain, path);
        wipe(plain);
        if (!parsed) {
            resetTable();
            return damaged();
        }
        // The password is kept only after the grid has been parsed, so a failed parse leaves the
        // store locked.
        m_password = typed;
        m_unlocked = true;
        // The sealed table proves the password; a missing, plain or stale hash is put right.
        if (m_passwordReadError.isEmpty() &&
            (m_storedHash.isEmpty() || !secure_box::verifyPasswordHash(m_storedHash, typed))) {
            // A failed hash write still returns Done: the table is open and the message serves as
            // a warning.
            if (auto written = writePasswordHash(typed); !written)
                return {Outcome::Done, written.message};
        }
        return {};
    }

    // From here the table is plain or absent, so the password file must vouch for the password.
    if (!m_passwordReadError.isEmpty())
        return {Outcome::Failed, m_passwordReadError};
    if (m_storedHash.isEmpty() && !m_hasLegacyPassword)
        return {Outcome::NotAllowed, QStringLiteral("Please choose a password first.")};
    if (!passwordMatches(typed))
        return {Outcome::WrongPassword, incorrectPasswordMessage()};

    // Without a table file, unlocking shows the empty template table; the file is created by the
    // first save.
    resetTable();
    if (tableExists) {
        // A plain grid file of the Windows program: read it, then keep it sealed.
        if (auto parsed = storage::readGridBytes(m_table, bytes, path); !parsed) {
            resetTable();
            return {Outcome::Damaged, parsed.message};
        }
    }
    m_password = typed;
    m_unlocked = true;
    QStringList warnings;
    // Saving at once replaces the plain grid file with a sealed one; failures become warnings
    // because the table is already open.
    if (tableExists)
        if (auto saved = save(); !saved)
            warnings << saved.message;
    // Only a legacy password lacks a hash; an existing hash has just been matched.
    if (m_storedHash.isEmpty())
        if (auto written = writePasswordHash(typed); !written)
            warnings << written.message;
    return {Outcome::Done, warnings.join(QLatin1Char('\n'))};
}

void SecureTableStore::lock() {
    forgetPassword();
    resetTable();
}

void SecureTableStore::forgetPassword() {
    wipe(m_password);
    m_unlocked = false;
}

storage::IoResult SecureTableStore::save() {
    if (!m_unlocked)
        return storage::IoResult::failure(
            QStringLiteral("%1 is locked; nothing was written.").arg(tableFilePath()));
    // The plain grid copy is zeroed once sealed; an empty seal result means failure, and nothing
    // is written then.
    QByteArray plain = storage::gridFileBytes(m_table);
    const QByteArray sealed = secure_box::seal(plain, m_password, m_limits);
    wipe(plain);
    if (sealed.isEmpty())
        return storage::IoResult::failure(
            storage::cannotCreateMessage(tableFilePath(), QStringLiteral("encryption failed")));
    return storage::saveFileAtomically(tableFilePath(), sealed, kOwnerOnly);
}

storage::IoResult SecureTableStore::writePasswordHash(const QByteArray& password) {
    const QByteArray hash = secure_box::hashPassword(password, m_limits);
    if (hash.isEmpty())
        return storage::IoResult::failure(
            storage::cannotCreateMessage(passwordFilePath(), QStringLiteral("hashing failed")));
    // Written with CRLF; loadPasswordFile reads only the trimmed first line, so the ending does
    // not matter when reading.
    auto written = storage::saveFileAtomically(passwordFilePath(), hash + "\r\n", kOwnerOnly);
    // Memory follows the file only after a successful write; otherwise passwordMatches still
    // checks the old hash or legacy text.
    if (written) {
        m_storedHash = hash;
        m_legacyPassword.clear();
        m_hasLegacyPassword = false;
    }
    return written;
}

SecureTableStore::Result SecureTableStore::setPassword(const QString& password,
                                                       const QString& confirmation) {
    if (!m_passwordReadError.isEmpty())
        return {Outcome::Failed, m_passwordReadError};
    const State before = state();
    // Locked also covers a sealed table without a password file: its password must be entered
    // before a new one is chosen.
    if (before == State::Locked)
        return {Outcome::NotAllowed, QStringLiteral("Please enter the current password first.")};
    if (password != confirmation)
        return {Outcome::Mismatch,
                QStringLiteral("The two passwords differ. The password was not changed.")};
    if (password.isEmpty())
        return {Outcome::EmptyPassword, QStringLiteral("Please type a password.")};
    if (!secure_box::ready())
        return {Outcome::Failed, QStringLiteral("The encryption library could not start.")};

    // With no password yet, an existing table file is plain and is read now, so the save below
    // seals its rows rather than the empty template.
    if (before == State::NoPassword) {
        resetTable();
        const QString path = tableFilePath();
        if (QFile::exists(path)) {
            // A plain grid file without a password of its own: it becomes the sealed table.
            QByteArray bytes;
            if (auto read = storage::readFileBytes(path, bytes); !read)
                return {Outcome::Failed, read.message};
            if (auto parsed = storage::readGridBytes(m_table, bytes, path); !parsed) {
                resetTable();
                return {Outcome::Damaged, parsed.message};
            }
        }
    }

    // Kept so that a failed save can restore it: when changing, the store stays unlocked under the
    // old password; when choosing the first one, it goes back to locked with the template table.
    QByteArray previous = m_password;
    m_password = password.toUtf8();
    m_unlocked = true;
    if (auto saved = save(); !saved) {
        wipe(m_password);
        if (before == State::Unlocked) {
            m_password = previous;
        } else {
            m_unlocked = false;
            resetTable();
        }
        return {Outcome::Failed, saved.message};
    }
    // Wiped only after the save succeeded, because the failure branch above still needs it.
    wipe(previous);
    // The sealed table now proves the new password, so a failed hash write heals at next unlock.
    if (auto written = writePasswordHash(m_password); !written)
        return {Outcome::Done, written.message};
    return {};
}

void SecureTableStore::resetTable() {
    m_table.beginBulkChange();
    // Shrinking to one row drops every data row before row 0's captions are set and the table
    // grows back to the template size.
    m_table.setSize(m_templateColumns, 1);
    m_table.setRowCells(0, m_templateCaptions);
    m_table.setSize(m_templateColumns, m_templateRows);
    for (int c = 0; c < m_templateWidths.size(); ++c)
        m_table.setColumnWidth(c, m_templateWidths[c]);
    // The cursor goes to the first data row when the template has one, otherwise to the caption
    // row.
    m_table.setCurrentCell(0, m_templateRows > 1 ? 1 : 0);
    m_table.endBulkChange();
}

} // namespace norvane::records
