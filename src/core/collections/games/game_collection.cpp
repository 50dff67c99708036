#include "collections/games/game_collection.h"

namespace norvane::collections {

const storage::RecordDescription& GameCollection::fields() {
    using F = storage::RecordField;
    // The captions of row 0 are the stored file's; the fields name only their labels.
    static const storage::RecordDescription d{
        QStringLiteral("AdvStringGrid1_Game"),
        ColumnCount,
        0,
        {
            F(Title, {}, "Pass12_Game").label("Title:").display("Label14_Game"),
            F(Platform, {}, "LabeledEdit1_Game").label("Platform:").display("Label13_Game"),
            F(Genre, {}, "LabeledEdit2_Game").label("Genre:").display("Label12_Game"),
            F(ReleaseDate, {}, "LabeledEdit3_Game").label("Release Date:").display("Label11_Game"),
            F(Publisher, {}, "LabeledEdit4_Game").label("Publisher:").display("Label10_Game"),
            F(Developer, {}, "LabeledEdit5_Game").label("Developer:").display("Label9_Game"),
            F(CoverPath, {}, "LabeledEdit6_Game")
                .label("Cover:")
                .picture("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)", "Games", {})
                .also(storage::InPictureBox)
                .display("Label8_Game"),
            F(Description, {}, "Memo2_Game")
                .label("Description:")
                .commaMemo()
                .also(storage::InDisplayMemo),
        }};
    return d;
}

namespace {

CollectionRules gameRules() {
    CollectionRules r;
    r.sortColumn = -1; // a new game goes to the bottom
    r.numbered = false;
    r.captionColumn = -1;
    // The title shows, and past the hidden columns the cover path and the description.
    r.layout = {150, 0, 0, 0, 0, 0, 150, 150};
    r.unreadableWhat = QStringLiteral("the game list");
    r.messages.noRecord = QStringLiteral("Choose a game in the list first.");
    return r;
}

} // namespace

GameCollection::GameCollection(QString gameFile)
    : RecordCollection(fields(), std::move(gameFile), gameRules()) {}

} // namespace norvane::collections
