/*
 * Defines the movie table, with one fixed number column followed by twelve fields, and the fixed
 * lists of genres and ratings. movieRules keeps the records sorted on Title with a running count
 * caption and shows only the number and title columns. clearAllMovieData blanks the grid without
 * saving. descriptionText turns a record's values into labelled multi-line text.
 */
#include "collections/movies/movie_collection.h"

namespace norvane::collections {

const storage::RecordDescription& MovieCollection::fields() {
    using F = storage::RecordField;
    // One fixed column holds the running number, so Title is column 1 and every values list is
    // shifted by one against the columns.
    static const storage::RecordDescription d{
        QStringLiteral("StringGrid122"),
        ColumnCount,
        1,
        {
            F(Title, "Movie Title:", "Edit1").label("Title:"),
            F(Country, "Country:", "Edit2").text("USA"),
            F(ReleaseDate, "Release Date:", "Edit3"),
            F(Genre, "Genre:", "Edit4").readOnly(),
            F(Director, "Director:", "Edit5"),
            F(Cast, "Cast:", "Edit6").memo(),
            F(Rating, "Ratings:", "Edit7").readOnly(),
            F(Duration, "Duration:", "Edit8"),
            F(Synopsis, "Synopsis:", "Edit9").memo(),
            F(CoverPath, "Cover:", "Image_Add2")
                .picture("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)", "photo\\image",
                         "new_movies.jpg")
                .show(storage::InPictureBox),
            F(Studio, "Studio:", "Studio"),
            F(TrailerLink, "IMDb Trailer Link:", "Edit42_Trailer"),
        }};
    return d;
}

const QStringList& MovieCollection::genres() {
    static const QStringList items = {"Action:",          "Adventure:", "Animation:", "Biography",
                                      "Classic:",         "Comedy:",    "Crime:",     "Detective:",
                                      "Documentary:",     "Drama: ",    "Family:",    "Fantasy:",
                                      "Horror:",          "Musical:",   "Mystery:",   "Romance:",
                                      "Science Fiction:", "Sci-Fi",     "Thriller:",  "Western:"};
    return items;
}

const QStringList& MovieCollection::ratings() {
    static const QStringList items = {
        "G - GENERAL AUDIENCES: All ages admitted:", "PG - PARENTAL GUIDANCE SUGGESTED:",
        "PG-13 - PARENTS STRONGLY CAUTIONED: Not 4 kids under 13: ",
        "R - RESTRICTED: Under 17 requires parent or adult:",
        "NC-17 - No one 17 and under admitted:"};
    return items;
}

namespace {

// Sort and caption column are both Title, so add and edit keep titles ordered, and the tool-bar
// caption above them counts them, for example "Total Movies - 5".
CollectionRules movieRules() {
    CollectionRules r;
    r.sortColumn = MovieCollection::Title;
    r.captionColumn = MovieCollection::Title;
    r.countPrefix = QStringLiteral("Total Movies - ");
    r.clearedCaption = QStringLiteral("Total Movies -  0 ");
    r.pagerSuffix = QStringLiteral(" - Total Movies Added");
    // The number and the title show; every other column is kept but not shown.
    r.layout = {37, 280};
    r.importedLayout = {37, 264, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.unreadableWhat = QStringLiteral("the list");
    const QString changed = QStringLiteral("Confirmation, You have changed your movie info");
    // Given in CollectionMessages order: added and edited share one text, then deleted, sorted,
    // cleared, csvSaved, htmlSaved and noRecord.
    r.messages = {changed,
                  changed,
                  QStringLiteral("Confirmation, You have deleted a movie from your collection."),
                  QStringLiteral("Confirmation, You have sorted your movie collection"),
                  QStringLiteral("Confirmation, You have cleared your movie info"),
                  QStringLiteral("You Have Saved Your Movie Information!"),
                  QStringLiteral("Confirmation, You have saved your file as HTML"),
                  QStringLiteral("Choose a movie in the list first.")};
    return r;
}

} // namespace

MovieCollection::MovieCollection(QString movieFile)
    : RecordCollection(fields(), std::move(movieFile), movieRules()) {}

// Sets every row from an empty list, caption row 0 included. writeCaptions then restores the "#"
// and the Title caption in the menu form; the other captions are left as the empty list set them.
// Nothing is saved.
void MovieCollection::clearAllMovieData() {
    storage::RecordTable& t = table();
    t.beginBulkChange();
    for (int r = 0; r < t.rowCount(); ++r)
        t.setRowCells(r, {});
    writeCaptions(CommandForm::Menu);
    applyLayout({37, 264});
    t.endBulkChange();
}

// Values begin at Title, so column c is values[c - 1], and a missing value gives an empty string.
// Parts are joined with " \r\n\n": a Country value of "USA" adds " \r\n\nCountry:  USA". Format
// comes from the parameter, not a column.
QString MovieCollection::descriptionText(const QStringList& values, const QString& format) {
    const auto v = [&values](int column) { return values.value(column - 1); };
    const QString sep = QStringLiteral(" \r\n\n");
    QString text = QStringLiteral("Title:  ") + v(Title);
    const std::pair<const char*, QString> rest[] = {
        {"Country:  ", v(Country)},   {"Released:  ", v(ReleaseDate)},
        {"Genre:  ", v(Genre)},       {"Director:  ", v(Director)},
        {"Cast:  ", v(Cast)},         {"Ratings:  ", v(Rating)},
        {"Duration:  ", v(Duration)}, {"Synopsis:  ", v(Synopsis)},
        {"Studio:  ", v(Studio)},     {"Format:  ", format},
        {"Tralor:  ", v(TrailerLink)}};
    for (const auto& [label, value] : rest)
        text += sep + QLatin1String(label) + value;
    return text;
}

} // namespace norvane::collections
