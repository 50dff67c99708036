/*
 * Turns a picture property into either decoded bytes or an address, and builds a PHOTO property
 * from bytes. readVCardPicture tries three forms in order: a data: URI, a base64 value marked by
 * ENCODING or by a bare BASE64 parameter, and otherwise the value taken as an address. For inline
 * data, the type sniffed from the bytes wins over the type the card names. vCardPhoto goes the
 * other way, writing a data: URI for version 4 and ENCODING=b with a TYPE for other versions.
 */
#include "interchange/vcard/vcard_picture.h"

#include <QMimeDatabase>

namespace norvane::interchange {

namespace {

// "JPEG", "image/jpeg" and "jpg" all name the same type.
QString mimeFromType(const QString& type) {
    const QString t = type.trimmed().toLower();
    if (t.isEmpty())
        return {};
    if (t.contains(QLatin1Char('/')))
        return t;
    if (t == QLatin1String("jpg") || t == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    // "PNG" becomes "image/png"; any other word passes through unchecked.
    return QStringLiteral("image/") + t;
}

bool decodeBase64(QByteArray data, QByteArray& out) {
    // simplified() turns line breaks and tabs into single spaces, which are then removed, so
    // base64 that was folded over lines still decodes.
    data = data.simplified().replace(' ', QByteArray());
    const auto decoded =
        QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    // An empty result counts as failure, so every success leaves non-empty bytes and isInline() is
    // true.
    if (!decoded || decoded.decoded.isEmpty())
        return false;
    out = decoded.decoded;
    return true;
}

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

} // namespace

QString pictureMimeType(const QByteArray& bytes) {
    const QString name = QMimeDatabase().mimeTypeForData(bytes).name();
    // Non-image types such as text/plain give an empty result, so callers keep the card's own type
    // or a default.
    return name.startsWith(QLatin1String("image/")) ? name : QString();
}

bool readVCardPicture(const VCardProperty& property, VCardPicture& picture, QString* error) {
    // Reset first, so a failed call never leaves fields from an earlier picture.
    picture = VCardPicture();
    const QString value = property.value().trimmed();
    if (value.isEmpty())
        return fail(error, QStringLiteral("the picture is empty"));
    const QStringList encoding = property.parameter(QStringLiteral("ENCODING"));
    // 3.0 writes ENCODING=b; 2.1 writes ENCODING=BASE64 or a bare BASE64 parameter, which hasType
    // checks.
    const bool base64 = encoding.contains(QStringLiteral("b"), Qt::CaseInsensitive) ||
                        encoding.contains(QStringLiteral("BASE64"), Qt::CaseInsensitive) ||
                        property.hasType(QStringLiteral("BASE64"));
    if (value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        // data:[<mime type>][;base64],<data>
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        // For "data:image/png;base64,AAAA" the header is "image/png;base64".
        const QString header = value.mid(5, comma - 5);
        if (comma < 0 || !header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ||
            !decodeBase64(value.mid(comma + 1).toLatin1(), picture.bytes))
            return fail(error, QStringLiteral("the picture's data: address is not base64"));
        // Section 0 of that header gives "image/png"; an empty type gives an empty MIME type.
        picture.mimeType = mimeFromType(header.section(QLatin1Char(';'), 0, 0));
    } else if (base64) {
        if (!decodeBase64(value.toLatin1(), picture.bytes))
            return fail(error, QStringLiteral("the picture's data is not base64"));
        // The first TYPE other than BASE64 names the type: TYPE=JPEG gives image/jpeg.
        for (const QString& type : property.parameter(QStringLiteral("TYPE")))
            if (type.compare(QLatin1String("BASE64"), Qt::CaseInsensitive) != 0 &&
                picture.mimeType.isEmpty())
                picture.mimeType = mimeFromType(type);
    } else {
        // With no data: prefix and no base64 marker, the value is kept as an address as it stands,
        // and no type is sniffed.
        picture.uri = value;
        return true;
    }
    const QString sniffed = pictureMimeType(picture.bytes);
    if (!sniffed.isEmpty())
        picture.mimeType = sniffed;
    return true;
}

VCardProperty vCardPhoto(const QByteArray& bytes, const QString& version) {
    QString mime = pictureMimeType(bytes);
    if (mime.isEmpty())
        mime = QStringLiteral("image/jpeg");
    VCardProperty photo;
    photo.name = QStringLiteral("PHOTO");
    // Verbatim, so the writer does not escape the ";" and "," of a data: URI.
    photo.verbatim = true;
    const QString data = QString::fromLatin1(bytes.toBase64());
    if (version.startsWith(QLatin1Char('4'))) {
        photo.components = {QStringLiteral("data:") + mime + QStringLiteral(";base64,") + data};
    } else {
        photo.parameters = {{QStringLiteral("ENCODING"), {QStringLiteral("b")}},
                            {QStringLiteral("TYPE"), {mime.mid(6).toUpper()}}};
        photo.components = {data};
    }
    return photo;
}

} // namespace norvane::interchange
