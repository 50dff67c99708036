/*
 * Tells whether a postal address holds any text, and gives a chosen file name the ".vcf" ending.
 */
#include "contacts/vcard_creator/vcard_record.h"

namespace norvane::contacts {

bool VCardAddress::hasText() const {
    // True as soon as any one of the seven parts has text. The flags are not looked at, so an
    // address with flags but no text counts as empty.
    return !(POAddress.isEmpty() && ExtendedAddress.isEmpty() && Street.isEmpty() &&
             Locality.isEmpty() && Region.isEmpty() && PostalCode.isEmpty() && Country.isEmpty());
}

QString withVCardExtension(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QLatin1String(".vcf");
}

} // namespace norvane::contacts
