#pragma once

#include "storage/io_result.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace norvane::groupware {

// One message of a Maildir as the inbox reader shows it.
struct MaildirEntry {
    QString subject;
    QString from;
    QDateTime date; // the Date header; else the file's time
    QString text;   // the plain text part; an HTML-only message's text without its markup
    QString path;
};

// The text of a message: subject, sender, date and readable text, decoded with GMime.
MaildirEntry readMaildirMessage(const QByteArray& bytes);

// A Maildir folder (cur, new, tmp), as mail programs and delivery agents keep it.
class MaildirFolder {
public:
    explicit MaildirFolder(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // Every message of new/ and cur/, newest first. A missing folder has no messages.
    QVector<MaildirEntry> entries() const;

    // Delivers a message the Maildir way (written in tmp/, then moved to cur/ marked as seen),
    // so no reader ever sees half a file; `filePath` gets the file's path.
    storage::IoResult store(const QByteArray& message, QString* filePath = nullptr) const;

private:
    QString m_path;
};

} // namespace norvane::groupware
