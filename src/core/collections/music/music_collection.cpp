/*
 * Describes the thirteen album fields of the music table and the rules the shared record
 * collection applies to them, then hands both to the RecordCollection base in the constructor.
 * fields() builds its description once, on its first call, and returns that same static object on
 * every later call; the constructor calls it while the base is being built. The five picture
 * columns come from one lambda, so they share one file filter and the "Music" folder, and only the
 * cover among them has a caption.
 */
#include "collections/music/music_collection.h"

namespace norvane::collections {

const storage::RecordDescription& MusicCollection::fields() {
    using F = storage::RecordField;
    const auto picture = [](int column, const char* caption, const char* control,
                            const char* label) {
        // Each picture field is a labelled line field with a picture picker. Its third picture
        // argument is empty here, where the recipe picture passes a file path.
        return F(column, caption, control)
            .label(label)
            .picture("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)", "Music", {});
    };
    // The third value is 0 here but 1 in the numbered recipe table. Together with numbered set to
    // false below, this puts Artist in column 0 with no running-number column before it, as the
    // Column enum has it.
    static const storage::RecordDescription d{
        QStringLiteral("StringGrid_Music2"),
        ColumnCount,
        0,
        {
            F(Artist, "Artist", "LabeledEdit5").label("Artist:").display("Artist1"),
            F(Title, "Title", "LabeledEdit4").label("Title:").display("Title1"),
            F(Rating, "Ratings", "LabeledEdit3").label("Ratings:").display("Ratings_m"),
            F(Format, "Format", "LabeledEdit2").label("Format:").display("Format_m"),
            F(Released, "Released", "LabeledEdit7").label("Released:").display("Released_m"),
            F(Genre, "Genre", "LabeledEdit8").label("Genre:").display("Genre_m"),
            F(Label, "Label", "Labeledm22").label("Label:").display("Label_m1"),
            picture(CoverPath, "Cover", "LabeledEdit6", "Cover:"),
            picture(Photo1Path, "", "LabeledEdit9", "Photo #1:"),
            picture(Photo2Path, "", "LabeledEdit10", "Photo #2:"),
            picture(Photo3Path, "", "LabeledEdit11", "Photo #3:"),
            picture(Photo4Path, "", "LabeledEdit12", "Photo #4:"),
            F(Notes, {}, "AdvMemo1_MusicAdd")
                .label("Notes:")
                .commaMemo()
                .also(storage::InDisplayMemo),
        }};
    return d;
}

namespace {

CollectionRules musicRules() {
    CollectionRules r;
    r.sortColumn = -1; // a new album goes to the bottom
    r.numbered = false;
    r.captionColumn = -1;
    // Seven widths, one for each of Artist through Label, which are columns 0 to 6.
    r.layout = {104, 104, 104, 104, 104, 104, 104}; // the picture paths and notes are hidden
    // The format is set to CSV here, which matches the Music_Collection.csv file the constructor
    // is given and the csvSaved message below.
    r.format = storage::StoredTable::Format::Csv;
    r.unreadableWhat = QStringLiteral("the music collection");
    r.messages.csvSaved = QStringLiteral("You Have Saved Your Music Collection!");
    r.messages.htmlSaved = QStringLiteral("Confirmation, You have saved your file as HTML");
    r.messages.noRecord = QStringLiteral("Choose an album in the list first.");
    return r;
}

} // namespace

MusicCollection::MusicCollection(QString musicFile)
    : RecordCollection(fields(), std::move(musicFile), musicRules()) {}

} // namespace norvane::collections
