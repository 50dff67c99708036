#pragma once

#include "interchange/vcard/vcard.h"

#include <QByteArray>
#include <QString>

namespace norvane::interchange {

// A picture a card carries (PHOTO, LOGO): its bytes when they are inline, else the address the
// card points to.
struct VCardPicture {
    QByteArray bytes;
    QString mimeType; // "image/jpeg", from the card or from the bytes themselves
    QString uri;      // "file:///...", "https://..." when the picture is not inline

    bool isInline() const { return !bytes.isEmpty(); }
};

// Reads every form of a picture property: 2.1 "ENCODING=BASE64;TYPE=JPEG", 3.0 "ENCODING=b",
// 4.0 "data:image/jpeg;base64,...", and "VALUE=uri" / "VALUE=URL" addresses. False with a
// message when inline data is not base64 or the property holds nothing.
bool readVCardPicture(const VCardProperty& property, VCardPicture& picture, QString* error);

// The PHOTO property for picture bytes: inline base64 with a TYPE in 3.0, a data: URI in 4.0.
VCardProperty vCardPhoto(const QByteArray& bytes, const QString& version);

// The MIME type of picture bytes ("image/png"), or empty when they are no known picture.
QString pictureMimeType(const QByteArray& bytes);

} // namespace norvane::interchange
