/*
 * Tests how plain text lines are broken to the page width and split into pages for PDF output,
 * measured so that every character is six points wide.
 */
#include "collections/browser/pdf_text_document.h"

#include <gtest/gtest.h>

using namespace norvane::collections;

namespace {

// Every character 6 points wide: 580 points of text block hold 96 characters.
qreal sixEach(const QString& text) {
    return 6.0 * text.size();
}

TEST(PdfLayoutTest, PageHoldsFiftyFourLinesAndLongTextsFlowOn) {
    const PdfTextGeometry g;
    EXPECT_EQ(g.linesPerPage(), 54); // (700 - 10 - 10) / 12.5
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    // 120 lines fill two pages of 54 lines each and leave 12 for the third.
    const QVector<QStringList> pages = layoutPdfPages(lines, g, sixEach);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].size(), 54);
    EXPECT_EQ(pages[1].first(), QStringLiteral("line 55"));
    EXPECT_EQ(pages[2].last(), QStringLiteral("line 120"));
}

TEST(PdfLayoutTest, WideLinesBreakAtBlanksOrInsideAnOverlongWord) {
    const QString words = QStringLiteral("word ").repeated(30).trimmed(); // 149 characters
    const QString longWord = QString(200, QLatin1Char('x'));
    const QVector<QStringList> pages =
        layoutPdfPages({words, QString(), longWord}, PdfTextGeometry(), sixEach);
    ASSERT_EQ(pages.size(), 1);
    const QStringList& p = pages[0];
    ASSERT_EQ(p.size(), 6);
    // Nineteen words take 94 characters, while a twentieth would need 99, more than 96. So the
    // line breaks at the blank, which is dropped, and the other eleven words take 54.
    EXPECT_EQ(p[0], QStringLiteral("word ").repeated(19).trimmed()); // 94 characters fit
    EXPECT_EQ(p[1], QStringLiteral("word ").repeated(11).trimmed());
    EXPECT_EQ(p[2], QString()); // an empty line keeps its place
    // A word wider than the line is cut every 96 characters: 200 characters give 96, 96 and 8.
    EXPECT_EQ(p[3], QString(96, QLatin1Char('x')));
    EXPECT_EQ(p[4], QString(96, QLatin1Char('x')));
    EXPECT_EQ(p[5], QString(8, QLatin1Char('x')));
}

TEST(PdfLayoutTest, EmptyTextMakesOneEmptyPage) {
    // Even with no lines, the result holds one page.
    const QVector<QStringList> pages = layoutPdfPages({}, PdfTextGeometry(), sixEach);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].isEmpty());
}

} // namespace
