/*
 * Checks the content shipped in the source tree's data folder. Each listed table must read with
 * the grid reader if it ends in .dat, or with the CSV reader otherwise. It must then have the
 * expected column count and first caption, with row 1 empty. The listed text lists must read, the
 * pictures must decode, and the pages must exist.
 */
#include "storage/csv_file.h"
#include "storage/data_folder.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"
#include "storage/text_list.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace norvane::storage;

// The shipped starting content: every table a first run reads opens with the captions its module
// writes for an empty table.
struct StartingTable {
    const char* path;
    int columns;
    // Compared as UTF-8 with cell (0,0); an empty string means that caption is empty.
    const char* firstCaption;
};

class StartingContentTable : public testing::TestWithParam<StartingTable> {};

TEST_P(StartingContentTable, ReadsWithItsCaptions) {
    const DataFolder folder(QStringLiteral(NORVANE_SOURCE_DIR "/data"));
    const QString path = folder.path(QString::fromLatin1(GetParam().path));
    RecordTable table;
    const IoResult read =
        path.endsWith(".dat") ? ReadGridFile(table, path) : ReadCsvFile(table, path);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(table.columnCount(), GetParam().columns);
    // At least the caption row and one data row, with row 1 empty so a first run starts without
    // records.
    EXPECT_GE(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 0), QString::fromUtf8(GetParam().firstCaption));
    EXPECT_TRUE(table.isRowEmpty(1));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, StartingContentTable,
    testing::Values(
        StartingTable{"Contacts\\Contacts.dat", 94, "ID:"},
        StartingTable{"Books\\Books1\\Book.dat", 12, "#"}, StartingTable{"Games\\Game.dat", 8, ""},
        StartingTable{"Software\\Software.dat", 14, "Software Title:"},
        StartingTable{"inventory\\Home_Inventory.dat", 18, "Item Name:"},
        StartingTable{"Food\\Food.dat", 4, "#"}, StartingTable{"Album\\Album.dat", 14, "#"},
        StartingTable{"Music\\Music1\\Music_Collection.csv", 13, "Artist"},
        StartingTable{"Diary\\Diary.csv", 2, "Date Created:"},
        StartingTable{"Car\\Car5.csv", 45, "Make/Year"}, StartingTable{"Quick.csv", 2, ""}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character, such as a backslash, becomes an underscore. The cast keeps negative char
        // values out of isalnum.
        std::string name = info.param.path;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(StartingContent, ListsAndPicturesArePresent) {
    const DataFolder folder(QStringLiteral(NORVANE_SOURCE_DIR "/data"));
    for (const char* list :
         {"photo\\photo1\\memo_Info.txt", "Load.dat", "Email_SendTo.csv",
          "Books\\Books1\\Book_Memo2.dat", "Voice\\Voice_Recorder.dat", "Burned_Movies.txt",
          "Cal_Maker\\Cal1\\Caption.txt", "Cal_Maker\\Cal1\\Footer.txt"}) {
        QStringList lines;
        EXPECT_TRUE(ReadTextList(lines, folder.path(QString::fromLatin1(list)))) << list;
    }
    for (const char* picture : {"new_movies.jpg", "Food\\Recipe1a.png", "Contacts\\actors.JPG"}) {
        const QString path = folder.path(QString::fromLatin1(picture));
        EXPECT_FALSE(QImage(path).isNull()) << picture;
        // Each picture must decode and stay under 16 KiB.
        EXPECT_LT(QFileInfo(path).size(), 16 * 1024) << picture;
    }
    EXPECT_TRUE(folder.exists(u"Movie.htm"));
    EXPECT_TRUE(folder.exists(u"pdf.htm"));
}
