/*
 * Tests the diary page through its widgets by object name, over a data folder seeded with the
 * shipped Diary.csv. startPage builds the page and reads the stored files as the program does at
 * start-up. restart does the same over a new shell, so a test sees only what reached disk. write
 * picks a day and emits the calendar's clicked itself, since setSelectedDate alone does not emit
 * it, then puts the note in the entry memo. Records are picked with the harness's clickRecord by
 * column and table row.
 */
#include "gui/records/diary/diary_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/memo_find_dialog.h"
#include "gui/widgets/today_calendar.h"
#include "gui/widgets/tool_panel_tabs.h"
#include "records/diary/diary_book.h"
#include "support/page_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
using records::DiaryBook;

class DiaryPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Replaced by each startPage; the previous shell's page is not reused.
    gui::DiaryPage* m_page = nullptr;

    // Builds the page as the program does at start-up: created, then its files read.
    void startPage() {
        m_page = new gui::DiaryPage(*m_shell, m_main.get());
        m_page->resize(1100, 700);
        QVERIFY(loadStoredFiles().isEmpty());
    }
    void restart() {
        startShell();
        startPage();
    }
    // The label over the entry showing the chosen day as DiaryBook::dateText writes it, such as
    // "Thursday, March, 5, 2026".
    QString caption() const { return find<QLabel>("AdvSmoothPanel83")->text(); }
    QPlainTextEdit* entryMemo() const { return find<QPlainTextEdit>("AdvMemo2"); }
    QPlainTextEdit* viewer() const { return find<QPlainTextEdit>("AdvMemo1"); }
    gui::TodayCalendar* calendar() const { return find<gui::TodayCalendar>("AdvSmoothCalendar1"); }
    // Cells are read as cell(column, row); records start at row 1, with the day's text in column
    // 0.
    storage::RecordTable& table() const { return m_page->book().table(); }
    void write(const QDate& day, const QString& note) {
        calendar()->setSelectedDate(day);
        Q_EMIT calendar()->clicked(day);
        entryMemo()->setPlainText(note);
    }

private Q_SLOTS:
    void initTestCase() { test::MessageLog::install(); }
    void init() {
        startHarness({"Diary"});
        // A new data folder starts with the shipped diary.
        QVERIFY(QFile::copy(NORVANE_SOURCE_DIR "/data/Diary/Diary.csv", path("Diary\\Diary.csv")));
        // Started before the page is built, so every URL the page opens lands in m_opened.
        recordOpenedUrls();
        startPage();
    }
    void cleanup() { stopHarness(); }

    // Commas, quotes, blank lines and leading spaces must come back unchanged from the file after
    // a restart. Edit overwrites row 2 (March 3) with March 5 and the second note. addd7_Diary
    // removes row 3 (March 4), leaving two rows.
    void entriesSurviveRestartsThroughTheButtons() {
        const QString first = "Bought milk, eggs, and \"good\" bread";
        const QString second = "line one\n\n  second, with comma\n\"quoted\"";
        write(QDate(2026, 3, 2), first);
        click("addd_Diary");
        write(QDate(2026, 3, 3), "to be changed");
        click("spbSave1"); // the viewer's Save adds as well
        write(QDate(2026, 3, 4), "to be deleted");
        click("addd_Diary");
        QVERIFY(messages().isEmpty());

        clickRecord("DBAdvStringGrid1", table(), 0, 2);
        write(QDate(2026, 3, 5), second);
        click("Edit_Diary");
        clickRecord("DBAdvStringGrid1", table(), 0, 3);
        click("addd7_Diary");
        QVERIFY(entryMemo()->toPlainText().isEmpty());
        QCOMPARE(caption(), "Thursday, March, 5, 2026"); // the calendar's day, never empty

        restart();
        QCOMPARE(dataColumn(table(), 0),
                 QStringList({"Monday, March, 2, 2026", "Thursday, March, 5, 2026"}));
        // After a reload, column 1 is kept at zero width.
        QCOMPARE(table().columnWidth(1), 0);
        clickRecord("DBAdvStringGrid1", table(), 0, 2);
        QCOMPARE(viewer()->toPlainText(), second);
        clickRecord("DBAdvStringGrid1", table(), 0, 1);
        QCOMPARE(viewer()->toPlainText(), first);
        QVERIFY(viewer()->isReadOnly());
    }

    // With no calendar click yet, both the caption and a new entry use today's date text.
    void addingBeforeChoosingADayUsesToday() {
        QCOMPARE(caption(), DiaryBook::dateText(QDate::currentDate()));
        entryMemo()->setPlainText("first thing");
        click("addd_Diary");
        QCOMPARE(table().cell(0, 1), DiaryBook::dateText(QDate::currentDate()));
    }

    // ClearAll7 leaves a single empty row in the table but writes nothing, so the file's bytes
    // match those saved before. Clicking the now empty row 1 leaves the viewer's text in place;
    // spbNew1 then empties both memos.
    void clearAllAndEmptyCellsLeaveTheFileAndViewerAlone() {
        write(QDate(2026, 1, 1), "kept on disk");
        click("addd_Diary");
        const QByteArray saved = test::fileBytes(path("Diary\\Diary.csv"));
        clickRecord("DBAdvStringGrid1", table(), 0, 1);
        QCOMPARE(viewer()->toPlainText(), "kept on disk");

        action(find<QMenu>("PopupClearDiary"), "ClearAll7")->trigger();
        QCOMPARE(dataColumn(table(), 0), QStringList({""}));
        QCOMPARE(test::fileBytes(path("Diary\\Diary.csv")), saved);
        clickRecord("DBAdvStringGrid1", table(), 0, 1);
        QCOMPARE(viewer()->toPlainText(), "kept on disk");

        click("spbNew1");
        QVERIFY(viewer()->toPlainText().isEmpty());
        QVERIFY(entryMemo()->toPlainText().isEmpty());
    }

    // The note's tags and ampersand are escaped in Diary.html, which is written in the data folder
    // itself, confirmed once and opened once.
    void htmlExportIsEscapedConfirmedAndOpened() {
        write(QDate(2026, 5, 1), "<script>alert(1)</script> & \"more\"");
        click("addd_Diary");
        click("http_Diary");
        QCOMPARE(messages(),
                 QStringList({"confirmation:Confirmation, You have saved your file as HTML"}));
        const QString file = m_shell->dataFolder().path(QStringLiteral("Diary.html"));
        QCOMPARE(m_opened, QList<QUrl>({QUrl::fromLocalFile(file)}));
        const QString html = QString::fromUtf8(test::fileBytes(file));
        QVERIFY(html.contains("Friday, May, 1, 2026"));
        QVERIFY(html.contains("&lt;script&gt;"));
        QVERIFY(!html.contains("<script>"));
    }

    void todaysCellIsFilledGreenAndSaysToday() {
        auto* cal = calendar();
        // Today is pinned to June 17, so the picture does not depend on the day of the run.
        cal->setToday(QDate(2026, 6, 17));
        cal->setCurrentPage(2026, 6);
        cal->setSelectedDate(QDate(2026, 6, 3));
        cal->resize(420, 320);
        QCOMPARE(cal->dateTextFormat(QDate(2026, 6, 17)).toolTip(), "Today");
        const auto greenPixels = [cal] {
            const QImage image = cal->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += QColor(image.pixel(x, y)) == gui::TodayCalendar::kTodayFill;
            return count;
        };
        // More than 200 pixels of kTodayFill counts as a filled cell; on the September page no
        // pixel has that colour.
        QVERIFY2(greenPixels() > 200, "today's cell is not filled green");
        cal->setCurrentPage(2026, 9); // today not on the page
        QCOMPARE(greenPixels(), 0);
    }

    void slidingTheListOutTakesTheEntryAndThePlannersMonth() {
        // The registered action moves the calendar it is handed to March 2020, so the shown month
        // proves that opening the panel called it.
        m_shell->registerAction(gui::actions::ShowPlannerMonth, [](const QVariant& target) {
            qobject_cast<QCalendarWidget*>(target.value<QObject*>())->setCurrentPage(2020, 3);
        });
        auto* tabs = find<gui::ToolPanelTabs>("DiarySidePanels");

        // An empty diary gives no day: the caption keeps its own.
        const QString before = caption();
        click("AdvToolPanelTab1");
        QCOMPARE(tabs->openPanel(), 0);
        QCOMPARE(caption(), before);
        QCOMPARE(calendar()->monthShown(), 3);
        QCOMPARE(calendar()->yearShown(), 2020);
        click("AdvToolPanelTab1");
        QCOMPARE(tabs->openPanel(), -1);

        write(QDate(2026, 7, 8), "a, b\nc");
        click("addd_Diary");
        write(QDate(2026, 7, 9), "other");
        // Row 1 is the July 8 entry. Opening the panel loads its day into the caption and its note
        // into the entry memo, replacing the unsaved July 9 text.
        clickRecord("DBAdvStringGrid1", table(), 0, 1);
        click("AdvToolPanelTab1");
        QCOMPARE(caption(), "Wednesday, July, 8, 2026");
        QCOMPARE(entryMemo()->toPlainText(), "a, b\nc");
    }

    // findNext and replaceCurrent return false and log a confirmation when nothing matches.
    // replaceAll returns its count, 2 for the two "one"s. SpeedButton12a puts the viewer's text on
    // the clipboard as HTML.
    void viewerFindsReplacesAndSaysWhenNothingIsFound() {
        viewer()->setPlainText("one two one");
        click("SpeedButton3a");
        auto* find = m_page->findChild<gui::MemoFindDialog*>("DiaryFindDialog");
        QVERIFY(find);
        find->setFindText("two");
        QVERIFY(find->findNext());
        QCOMPARE(viewer()->textCursor().selectedText(), "two");
        find->setFindText("three");
        QVERIFY(!find->findNext());
        QCOMPARE(messages().takeLast(),
                 "confirmation:Finished searching the document. The search item was not found.");

        click("SpeedButton7a");
        auto* replace = m_page->findChild<gui::MemoFindDialog*>("DiaryReplaceDialog");
        QVERIFY(replace);
        replace->setFindText("one");
        replace->setReplaceText("1");
        QCOMPARE(replace->replaceAll(), 2);
        QCOMPARE(viewer()->toPlainText(), "1 two 1");
        replace->setFindText("zzz");
        QVERIFY(!replace->replaceCurrent());
        QCOMPARE(messages().takeLast(), "confirmation:Text not found");

        click("SpeedButton12a");
        QVERIFY(QApplication::clipboard()->mimeData()->html().contains("1 two 1"));
    }
};

QTEST_MAIN(DiaryPageTest)
#include "diary_page_test.moc"
