// The calendar page's stored texts and the rule that scales the page onto paper.
#include "support/test_files.h"
#include "tools/calendar_maker/calendar_print_scale.h"
#include "tools/calendar_maker/calendar_texts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;
using norvane::test::fileBytes;
using norvane::test::writeFile;

namespace {

struct ScaleCase {
    const char* name;
    QSizeF page;
    QSizeF window;
    QSizeF expected;
};

class CalendarPrintScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CalendarPrintScale, FollowsThePageOrientation) {
    const ScaleCase& c = GetParam();
    const QSizeF size = tools::calendarPrintSize(c.page, c.window);
    EXPECT_NEAR(size.width(), c.expected.width(), 1e-6);
    EXPECT_NEAR(size.height(), c.expected.height(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CalendarPrintScale,
    testing::Values(
        // The calendar window is 660 x 856 with its border.
        ScaleCase{"A4Portrait", {595, 842}, {660, 856}, {595, 595.0 / 660 * 856}},
        ScaleCase{"A4Landscape", {842, 595}, {660, 856}, {595.0 / 856 * 660, 595}},
        // A square page counts as landscape: the page height rules.
        ScaleCase{"Square", {500, 500}, {660, 856}, {500.0 / 856 * 660, 500}},
        // Letter is a shade squatter than the window: page width would run 1.7 points past the
        // bottom, so the page height rules instead.
        ScaleCase{"LetterPortraitShrinks", {612, 792}, {660, 856}, {792.0 / 856 * 660, 792}},
        ScaleCase{"EmptyWindow", {595, 842}, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

class CalendarTexts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_data.isValid() && m_starting.isValid());
        ASSERT_TRUE(
            writeFile(m_starting.filePath("Cal_Maker/Cal1/Caption.txt"), "Starting title\r\n"));
    }
    QTemporaryDir m_data, m_starting;
    storage::DataFolder m_folder{m_data.path()};
};

TEST_F(CalendarTexts, NewTextIsWrittenAsExactlyOneLineAndReadBack) {
    const QString caption = QString::fromLatin1(tools::CalendarCaptionFile);
    ASSERT_TRUE(writeFile(m_folder.path(caption), "Old first\r\nOld second\r\n"));
    QString text;
    ASSERT_TRUE(tools::readCalendarText(m_folder, caption, m_starting.path(), &text));
    EXPECT_EQ(text, QStringLiteral("Old first\nOld second"));

    ASSERT_TRUE(tools::writeCalendarText(m_folder, caption, QStringLiteral("Smith Family 2027")));
    EXPECT_EQ(fileBytes(m_folder.path(caption)), QByteArray("Smith Family 2027\r\n"));
    ASSERT_TRUE(tools::readCalendarText(m_folder, caption, m_starting.path(), &text));
    EXPECT_EQ(text, QStringLiteral("Smith Family 2027"));

    // A pasted line break cannot make a second line; an empty answer leaves the file alone.
    ASSERT_TRUE(tools::writeCalendarText(m_folder, caption, QStringLiteral("A\nB")));
    EXPECT_EQ(fileBytes(m_folder.path(caption)), QByteArray("A B\r\n"));
    ASSERT_TRUE(tools::writeCalendarText(m_folder, caption, QString()));
    EXPECT_EQ(fileBytes(m_folder.path(caption)), QByteArray("A B\r\n"));
}

TEST_F(CalendarTexts, MissingFileGetsTheStartingContent) {
    const QString caption = QString::fromLatin1(tools::CalendarCaptionFile);
    QString text;
    ASSERT_TRUE(tools::readCalendarText(m_folder, caption, m_starting.path(), &text));
    EXPECT_EQ(text, QStringLiteral("Starting title"));
    EXPECT_EQ(fileBytes(m_folder.path(caption)), QByteArray("Starting title\r\n"));

    // With no starting copy either, the text is empty and the reason is told.
    const storage::IoResult footer = tools::readCalendarText(
        m_folder, QString::fromLatin1(tools::CalendarFooterFile), m_starting.path(), &text);
    EXPECT_FALSE(footer);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(footer.message.isEmpty());
}

} // namespace
