/*
 * Tests the batch rename page against files in a temporary photos folder: listing by mask,
 * building new names by replace and by, renaming on disc, undo, and refusing unsafe plans. Each
 * fixture file holds its own name as content, so after a rename the bytes show which original
 * ended under which name. The page's steps run in order: load fills the table from ed_path and
 * ed_search, makeNames fills the new name column, and AdvGlowButton3_Rename renames on disc.
 * Desktop opens are recorded into m_opened.
 */
#include "gui/media/rename/rename_page.h"
#include "gui/widgets/record_table_model.h"
#include "storage/record_table.h"
#include "support/page_harness.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace norvane;

class RenamePageTest : public QObject, public test::PageHarness {
    Q_OBJECT
private:
    gui::RenamePage* m_page = nullptr;
    // The folder path ends with a slash, so m_folder + name is a file path.
    QString m_folder;

    QWidget* searchRoot() const override { return m_page; }

    void makeFiles(const QStringList& names) {
        // Each file's content is its own name.
        for (const QString& name : names)
            QVERIFY(test::writeFile(m_folder + name, name.toUtf8()));
    }
    QStringList filesOnDisc() const {
        // The sort respects case, so "IMG1" comes before "img1".
        QStringList names = QDir(m_folder).entryList(QDir::Files, QDir::Name);
        return names;
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    void load(const QString& mask = QStringLiteral("*.*")) {
        find<QLineEdit>("ed_path")->setText(m_folder);
        find<QLineEdit>("ed_search")->setText(mask);
        click("AdvGlowButton1_Rename");
    }
    void makeNames(const QString& replace, const QString& by, bool matchCase) {
        find<QLineEdit>("ed_replace")->setText(replace);
        find<QLineEdit>("ed_by")->setText(by);
        find<QCheckBox>("chk_case")->setChecked(matchCase);
        click("AdvGlowButton2_Rename");
    }
    // Collects column c down every row, including the empty trailing row. cell() takes the column
    // first, then the row.
    QStringList column(int c) const {
        QStringList cells;
        for (int row = 0; row < m_page->table().rowCount(); ++row)
            cells.append(m_page->table().cell(c, row));
        return cells;
    }

private Q_SLOTS:
    void init() {
        startHarness({"photos"});
        // Double click opens are recorded into m_opened, and cleanup restores the handler.
        recordOpenedUrls();
        test::MessageLog::install();
        m_folder = m_dir->filePath(QStringLiteral("photos/"));
        m_page = new gui::RenamePage(*m_shell, m_main.get());
    }
    void cleanup() {
        test::MessageLog::uninstall();
        gui::setDesktopOpenHandlerForTests({});
        stopHarness();
    }

    void listsMatchingEntriesWithTrailingRow_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("names");
        // Masks ignore case, so "*.jpg" also matches c.JPG.
        QTest::newRow("every entry") << "*.*" << QStringList{"a.jpg", "b.txt", "c.JPG"};
        QTest::newRow("mask ignores case") << "*.jpg" << QStringList{"a.jpg", "c.JPG"};
        QTest::newRow("nothing matches") << "*.png" << QStringList{};
    }
    void listsMatchingEntriesWithTrailingRow() {
        QFETCH(QString, mask);
        QFETCH(QStringList, names);
        makeFiles({"a.jpg", "b.txt", "c.JPG"});
        // The path is given without a trailing slash; listing adds one, as the next check shows.
        find<QLineEdit>("ed_path")->setText(m_dir->filePath("photos")); // no slash yet
        find<QLineEdit>("ed_search")->setText(mask);
        click("AdvGlowButton1_Rename");
        QCOMPARE(find<QLineEdit>("ed_path")->text(), m_folder);
        // Column 1 holds the names followed by one empty row, which is there even when nothing
        // matched.
        QCOMPARE(column(1), names + QStringList{QString()});
        // Column 0 numbers rows from 0, so with two names row 1 holds "1". With no match, the only
        // row is the blank trailing one.
        QCOMPARE(m_page->table().cell(0, 0).isEmpty(), names.isEmpty());
        if (!names.isEmpty()) {
            QCOMPARE(m_page->table().cell(0, names.size() - 1), QString::number(names.size() - 1));
            QVERIFY(!m_page->table().cell(2, 0).isEmpty()); // the date
        }
        // The label puts two spaces between the count and "Files".
        QCOMPARE(find<QLabel>("Label151")->text(), QStringLiteral("%1  Files").arg(names.size()));
    }

    void makesNewNamesAndRenames_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QStringList>("after");
        // With case ignored, "IMG" matches "img" and gives Holiday_01.jpg. With case matched
        // nothing is found and the names stay as they are. notes.txt is left alone in both rows.
        QTest::newRow("case ignored")
            << false << QStringList{"Holiday_01.jpg", "Holiday_02.jpg", "notes.txt"};
        QTest::newRow("case matched")
            << true << QStringList{"img_01.jpg", "img_02.jpg", "notes.txt"};
    }
    void makesNewNamesAndRenames() {
        QFETCH(bool, matchCase);
        QFETCH(QStringList, after);
        makeFiles({"img_01.jpg", "img_02.jpg", "notes.txt"});
        load();
        makeNames(QStringLiteral("IMG"), QStringLiteral("Holiday"), matchCase);
        click("AdvGlowButton3_Rename");
        // No message appears, so a plan in which no name changes is not refused.
        QCOMPARE(messages(), QStringList());
        QCOMPARE(filesOnDisc(), after);
        // The first file still holds its old name as content, which shows it was moved, not
        // written anew.
        QCOMPARE(test::fileBytes(m_folder + after[0]), QByteArray("img_01.jpg"));
    }

    void undoTakesTheBatchBack() {
        makeFiles({"img_01.jpg", "img_02.jpg"});
        load();
        makeNames(QStringLiteral("img"), QStringLiteral("x"), false);
        auto* undo = find<QPushButton>("UndoRename_Rename");
        // Undo stays disabled until a batch has been renamed.
        QVERIFY(!undo->isEnabled());
        click("AdvGlowButton3_Rename");
        QCOMPARE(filesOnDisc(), (QStringList{"x_01.jpg", "x_02.jpg"}));
        QVERIFY(undo->isEnabled());
        undo->click();
        QCOMPARE(filesOnDisc(), (QStringList{"img_01.jpg", "img_02.jpg"}));
        // A single undo takes back the whole batch, then disables itself.
        QVERIFY(!undo->isEnabled());
    }

    // Every refused plan leaves every file as it was and names the row at fault.
    void refusesUnsafePlans_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("by");
        QTest::addColumn<bool>("makeNames");
        QTest::addColumn<QString>("reason");
        // Before "Make New Names" the new names are the dates: one day, one name.
        QTest::newRow("rename before new names") << QStringList{"a.jpg", "b.jpg"} << ""
                                                 << "" << false << "row 1 (";
        // With case ignored, "IMG1" and "img1" both become "p1".
        QTest::newRow("two rows get one name") << QStringList{"IMG1", "img1"} << "img"
                                               << "p" << true << "row 0 gets the same";
        // a.jpg would become b.jpg, which is already on disc.
        QTest::newRow("new name exists on disc") << QStringList{"a.jpg", "b.jpg"} << "a"
                                                 << "b" << true << "already exists";
        // Replacing "abc" with nothing leaves an empty name.
        QTest::newRow("new name empty") << QStringList{"abc"} << "abc"
                                        << "" << true << "empty";
        // Replacing "_" with "/" turns "a_b" into "a/b", a name that holds a slash.
        QTest::newRow("new name holds a slash") << QStringList{"a_b"} << "_"
                                                << "/" << true << "holds \"/\"";
    }
    void refusesUnsafePlans() {
        QFETCH(QStringList, files);
        QFETCH(QString, replace);
        QFETCH(QString, by);
        QFETCH(bool, makeNames);
        QFETCH(QString, reason);
        makeFiles(files);
        load();
        // The this-> prefix is needed because the bool column named makeNames hides the member
        // function of the same name.
        if (makeNames)
            this->makeNames(replace, by, false);
        click("AdvGlowButton3_Rename");
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].contains(QStringLiteral("Nothing was renamed")),
                 qPrintable(messages()[0]));
        QVERIFY2(messages()[0].contains(reason), qPrintable(messages()[0]));
        // The listing is unchanged and each file still holds its own name as content.
        QCOMPARE(filesOnDisc(), files);
        for (const QString& name : files)
            QCOMPARE(test::fileBytes(m_folder + name), name.toUtf8());
    }

    void clickShowsPathAndDoubleClickOpensIt() {
        makeFiles({"a.jpg", "b.jpg"});
        load();
        m_main->resize(900, 500);
        m_page->resize(900, 500);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        auto* view = find<gui::RecordTableView>("sg1");
        // Row 1, column 1 is b.jpg's name cell.
        const QModelIndex cell = view->model()->index(1, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QCOMPARE(find<QLabel>("Label152")->text(), m_folder + "b.jpg");
        // A click also copies the clicked name into ed_replace.
        QCOMPARE(find<QLineEdit>("ed_replace")->text(), QStringLiteral("b.jpg"));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        // A double click opens the file itself, and it is recorded exactly once.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_folder + "b.jpg")});
    }
};

QTEST_MAIN(RenamePageTest)
#include "rename_page_test.moc"
