#include "collections/movies/movie_collection.h"

#include "collections/pattern/collection_rows.h"
#include "storage/csv_file.h"
#include "storage/grid_file.h"

#include <QFileInfo>
#include <algorithm>

namespace norvane::collections {

using storage::IoResult;

namespace {

const QString kTitleCaption = QStringLiteral("Movie Title:");
const QString kCountPrefix = QStringLiteral("Total Movies - ");
const QString kChanged = QStringLiteral("Confirmation, You have changed your movie info");

// Column 0 and the title column; every other column is kept but not shown.
const QVector<int> kCompact = {37, 280};
const QVector<int> kCompactAfterClear = {37, 264};

} // namespace

const CollectionDescription& MovieCollection::description() {
    using C = FieldControl;
    static const CollectionDescription d{
        QStringLiteral("StringGrid122"),
        ColumnCount,
        1,
        {
            {Title, kTitleCaption, "Edit1", C::Line, "Title:", FieldPlace::EditPanel, {}},
            {Country, "Country:", "Edit2", C::Line, "Country:", FieldPlace::EditPanel, "USA"},
            {ReleaseDate,
             "Release Date:",
             "Edit3",
             C::Line,
             "Release Date:",
             FieldPlace::EditPanel,
             {}},
            {Genre, "Genre:", "Edit4", C::ReadOnlyLine, "Genre:", FieldPlace::EditPanel, {}},
            {Director, "Director:", "Edit5", C::Line, "Director:", FieldPlace::EditPanel, {}},
            {Cast, "Cast:", "Edit6", C::MultiLine, "Cast:", FieldPlace::EditPanel, {}},
            {Rating, "Ratings:", "Edit7", C::ReadOnlyLine, "Ratings:", FieldPlace::EditPanel, {}},
            {Duration, "Duration:", "Edit8", C::Line, "Duration:", FieldPlace::EditPanel, {}},
            {Synopsis, "Synopsis:", "Edit9", C::MultiLine, "Synopsis:", FieldPlace::EditPanel, {}},
            {CoverPath, "Cover:", "Image_Add2", C::Hidden, {}, FieldPlace::Hidden, {}},
            {Studio, "Studio:", "Studio", C::Line, "Studio:", FieldPlace::EditPanel, {}},
            {TrailerLink,
             "IMDb Trailer Link:",
             "Edit42_Trailer",
             C::Line,
             "IMDb Trailer Link:",
             FieldPlace::EditPanel,
             {}},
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

MovieCollection::MovieCollection(QString movieFile)
    : m_table(ColumnCount, 2), m_movieFile(std::move(movieFile)) {
    m_table.setObjectName(description().tableName);
    m_table.setFixedRows(1);
    m_table.setFixedColumns(1);
    m_table.setMultiLine(true);
    // The design state the files are read over: cells a file does not name keep these captions.
    m_table.setRowCells(0, description().captions());
    m_table.setCell(Number, 0, QStringLiteral("#"));
    applyCompactLayout(m_table, kCompact);
    const auto unknownOrder = [this] { m_knownSorted = false; };
    QObject::connect(&m_table, &storage::RecordTable::reset, &m_table, unknownOrder);
    QObject::connect(&m_table, &storage::RecordTable::cellChanged, &m_table, unknownOrder);
}

bool MovieCollection::sortedOnTitle() const {
    return m_knownSorted || isSortedOn(m_table, Title);
}

int MovieCollection::movieCount() const {
    return recordCount(m_table);
}

QString MovieCollection::countCaption() const {
    return kCountPrefix + QString::number(movieCount());
}

QString MovieCollection::pagerCaption() const {
    return QString::number(movieCount()) + QStringLiteral(" - Total Movies Added");
}

IoResult MovieCollection::loadFile(const QString& path) {
    const IoResult result = storage::ReadGridFile(m_table, path);
    if (!result && path == m_movieFile && QFileInfo::exists(path))
        m_movieFileUnreadable = true;
    if (result && path == m_movieFile)
        m_movieFileUnreadable = false;
    m_table.setCell(Title, 0, countCaption());
    applyCompactLayout(m_table, kCompact);
    return result;
}

IoResult MovieCollection::saveFile(const QString& path) const {
    if (path == m_movieFile && movieFileUnreadable())
        return IoResult::failure(m_movieFile +
                                 QStringLiteral(" could not be read at start-up, so it is not "
                                                "overwritten. Move it aside to save the list."));
    return storage::WriteGridFile(m_table, path);
}

void MovieCollection::writeCaptions(CommandForm form) {
    m_table.setCell(Number, 0, QStringLiteral("#"));
    m_table.setCell(Title, 0, form == CommandForm::Toolbar ? countCaption() : kTitleCaption);
}

CollectionOutcome MovieCollection::saveWith(const QString& confirmation, int row) {
    CollectionOutcome out;
    out.row = row;
    if (const IoResult r = saveFile(m_movieFile); !r)
        out.error = r.message;
    else
        out.confirmation = confirmation;
    return out;
}

CollectionOutcome MovieCollection::addMovie(const QStringList& values) {
    const bool sorted = sortedOnTitle();
    m_table.beginBulkChange();
    const int row = appendSorted(m_table, values, Title, sorted);
    writeCaptions(CommandForm::Toolbar);
    applyCompactLayout(m_table, kCompact);
    renumberRows(m_table, sorted ? row : 0);
    m_table.setCurrentCell(Title, row);
    m_table.endBulkChange();
    m_knownSorted = true;
    return saveWith(kChanged, row);
}

CollectionOutcome MovieCollection::editMovie(int row, const QStringList& values) {
    // The caption row is not a movie: writing the fields there would overwrite the captions.
    if (row < m_table.fixedRows() || row >= m_table.rowCount())
        return {{}, QStringLiteral("Choose a movie in the list first."), {}, -1};
    const bool sorted = sortedOnTitle();
    m_table.beginBulkChange();
    const int placed = replaceSorted(m_table, row, values, Title, sorted);
    writeCaptions(CommandForm::Toolbar);
    applyCompactLayout(m_table, kCompact);
    renumberRows(m_table, sorted ? std::min(row, placed) : 0);
    m_table.setCurrentCell(Title, placed);
    m_table.endBulkChange();
    m_knownSorted = true;
    return saveWith(kChanged, placed);
}

CollectionOutcome MovieCollection::deleteMovie(int row, CommandForm form) {
    if (row < m_table.fixedRows() || row >= m_table.rowCount())
        return {{}, QStringLiteral("Choose a movie in the list first."), {}, -1};
    const bool sorted = sortedOnTitle();
    m_table.beginBulkChange();
    m_table.setCurrentCell(m_table.currentColumn(), row);
    m_table.DeleteCurrentRecord();
    // Removing a row keeps a sorted list sorted; only a list that came unsorted needs the sort.
    if (!sorted)
        m_table.SortOnColumn(Title);
    renumberRows(m_table, sorted ? row : 0);
    writeCaptions(form);
    applyCompactLayout(m_table, kCompact);
    m_table.endBulkChange();
    m_knownSorted = true;
    CollectionOutcome out = saveWith(
        QStringLiteral("Confirmation, You have deleted a movie from your collection."), -1);
    if (form == CommandForm::Menu)
        out.pagerCaption = pagerCaption();
    return out;
}

CollectionOutcome MovieCollection::sortList(CommandForm form) {
    // Sorting on the fresh numbers keeps the order, and with it what is known about it.
    const bool wasKnownSorted = m_knownSorted;
    m_table.beginBulkChange();
    renumberRows(m_table);
    m_table.SortOnColumn(Number);
    writeCaptions(form);
    applyCompactLayout(m_table, kCompact);
    m_table.endBulkChange();
    m_knownSorted = wasKnownSorted;
    const QString done = QStringLiteral("Confirmation, You have sorted your movie collection");
    if (form == CommandForm::Toolbar)
        return saveWith(done, -1);
    // The menu form confirms before it saves, so a failed save follows the confirmation.
    CollectionOutcome out;
    out.confirmation = done;
    out.pagerCaption = pagerCaption();
    if (const IoResult r = saveFile(m_movieFile); !r)
        out.error = r.message;
    return out;
}

CollectionOutcome MovieCollection::clearAll() {
    m_table.beginBulkChange();
    m_table.ClearDataRows();
    m_table.setRowCount(2);
    m_table.setCell(Number, 0, QStringLiteral("#"));
    m_table.setCell(Title, 0, QStringLiteral("Total Movies -  0 "));
    applyCompactLayout(m_table, kCompact);
    m_table.endBulkChange();
    return saveWith(QStringLiteral("Confirmation, You have cleared your movie info"), -1);
}

void MovieCollection::clearAllMovieData() {
    m_table.beginBulkChange();
    for (int r = 0; r < m_table.rowCount(); ++r)
        m_table.setRowCells(r, {});
    m_table.setCell(Number, 0, QStringLiteral("#"));
    m_table.setCell(Title, 0, kTitleCaption);
    applyCompactLayout(m_table, kCompactAfterClear);
    m_table.endBulkChange();
}

CollectionOutcome MovieCollection::importList(const QString& path,
                                              const TableImportOptions& options, CommandForm form) {
    CollectionOutcome out;
    m_table.beginBulkChange();
    if (const IoResult r = importTableFile(m_table, path, options); !r) {
        out.error = r.message;
        m_table.endBulkChange();
        return out;
    }
    m_table.setColumnWidth(Number, 37);
    m_table.setColumnWidth(Title, 264);
    for (int c = Country; c <= CoverPath; ++c)
        m_table.setColumnWidth(c, 0);
    writeCaptions(form);
    m_table.endBulkChange();
    return out;
}

CollectionOutcome MovieCollection::exportCsv(const QString& path) const {
    CollectionOutcome out;
    if (const IoResult r = storage::WriteCsvFile(m_table, path); !r)
        out.error = r.message;
    else
        out.confirmation = QStringLiteral("You Have Saved Your Movie Information!");
    return out;
}

CollectionOutcome MovieCollection::exportHtml(const QString& path,
                                              const storage::HtmlSettings& settings) const {
    CollectionOutcome out;
    if (const IoResult r = storage::ExportHtmlPage(m_table, path, settings); !r)
        out.error = r.message;
    else
        out.confirmation = QStringLiteral("Confirmation, You have saved your file as HTML");
    return out;
}

void MovieCollection::search(const QString& text) {
    m_table.NarrowRows(text, -1);
}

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
