/*
 * Describes the Book Collection page's record layout and rules, and builds the two web-search
 * addresses for a book. fields() builds one static description on its first call. The constructor
 * hands that description to RecordCollection together with the rules from bookRules() and the file
 * path, and loading, sorting and saving are left to RecordCollection. coverSearch and storeSearch
 * are static and share withQuery, which attaches query items to a fixed address.
 */
#include "collections/books/book_collection.h"

#include <QUrlQuery>

namespace norvane::collections {

const storage::RecordDescription& BookCollection::fields() {
    using F = storage::RecordField;
    constexpr unsigned Shown = storage::InDisplayLabel;
    // Function-local static: built once on the first call, and every later call returns the same
    // object.
    static const storage::RecordDescription d{
        QStringLiteral("StringGrid_Book"),
        ColumnCount,
        1,
        {
            F(Title, "Book Title:", "Edit1_book").label("TITLE:").also(Shown),
            F(Author, "Author:", "Edit2_book").label("AUTHOR:").also(Shown),
            F(Subject, "Subject:", "Edit5_book").label("SUBJECT:").also(Shown),
            F(Publisher, "Publisher:", "Edit4_book").label("PUBLISHER:").also(Shown),
            F(ReleaseDate, "Released Date:", "Edit3book").label("RELEASE DATE:").also(Shown),
            F(Pages, "Pages:", "Edit6_book").label("PAGES:").also(Shown),
            F(Price, "Cost:", "Edit7_book").label("PRICE:").also(Shown),
            F(Binding, "Binding:", "Edit8_book").label("BINDING:").also(Shown),
            F(Synopsis, "Synopsis:", "Memo101")
                .commaMemo()
                .label("SYNOPSIS:")
                .also(storage::InDisplayMemo),
            F(CoverPath, "Book Cover:", "Edit58")
                .picture("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)", "Books", {})
                .show(storage::InPictureBox),
            F(Notes, {}, "AdvMemo2_book").memo().label("Notes:").show(storage::OnPage),
        }};
    return d;
}

namespace {

CollectionRules bookRules() {
    CollectionRules r;
    r.sortColumn = BookCollection::Title;
    // Sorting by title keeps the list in the title order the class promises.
    r.captionColumn = BookCollection::Title; // "Book Title:" again after edit and delete
    r.layout = {37, 364};
    r.unreadableWhat = QStringLiteral("the book list");
    r.messages.added =
        QStringLiteral("Confirmation, You have added a new book to your collection.");
    r.messages.edited = QStringLiteral("Confirmation, You have changed your Book info");
    r.messages.noRecord = QStringLiteral("Choose a book in the list first.");
    return r;
}

QUrl withQuery(const char* address, const QList<std::pair<QString, QString>>& items) {
    QUrl url(QString::fromLatin1(address));
    QUrlQuery query;
    // The items are given as plain text, and QUrl encodes them when the URL is formed, so blanks
    // in a title need no escaping by the caller.
    query.setQueryItems(items);
    url.setQuery(query);
    return url;
}

} // namespace

BookCollection::BookCollection(QString bookFile)
    : RecordCollection(fields(), std::move(bookFile), bookRules()) {}

QUrl BookCollection::coverSearch(const QString& text) {
    // For the text "Dune" the query holds tbm=isch and q=Dune Book Cover, so the image search
    // looks for the book's cover rather than the title alone.
    return withQuery("https://www.google.com/search",
                     {{QStringLiteral("tbm"), QStringLiteral("isch")},
                      {QStringLiteral("q"), text + QStringLiteral(" Book Cover")}});
}

QUrl BookCollection::storeSearch(const QString& text) {
    return withQuery("https://www.barnesandnoble.com/s/", {{QStringLiteral("Ntt"), text}});
}

} // namespace norvane::collections
