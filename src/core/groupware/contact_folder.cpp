/*
 * Keeps a folder of one vCard file per contact. add gives the contact a UID when it lacks one,
 * creates the folder, names the file from the UID and writes the card atomically. contacts reads
 * every ".vcf" file in file-name order, parses each one, and tags every contact with the path of
 * its file.
 */
#include "groupware/contact_folder.h"

#include "storage/file_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

namespace norvane::groupware {

storage::IoResult ContactFolder::add(GroupwareContact contact, QString* filePath) const {
    // The UID is set before the file name is built, so the card's UID and its file name agree.
    if (contact.uid.isEmpty())
        contact.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(m_path))
        return storage::IoResult::failure(
            storage::cannotCreateMessage(m_path, QStringLiteral("the folder cannot be made")));
    // The UID is ours or came through a sync; only its safe characters make the file name.
    QString name = contact.uid;
    // Each character outside the set becomes "_", for example "a/b c" gives "a_b_c.vcf".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    const QString path = QDir(m_path).filePath(name + QStringLiteral(".vcf"));
    const storage::IoResult saved =
        storage::saveFileAtomically(path, interchange::writeVCard(contactToVCard(contact)));
    if (saved && filePath)
        *filePath = path;
    return saved;
}

QVector<GroupwareContact> ContactFolder::contacts(int* unreadable) const {
    QVector<GroupwareContact> result;
    int bad = 0;
    const QStringList names =
        QDir(m_path).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
    result.reserve(names.size());
    // The result is not sorted afterwards, so its order is file name first and then the card order
    // within each file. A file with several cards gives several contacts that share one path.
    for (const QString& name : names) {
        QByteArray bytes;
        QVector<interchange::VCard> cards;
        const QString path = QDir(m_path).filePath(name);
        if (!storage::readFileBytes(path, bytes) ||
            !interchange::readVCards(bytes, cards, nullptr)) {
            ++bad;
            continue;
        }
        for (const interchange::VCard& card : std::as_const(cards)) {
            result << contactFromVCard(card);
            // last() is the contact appended on the line above.
            result.last().filePath = path;
        }
    }
    if (unreadable)
        *unreadable = bad;
    return result;
}

} // namespace norvane::groupware
