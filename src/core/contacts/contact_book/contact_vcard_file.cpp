/*
 * Moves contacts between the book and vCard files. Import runs through a private Importer: it
 * parses the file, converts and checks each card, and fetches pictures from the card or from a
 * local file. The pictures are stored in the picture folder, and only then are all contacts added
 * to the book in one call; if that call fails, the picture files made during the import are
 * removed. Problems are collected with the line of their card and reported in line order. Export
 * converts the chosen rows to cards, attaching each row's picture when it can be read, and saves
 * the file atomically.
 */
#include "contacts/contact_book/contact_vcard_file.h"

#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard.h"
#include "storage/file_text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace norvane::contacts {

using interchange::VCard;

namespace {

// Upper bound of 32 MiB for a referenced picture file; a larger file is not read.
constexpr qint64 kLargestPicture = 32 * 1024 * 1024;

// Gives "1 contact" for one and "3 contacts" for three; zero also takes the plural form.
QString counted(qsizetype n, const char* one, const char* many) {
    return n == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                  : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(many));
}

// " and 2 pictures", or nothing when there is none.
QString withPictures(int pictures, const char* joiner) {
    return pictures > 0 ? QLatin1String(joiner) + counted(pictures, "picture", "pictures")
                        : QString();
}

QString contactName(const QStringList& values) {
    // values are columns 1..93
    QStringList parts;
    // First and last name are joined by a space. The company is used only when both are empty, and
    // the result is an empty string when all three are.
    for (int c : {FirstName, LastName})
        if (!values.value(c - 1).isEmpty())
            parts << values.value(c - 1);
    if (parts.isEmpty() && !values.value(Company - 1).isEmpty())
        parts << values.value(Company - 1);
    return parts.join(QLatin1Char(' '));
}

// One card on its way into the book, and where in the file it was.
struct Incoming {
    // Line of the card in the file, used to sort problems and to name the card in them.
    int line = 0;
    VCardContact contact;
    // Holds picture bytes that decoded as an image. It stays empty when there is no picture or the
    // picture was rejected, and storePictures then skips the card.
    QByteArray picture;
};

class Importer {
public:
    Importer(ContactBook& book, QString pictureFolder)
        : m_book(book), m_pictureFolder(std::move(pictureFolder)) {}

    VCardTransfer run(const QString& path) {
        QByteArray bytes;
        // A file that cannot be read ends the import before the book or the picture folder is
        // touched.
        if (const storage::IoResult read = storage::readFileBytes(path, bytes); !read) {
            m_result.error = read.message;
            return m_result;
        }
        // Relative picture paths on cards are resolved against this folder, the folder of the
        // vCard file.
        m_baseFolder = QFileInfo(path).absolutePath();
        QVector<VCard> cards;
        QVector<interchange::VCardFault> faults;
        QString error;
        // A parse failure ends the import only when no card-level fault was reported. Otherwise
        // the faulty cards are counted as skipped and the cards that were read still go in.
        if (!interchange::readVCards(bytes, cards, &error, &faults) && faults.isEmpty()) {
            m_result.error = QStringLiteral("%1 holds no contact: %2").arg(path, error);
            return m_result;
        }
        // Faults are recorded before any card is taken, so problems are not in line order here;
        // finish sorts them.
        for (const interchange::VCardFault& fault : std::as_const(faults))
            skip(fault.line, fault.reason);
        for (const VCard& card : std::as_const(cards))
            take(card);
        storePictures();
        return finish();
    }

private:
    void skip(int line, const QString& reason) {
        // Each skip adds one card to the skipped total that report shows.
        ++m_result.skipped;
        m_problems.append({line, QStringLiteral("The card at line %1 was left out: %2.")
                                     .arg(QString::number(line), reason)});
    }

    void note(int line, const QString& name, const QString& what) {
        // The contact's name is added in parentheses only when one could be formed from it.
        const QString who = name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name);
        m_problems.append(
            {line,
             QStringLiteral("The card at line %1%2: %3.").arg(QString::number(line), who, what)});
    }

    void take(const VCard& card) {
        static const QStringList versions = {QString(), QStringLiteral("2.1"),
                                             QStringLiteral("3.0"), QStringLiteral("4.0")};
        // A card with no version is accepted, as are 2.1, 3.0 and 4.0; any other version skips the
        // card.
        if (!versions.contains(card.version))
            return skip(
                card.line,
                QStringLiteral("vCard version %1 is not one this program reads").arg(card.version));
        Incoming in{card.line, ContactVCard::fromVCard(card), {}};
        // A card that yields nothing the book holds is skipped instead of being added as an empty
        // row.
        if (in.contact.isEmpty())
            return skip(card.line, QStringLiteral("it holds no name, address, number or note"));
        const QString name = contactName(in.contact.values);
        for (const QString& problem : std::as_const(in.contact.problems))
            note(card.line, name, problem);
        // A problem with the picture is noted but never drops the contact.
        if (in.contact.hasPicture)
            resolvePicture(in, name);
        m_incoming << in;
    }

    // The picture's bytes, read from the card or from the local file it names.
    void resolvePicture(Incoming& in, const QString& name) {
        const interchange::VCardPicture& picture = in.contact.picture;
        QByteArray bytes = picture.bytes;
        if (!picture.isInline()) {
            const QUrl url(picture.uri);
            // A picture that cannot be obtained is not lost: its address is appended to the notes
            // as a "PHOTO: ..." line, after a newline when the notes already hold text.
            QString& notes = in.contact.values[Notes - 1];
            const auto keepAddress = [&notes, &picture] {
                notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) +
                         QStringLiteral("PHOTO: ") + picture.uri;
            };
            // Any scheme other than file, such as http, is never fetched. A value with no scheme
            // is taken as a path.
            if (!url.isLocalFile() && !url.scheme().isEmpty()) {
                keepAddress();
                return note(in.line, name,
                            QStringLiteral("its picture at %1 was not fetched; the address is "
                                           "kept in the notes")
                                .arg(picture.uri));
            }
            // A path without a scheme is relative to the vCard file's folder, so "pics/jane.jpg"
            // on a card from "/data/book.vcf" reads "/data/pics/jane.jpg".
            const QString file =
                url.isLocalFile() ? url.toLocalFile() : QDir(m_baseFolder).filePath(picture.uri);
            // Only a plain file of a picture's size: an address such as file:///dev/zero must
            // not make the import read without end.
            const QFileInfo info(file);
            if (!info.isFile() || info.size() > kLargestPicture ||
                !storage::readFileBytes(file, bytes)) {
                keepAddress();
                return note(in.line, name,
                            QStringLiteral("its picture file %1 could not be read; the address is "
                                           "kept in the notes")
                                .arg(file));
            }
        }
        // Inline and file pictures alike must decode as an image; bytes that do not are dropped
        // without their address going to the notes.
        if (QImage::fromData(bytes).isNull())
            return note(in.line, name,
                        QStringLiteral("its picture is no picture this program can show and was "
                                       "left out"));
        in.picture = bytes;
    }

    // "Jane Doe.jpg" in the picture folder; the same picture imported again is not stored twice.
    QString picturePath(const Incoming& in) const {
        // Characters other than word characters, spaces, dots and hyphens become "_", so
        // "Jane/Doe" gives "Jane_Doe". A name that is empty, or starts with a dot after trimming,
        // is replaced by "contact".
        QString base = contactName(in.contact.values);
        base.replace(QRegularExpression(QStringLiteral("[^\\w .-]"),
                                        QRegularExpression::UseUnicodePropertiesOption),
                     QStringLiteral("_"));
        base = base.trimmed();
        if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
            base = QStringLiteral("contact");
        const QString mime = interchange::pictureMimeType(in.picture);
        // The suffix follows the picture's detected type; both jpeg and an unknown type give jpg.
        QString suffix = QMimeDatabase().mimeTypeForName(mime).preferredSuffix();
        if (suffix.isEmpty() || suffix == QLatin1String("jpeg"))
            suffix = QStringLiteral("jpg");
        const QDir folder(m_pictureFolder);
        // Tries "Jane Doe.jpg", then "Jane Doe (2).jpg", and so on. A name written earlier in this
        // import is never reused, even for the same bytes, and a free name is taken at once. An
        // existing file is reused only when its bytes equal the picture, so importing the same
        // picture again does not duplicate it.
        for (int n = 1;; ++n) {
            const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
            const QString path = folder.filePath(name + QLatin1Char('.') + suffix);
            if (m_created.contains(path))
                continue;
            if (!QFileInfo::exists(path))
                return path;
            QByteArray existing;
            if (storage::readFileBytes(path, existing) && existing == in.picture)
                return path;
        }
    }

    void storePictures() {
        for (Incoming& in : m_incoming) {
            if (in.picture.isEmpty())
                continue;
            const QString path = picturePath(in);
            // An existing path here already holds the same bytes, so it is reused without writing.
            // It is also not recorded as created, which keeps it from being removed if adding the
            // contacts fails.
            const bool existed = QFileInfo::exists(path);
            // The folder is made only when a new file has to be written.
            if (!existed && !QDir().mkpath(m_pictureFolder)) {
                note(in.line, contactName(in.contact.values),
                     QStringLiteral("its picture could not be stored: the folder %1 cannot be made")
                         .arg(m_pictureFolder));
                continue;
            }
            if (!existed) {
                if (const storage::IoResult saved = storage::saveFileAtomically(path, in.picture);
                    !saved) {
                    note(in.line, contactName(in.contact.values),
                         QStringLiteral("its picture could not be stored: %1").arg(saved.message));
                    continue;
                }
                // Recorded so that picturePath gives the next contact with the same name a
                // different file, and so that finish can remove this file on failure.
                m_created << path;
            }
            // The stored path goes into the picture column with native separators. Reused files
            // also count as stored pictures.
            in.contact.values[ContactImage - 1] = QDir::toNativeSeparators(path);
            ++m_result.pictures;
        }
    }

    VCardTransfer finish() {
        // The stable sort by line keeps each card's problems in the order they were found.
        std::stable_sort(m_problems.begin(), m_problems.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [line, text] : std::as_const(m_problems))
            m_result.problems << text;
        // With no contact left, the book is not touched, but the problems and the skipped count
        // are still returned.
        if (m_incoming.isEmpty()) {
            m_result.error = QStringLiteral("No contact was imported.");
            return m_result;
        }
        QVector<QStringList> rows;
        for (const Incoming& in : std::as_const(m_incoming))
            rows << in.contact.values;
        const QString confirmation =
            QStringLiteral("Confirmation, You have imported %1%2 from the vCard file")
                .arg(counted(rows.size(), "contact", "contacts"),
                     withPictures(m_result.pictures, " and "));
        // All rows go to the book in one call, together with the confirmation text.
        const storage::RecordOutcome out = m_book.addContacts(rows, confirmation);
        if (!out.ok()) {
            // Only files that this import wrote are removed; pictures it reused stay in place.
            for (const QString& path : std::as_const(m_created))
                QFile::remove(path);
            m_result.pictures = 0;
            m_result.error = out.error;
            return m_result;
        }
        m_result.contacts = int(rows.size());
        m_result.confirmation = confirmation;
        return m_result;
    }

    ContactBook& m_book;
    QString m_pictureFolder;
    QString m_baseFolder;
    QVector<Incoming> m_incoming;
    QVector<QPair<int, QString>> m_problems;
    QStringList m_created;
    VCardTransfer m_result;
};

} // namespace

QString VCardTransfer::report() const {
    QStringList out;
    // The first line is the confirmation when ok() holds and the error otherwise. The skipped
    // count and each problem follow on their own lines.
    out << (ok() ? confirmation : error);
    if (skipped > 0)
        out << counted(skipped, "card was left out.", "cards were left out.");
    out += problems;
    return out.join(QLatin1Char('\n'));
}

QString ContactVCardFile::pictureFolder(const ContactBook& book) {
    // The picture folder is a folder named Pictures beside the book's contacts file.
    return QFileInfo(book.contactsFile()).absoluteDir().filePath(QStringLiteral("Pictures"));
}

VCardTransfer ContactVCardFile::importFile(ContactBook& book, const QString& path,
                                           const QString& pictureFolder) {
    return Importer(book, pictureFolder).run(path);
}

VCardTransfer ContactVCardFile::exportFile(const ContactBook& book, const QString& path,
                                           const QVector<int>& rows, const QString& version) {
    VCardTransfer result;
    const storage::RecordTable& table = book.table();
    QVector<int> chosen = rows;
    // No chosen rows means every row from 1 onwards; row 0 is never exported.
    if (chosen.isEmpty())
        for (int r = 1; r < table.rowCount(); ++r)
            chosen << r;
    QByteArray out;
    for (int row : std::as_const(chosen)) {
        // Rows that are out of range, or empty from column 1 on, are passed over without a problem
        // being recorded.
        if (row < 1 || row >= table.rowCount() || table.isRowEmpty(row, 1))
            continue;
        const QStringList cells = book.rowCells(row);
        QByteArray picture;
        // cells includes column 0, so ContactImage indexes it directly, while contactName gets
        // cells.mid(1) to match its list that starts at column 1.
        const QString picturePath = cells.value(ContactImage).trimmed();
        if (!picturePath.isEmpty()) {
            const bool read = bool(storage::readFileBytes(picturePath, picture));
            // A picture that cannot be read, or whose type is not recognised, is reported, and the
            // card is written without it.
            if (!read || interchange::pictureMimeType(picture).isEmpty()) {
                result.problems << QStringLiteral("%1: the picture %2 could not be read and was "
                                                  "left out.")
                                       .arg(contactName(cells.mid(1)), picturePath);
                picture.clear();
            }
        }
        out += interchange::writeVCard(ContactVCard::toVCard(cells, version, picture));
        ++result.contacts;
        result.pictures += picture.isEmpty() ? 0 : 1;
    }
    // When no card was written, no file is created or overwritten.
    if (result.contacts == 0) {
        result.error = QStringLiteral("There is no contact to save as a vCard.");
        return result;
    }
    // The whole file is written in one atomic save. If the save fails, the contact count is reset
    // so the result shows nothing as saved.
    if (const storage::IoResult saved = storage::saveFileAtomically(path, out); !saved) {
        result.error = saved.message;
        result.contacts = 0;
        return result;
    }
    result.confirmation = QStringLiteral("Confirmation, You have saved %1%2 as vCard %3")
                              .arg(counted(result.contacts, "contact", "contacts"),
                                   withPictures(result.pictures, " with "), version);
    return result;
}

} // namespace norvane::contacts
