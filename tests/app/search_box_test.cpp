// The one search in the whole program: Ctrl+K, typing, Enter opens the page on the record.
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/search_box.h"
#include "app/shutdown_prompt.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "storage/record_table.h"
#include "support/test_files.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace norvane;

class SearchBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        gui::setMessageBoxHookForTests([](const QString&, const QString&) {});
        app::setShutdownPromptForTests(
            [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    }

    void ctrlKFindsAMovieAndEnterOpensIt() {
        QTemporaryDir data;
        const storage::DataFolder folder(data.path());
        QVERIFY(folder.prepare(storage::DataFolder::startingContentDir()));
        // One movie in the shipped empty list: row 1 of the grid file.
        const QString movies = folder.path(u"photo\\photo1\\Movie.dat");
        QVERIFY(test::writeFile(movies, test::fileBytes(movies) + "0,1,1\r\n1,1,Winter Journey\r\n"
                                                                  "9,1,A trek across the ice\r\n"));

        app::Organizer org(folder, storage::DataFolder::startingContentDir());
        QVERIFY(org.start().isEmpty());
        app::MainWindow* window = org.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        auto* box = window->findChild<app::SearchBox*>("SearchBox");
        QVERIFY(box && box->isVisible());
        QTest::keyClicks(box->field(), "ICE");
        QTreeWidget* results = box->results();
        QCOMPARE(results->topLevelItemCount(), 1);
        QCOMPARE(results->topLevelItem(0)->text(0), QStringLiteral("Movie Manager"));
        QCOMPARE(results->topLevelItem(0)->child(0)->text(0), QStringLiteral("Winter Journey"));
        QCOMPARE(results->topLevelItem(0)->child(0)->text(1),
                 QStringLiteral("A trek across the ice"));

        QTest::keyClick(box->field(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(window->currentPageName(), QStringLiteral("Movie_Manager"));
        auto* view = window->findChild<gui::RecordTableView*>("StringGrid122");
        QVERIFY(view);
        QCOMPARE(view->recordTable()->currentRow(), 1);

        // The title bar's field hands what is typed to the box.
        QTest::keyClicks(window->findChild<QLineEdit*>("TitleSearch"), "w");
        QVERIFY(box->isVisible());
        QCOMPARE(box->field()->text(), QStringLiteral("w"));
        box->hide();
        QVERIFY(window->close());
    }

private:
    QTemporaryDir m_config;
};

QTEST_MAIN(SearchBoxTest)
#include "search_box_test.moc"
