#pragma once

#include "storage/data_folder.h"
#include "storage/file_backups.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace norvane::migration {

// What happens to a file of our data folder that holds records of its own when the Windows
// program's version of it is brought in.
enum class ExistingFiles {
    KeepBoth, // ours stays; the Windows version is put under "Imported/kept-beside"
    Replace,  // the Windows version replaces ours; ours is kept in the backup folder first
};

// Where the import writes into the data folder. A file that is still the shipped starting
// content (or missing) holds nothing of the user's and is simply replaced.
class FilePlacement {
public:
    enum class Placed { Written, AlreadyThere, KeptBeside, Failed };
    struct Result {
        Placed placed = Placed::Written;
        QString message; // the reason when Failed; the beside path when KeptBeside
    };

    FilePlacement(storage::DataFolder target, QString startingContent, ExistingFiles existing);
    ~FilePlacement();

    const storage::DataFolder& target() const { return m_target; }

    // Puts `bytes` at `relative` ("/" or "\" separated) under the policy above.
    Result place(const QString& relative, const QByteArray& bytes, int permissions = 0);
    // Writes a file that already holds ours and theirs together (a merge); ours as it was is
    // kept in the backup folder first.
    Result replaceMerged(const QString& relative, const QByteArray& bytes);
    // Whether the file at `relative` is missing or still the starting content.
    bool isUntouched(const QString& relative) const;

    // Keeps the Windows file as it was under "Imported/original/<relative>".
    storage::IoResult keepOriginal(const QString& relative, const QString& sourcePath);
    // Copies a file that could not be read under "Imported/unreadable/<relative>"; `aside` gets
    // the copy's path.
    storage::IoResult keepAside(const QString& relative, const QString& sourcePath,
                                QString* aside = nullptr);

    static QString importedFolder() { return QStringLiteral("Imported"); }

private:
    Result write(const QString& path, const QByteArray& bytes, int permissions, bool backUp);
    storage::IoResult copyInto(const QString& folder, const QString& relative,
                               const QString& sourcePath, QString* copied);

    storage::DataFolder m_target;
    QString m_startingContent;
    ExistingFiles m_existing;
    std::unique_ptr<storage::FileBackups> m_backups;
};

// "Contacts\\Contacts.dat" -> "Contacts/Contacts.dat"
QString slashed(const QString& relative);

} // namespace norvane::migration
