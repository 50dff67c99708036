// Saving a scanned card: the file name it gets and the format written under it.
#include "contacts/business_cards/business_card_files.h"
#include "support/test_files.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;

namespace {

// Each case gives the name chosen in the dialog, the file name expected on disc, its expected
// first bytes and the format name QImageReader reports.
struct SaveCase {
    const char* name;
    const char* chosen;
    const char* written; // the file on disc
    QByteArray magic;    // its first bytes
    QByteArray format;   // as the picture reader sees it
};

class CardSave : public testing::TestWithParam<SaveCase> {};

TEST_P(CardSave, WritesTheFormatOfItsName) {
    const SaveCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage card(120, 70, QImage::Format_RGB32);
    card.fill(QColor(200, 30, 40));
    // cardFileName turns the chosen name into the final path before anything is written.
    const QString path = contacts::cardFileName(dir.filePath(QString::fromLatin1(c.chosen)));
    EXPECT_EQ(path, dir.filePath(QString::fromLatin1(c.written)));
    const storage::IoResult result = contacts::writeCardPicture(card, path);
    ASSERT_TRUE(result) << result.message.toStdString();
    EXPECT_TRUE(test::fileBytes(path).startsWith(c.magic));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), c.format);
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), card.size());
    // The centre pixel's red channel may differ from 200 by up to 6, which leaves room for lossy
    // JPEG encoding.
    EXPECT_NEAR(back.pixelColor(60, 35).red(), 200, 6);
}

// A name without an extension gets ".jpg". A ".jpg" in either case or a ".bmp" is kept as typed,
// and the written format follows the extension.
INSTANTIATE_TEST_SUITE_P(
    Names, CardSave,
    testing::Values(SaveCase{"NoExtensionBecomesJpeg", "Smith", "Smith.jpg", "\xFF\xD8\xFF",
                             "jpeg"},
                    SaveCase{"JpgIsRealJpeg", "Smith.jpg", "Smith.jpg", "\xFF\xD8\xFF", "jpeg"},
                    SaveCase{"UpperCaseJpg", "Smith.JPG", "Smith.JPG", "\xFF\xD8\xFF", "jpeg"},
                    SaveCase{"Bitmap", "Smith.bmp", "Smith.bmp", "BM", "bmp"},
                    // A dot in a person's name is no picture extension.
                    SaveCase{"DotInName", "J.Smith", "J.Smith.jpg", "\xFF\xD8\xFF", "jpeg"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST(CardSaveFailures, NothingScannedOrUnwritableKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.jpg");
    ASSERT_TRUE(test::writeFile(path, "old card"));
    // A null image is refused, and the old file keeps its bytes.
    EXPECT_FALSE(contacts::writeCardPicture(QImage(), path));
    EXPECT_EQ(test::fileBytes(path), QByteArray("old card"));

    QImage card(10, 10, QImage::Format_RGB32);
    card.fill(Qt::white);
    const storage::IoResult missingFolder =
        contacts::writeCardPicture(card, dir.filePath("gone/card.jpg"));
    EXPECT_FALSE(missingFolder);
    // The failure message must name the missing folder.
    EXPECT_TRUE(missingFolder.message.contains("gone")) << missingFolder.message.toStdString();
}

} // namespace
