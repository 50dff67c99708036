/*
 * Names and writes scanned business-card pictures. It gives the file patterns of each card kind,
 * the file name a chosen name becomes, and writes an image in the format its extension selects.
 * cardFileName and writeCardPicture both use formatOf, so any name that cardFileName keeps
 * unchanged is one that writeCardPicture can write.
 */
#include "contacts/business_cards/business_card_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace norvane::contacts {

namespace {

// The writable format of a file's extension; empty when there is none.
QByteArray formatOf(const QString& path) {
    // Lower-cases the suffix and maps "jpg" and "jpeg" to the writer's "jpeg". Any other suffix is
    // used only if QImageWriter lists it: "Card.PNG" gives "png", while "Card.xyz" gives an empty
    // result.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty())
        return {};
    if (suffix == "jpg" || suffix == "jpeg")
        return "jpeg";
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

} // namespace

QStringList cardPatterns(CardKind kind) {
    if (kind == CardKind::Bitmap)
        return {QStringLiteral("*.bmp")};
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")};
}

QString cardFileName(const QString& name) {
    // An empty name stays empty. "Smith" becomes "Smith.jpg", "Smith.bmp" stays as it is, and
    // "Smith.txt" becomes "Smith.txt.jpg".
    if (name.isEmpty() || !formatOf(name).isEmpty())
        return name;
    return name + QStringLiteral(".jpg");
}

storage::IoResult writeCardPicture(const QImage& picture, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (picture.isNull())
        return storage::IoResult::failure(QStringLiteral("There is no scanned card to save."));
    const QByteArray format = formatOf(path);
    if (format.isEmpty())
        return storage::IoResult::failure(
            QStringLiteral("\"%1\" does not name a picture file to write.").arg(shown));
    // QSaveFile writes to a temporary file and replaces the file at path only on commit, so a
    // failed write leaves an older card in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return storage::IoResult::failure(
            QStringLiteral("Cannot create file \"%1\". %2").arg(shown, file.errorString()));
    QImageWriter writer(&file, format);
    // Only JPEG gets quality 92; other formats use the writer's own default.
    if (format == "jpeg")
        writer.setQuality(92);
    if (!writer.write(picture)) {
        // Discards the partial output, so the existing file is left untouched.
        file.cancelWriting();
        return storage::IoResult::failure(
            QStringLiteral("The card could not be written to \"%1\". %2")
                .arg(shown, writer.errorString()));
    }
    if (!file.commit())
        return storage::IoResult::failure(
            QStringLiteral("The card could not be written to \"%1\". %2")
                .arg(shown, file.errorString()));
    return storage::IoResult::success();
}

} // namespace norvane::contacts
