/*
 * Describes the fourteen software fields and the table rules, passes both to the RecordCollection
 * base, and builds the mailto URL for a developer's support address. Only the title column has a
 * caption and a width in the table. The other columns are carried in each record and reach the
 * form through their control names, s2 to s14.
 */
#include "collections/software/software_catalogue.h"

#include <QUrlQuery>

namespace norvane::collections {

namespace {

CollectionRules softwareRules() {
    CollectionRules r;
    r.sortColumn = -1;
    r.numbered = false;
    r.captionColumn = -1;
    r.columnWidth = 222;
    r.layout = {222}; // the titles show; every other column is kept but not shown
    r.unreadableWhat = QStringLiteral("the software list");
    r.messages.csvSaved = QStringLiteral("Confirmation, You have saved your file as CSV");
    r.messages.htmlSaved = QStringLiteral("Confirmation, You have saved your file as HTML");
    r.messages.noRecord = QStringLiteral("Choose a software title in the list first.");
    r.savedMessage = QStringLiteral("Confirmation, You have saved your file.");
    r.workbookMessage = QStringLiteral("Confirmation, You have saved your file as XLS");
    return r;
}

} // namespace

// Fields with an empty caption leave their cell in row 0 empty. Their labels show only on the
// form.
const storage::RecordDescription& SoftwareCatalogue::fields() {
    using F = storage::RecordField;
    // Only the title has a caption in the table; the others name their fields on the form.
    static const storage::RecordDescription d{
        QStringLiteral("StringGrid1_software"),
        ColumnCount,
        0,
        {
            F(Title, "Software Title:", "s1"),
            F(Developer, "", "s2").label("Developer:"),
            F(OrderNumber, "", "s3").label("Order Number:"),
            F(OrderDate, "", "s4").label("Order Date:"),
            F(Price, "", "s5").label("Price:"),
            F(ProductWebPage, "", "s6").label("Product Web Page:"),
            F(RegistrationKeys, "", "s7").memo().label("Registration Keys:"),
            F(Notes, "", "s8").memo().label("Notes:"),
            F(AttachedFile, "", "s9").label("Attached File:"),
            F(DeveloperTitle, "", "s10").label("Developer Title:"),
            F(SupportLink, "", "s11").label("Support Linjk:"),
            F(DeveloperWebSite, "", "s12").label("Developer Web Site:"),
            F(DeveloperNotes, "", "s13").memo().label("Notes:"),
            F(DeveloperContact, "", "s14").memo().label("Developer Contact Information:"),
        }};
    return d;
}

SoftwareCatalogue::SoftwareCatalogue(QString softwareFile)
    : RecordCollection(fields(), std::move(softwareFile), softwareRules()) {}

QUrl SoftwareCatalogue::supportMailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Trimming removes blanks around the address. DecodedMode takes the rest as plain text, so "%"
    // is encoded rather than read as an escape.
    url.setPath(address.trimmed(), QUrl::DecodedMode);
    // The subject and body are fixed placeholder texts. QUrlQuery encodes each item separately
    // from the address.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Your Subject"));
    query.addQueryItem(QStringLiteral("Body"), QStringLiteral("Your Message Text"));
    url.setQuery(query);
    return url;
}

} // namespace norvane::collections
