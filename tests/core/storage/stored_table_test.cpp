/*
 * Tests StoredTable, which binds a RecordTable to a path and a format, loads and saves it, and
 * marks the file at its path when it cannot be read. While the mark holds and that file is still
 * there, save() to the own path is refused with a message naming the file. Saving to or loading
 * from other paths still works. Moving the file aside, or a good load of the own path, lifts the
 * mark. Each test runs once for the grid format and once for CSV.
 */
#include "storage/file_text.h"
#include "storage/record_field.h"
#include "storage/record_table.h"
#include "storage/stored_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::storage;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // Yields an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct FormatCase {
    const char* name;
    StoredTable::Format format;
    // For the grid format this is a zero column count, which the grid reader calls corrupt; for
    // CSV it is an empty file.
    QByteArray unreadable; // bytes the reader refuses
};

class StoredTableTest : public ::testing::TestWithParam<FormatCase> {
protected:
    // Members are built in declaration order: the folder before the path inside it, and the table
    // and path before the store that refers to them.
    QTemporaryDir dir;
    QString file = dir.filePath("List.dat");
    RecordTable table{2, 2};
    StoredTable store{table, file, GetParam().format, "the list"};
};

} // namespace

TEST_P(StoredTableTest, AnUnreadableFileIsNeverOverwrittenButOtherPathsAreWritten) {
    // saveFileAtomically places the refused bytes at the store's own path.
    ASSERT_TRUE(saveFileAtomically(file, GetParam().unreadable).ok);
    EXPECT_FALSE(store.load().ok);
    EXPECT_TRUE(store.fileUnreadable());
    table.setCell(1, 1, "typed since");
    const IoResult refused = store.save();
    EXPECT_FALSE(refused.ok);
    // The message begins with the path and ends with text built from the name given to the store,
    // and the file keeps exactly its bytes.
    EXPECT_TRUE(refused.message.startsWith(file));
    EXPECT_TRUE(refused.message.endsWith("Move it aside to save the list."));
    EXPECT_EQ(fileBytes(file), GetParam().unreadable);
    // A copy elsewhere still takes the table, so nothing typed is lost.
    EXPECT_TRUE(store.save(dir.filePath("copy.dat")).ok);
    // Reading another path does not clear the mark.
    EXPECT_TRUE(store.load(dir.filePath("copy.dat")).ok);
    // The load of copy.dat succeeded, yet saving to the own path is still refused.
    EXPECT_FALSE(store.save().ok);
    // Once the user moves the file aside, the next save writes it.
    ASSERT_TRUE(QFile::rename(file, dir.filePath("aside.dat")));
    EXPECT_FALSE(store.fileUnreadable());
    EXPECT_TRUE(store.save().ok);
}

TEST_P(StoredTableTest, AGoodReadClearsTheMarkAndAMissingFileIsNoReason) {
    // No file exists yet, and a missing file does not set the mark.
    EXPECT_FALSE(store.fileUnreadable());
    table.setCell(1, 1, "kept");
    ASSERT_TRUE(store.save().ok);
    ASSERT_TRUE(saveFileAtomically(file, GetParam().unreadable).ok);
    ASSERT_FALSE(store.load().ok);
    ASSERT_TRUE(store.save(dir.filePath("good.dat")).ok);
    ASSERT_TRUE(QFile::remove(file));
    // A good copy now takes the place of the unreadable file at the same path.
    ASSERT_TRUE(QFile::copy(dir.filePath("good.dat"), file));
    // Loading the good file at the own path clears the mark, so the next save goes through.
    EXPECT_TRUE(store.load().ok);
    EXPECT_FALSE(store.fileUnreadable());
    EXPECT_TRUE(store.save().ok);
}

INSTANTIATE_TEST_SUITE_P(Formats, StoredTableTest,
                         ::testing::Values(FormatCase{"grid", StoredTable::Format::Grid, "0,5\r\n"},
                                           FormatCase{"csv", StoredTable::Format::Csv, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordField, OneLineSaysKindLimitsLabelAndPlaces) {
    using F = RecordField;
    // Each chained call sets one property and returns the field. Column 0 has no field, so its
    // caption is empty.
    const RecordDescription d{"Grid",
                              6,
                              1,
                              {F(1, "Title:", "e1").max(40),
                               F(2, "Price:", "e2").money("$0.00").label("Price ($):"),
                               F(3, "Bought:", "e3").date("MM/dd/yyyy").also(InDisplayLabel),
                               F(4, "Shelf:", "e4").choice({"A", "B"}, false).show(InDisplayMemo),
                               F(5, "Photo:", "e5")
                                   .picture("JPEG (*.jpg)", "photo\\image", "none.jpg")
                                   .hidden()
                                   .also(InPictureBox)}};
    EXPECT_EQ(d.captions(), (QStringList{"", "Title:", "Price:", "Bought:", "Shelf:", "Photo:"}));
    EXPECT_EQ(d.fieldForColumn(1)->label(), "Title:"); // the caption when no label is given
    EXPECT_EQ(d.fieldForColumn(1)->maxLength, 40);
    // label() overrides the caption for display, and money's text becomes the default text.
    EXPECT_EQ(d.fieldForControl("e2")->label(), "Price ($):");
    EXPECT_EQ(d.fieldForControl("e2")->defaultText, "$0.00");
    EXPECT_EQ(d.fieldForColumn(3)->format, "MM/dd/yyyy");
    // Passing false to choice makes the item list not editable.
    EXPECT_FALSE(d.fieldForColumn(4)->editable);
    EXPECT_EQ(d.fieldForColumn(4)->items, (QStringList{"A", "B"}));
    const RecordField& photo = *d.fieldForColumn(5);
    // hidden() sets the kind to Hidden, while picture supplied the start folder and placeholder.
    EXPECT_EQ(photo.kind, FieldKind::Hidden);
    EXPECT_EQ(photo.startFolder, "photo\\image");
    EXPECT_EQ(photo.placeholder, "none.jpg");
    EXPECT_EQ(d.fieldForControl("nothing"), nullptr);

    const auto columnsIn = [&d](FieldShow where) {
        QVector<int> out;
        for (const RecordField* f : d.fieldsIn(where))
            out.append(f->column);
        return out;
    };
    // Fields start on the panel. also adds a place, so column 3 is in both lists, while show
    // replaces it, so column 4 is only in the memo. The hidden photo is left off the panel.
    EXPECT_EQ(columnsIn(OnPanel), (QVector<int>{1, 2, 3}));
    EXPECT_EQ(columnsIn(InDisplayLabel), (QVector<int>{3}));
    EXPECT_EQ(columnsIn(InDisplayMemo), (QVector<int>{4}));
    EXPECT_EQ(columnsIn(InPictureBox), (QVector<int>{5}));
    // only keeps the fields the predicate accepts, here columns 4 and 5.
    EXPECT_EQ(d.only([](const RecordField& f) { return f.column > 3; }).fields.size(), 2);
}
