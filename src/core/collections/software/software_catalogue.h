#pragma once

#include "collections/kit/record_collection.h"

#include <QUrl>

namespace norvane::collections {

// The software titles of the Software Manager page: a record collection of fourteen fields
// (order data, keys, an attached file, the developer's contact data) kept in the order entered,
// the table showing the titles only.
class SoftwareCatalogue : public RecordCollection {
public:
    enum Column {
        Title = 0,
        Developer,
        OrderNumber,
        OrderDate,
        Price,
        ProductWebPage,
        RegistrationKeys,
        Notes,
        AttachedFile,
        DeveloperTitle,
        SupportLink,
        DeveloperWebSite,
        DeveloperNotes,
        DeveloperContact,
        ColumnCount
    };

    // `softwareFile` is the real path of "Software\\Software.dat".
    explicit SoftwareCatalogue(QString softwareFile);

    static const storage::RecordDescription& fields();

    // The support mail handed to the desktop: "mailto:" with the address, a subject and a body,
    // every part encoded so an address with "?", "&" or blanks cannot add fields of its own.
    static QUrl supportMailUrl(const QString& address);
};

} // namespace norvane::collections
