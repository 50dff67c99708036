/*
 * Drives the contact card page through its menus, buttons and list view and checks the visible
 * results against a card store on disk. Each test first calls buildPage, which puts the page into
 * the harness's main window and shows it, so the page can create or open its database. Cards are
 * added through the page's own editor, and a separate ContactCardStore reads the file back when a
 * check needs the stored data. The init/cleanup pair gives each test a fresh harness, a message
 * log and URL recording. Cleanup also clears the open-file hook that some tests replace.
 */
#include "contacts/cards/card_store.h"
#include "gui/contacts/cards/card_editor_panel.h"
#include "gui/contacts/cards/card_info_panel.h"
#include "gui/contacts/cards/contact_card_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/card_list_view.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "support/page_harness.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
using contacts::CardField;

// Joins a QObject, so QtTest can find the private slots, with PageHarness, which supplies the
// lookup and click helpers used here (find, edit, click, action, messages, path).
class ContactCardPageTest : public QObject, public test::PageHarness {
    Q_OBJECT
private:
    // Null until buildPage runs, so helpers that search under the page need buildPage to have been
    // called first.
    gui::ContactCardPage* m_page = nullptr;

    // Gives the harness the page as the root for its searches. It is null before buildPage.
    QWidget* searchRoot() const override { return m_page; }

    // Checks that loading the stored files gives an empty list, i.e. no file failed. It then waits
    // for the window to be exposed, because the tests rely on what the page does on its first
    // show.
    void buildPage() {
        m_page = new gui::ContactCardPage(*m_shell, m_main.get());
        m_main->resize(1000, 700);
        QCOMPARE(loadStoredFiles(), QStringList());
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    gui::CardListView* list() const { return find<gui::CardListView>("DBAdvCardList1"); }
    // Triggers the named action of the page's pop-up menu, much as the user would.
    void popup(const char* item) const { action(m_page->popupMenu(), item)->trigger(); }
    // The card count is read from a label, so tests compare it as a string such as "1".
    QString count() const { return find<QLabel>("Label182")->text(); }
    // Opens the editor with a new card, fills first name, last name and mobile, then confirms. The
    // first test shows that confirming hides the editor again.
    void addCard(const QString& first, const QString& last, const QString& mobile) {
        popup("NewContact1");
        edit("Edit1_Card")->setText(first);
        edit("Edit2_Card")->setText(last);
        edit("Edit10_Card")->setText(mobile);
        click("AdvGlowButton1_Card");
    }
    // Reads the caption column of each model row in model order. The list's order and its chosen
    // caption field both show up in the result.
    QStringList captions() const {
        QStringList list;
        auto* view = this->list();
        for (int row = 0; row < view->model()->rowCount(); ++row)
            list.append(view->model()->index(row, view->captionColumn()).data().toString());
        return list;
    }
    // setCurrentText alone does not emit QComboBox::activated, which Qt emits only for user
    // choices, so the signal is emitted by hand to reach the page's handler.
    void chooseSort(const QString& field) {
        auto* box = find<QComboBox>("ComboBox1_Cards");
        box->setCurrentText(field);
        Q_EMIT box->activated(box->currentIndex());
    }

private Q_SLOTS:
    void init() {
        startHarness({"Contacts"});
        test::MessageLog::install();
        recordOpenedUrls();
    }
    // The hook is reset because a test's lambda may capture locals or this, and must not outlive
    // that test.
    void cleanup() {
        gui::setOpenFileHookForTests({});
        test::MessageLog::uninstall();
        stopHarness();
    }

    void firstShowMakesTheDatabaseAndAddingCountsCards() {
        buildPage();
        QVERIFY(QFile::exists(path("Contact_2013.sqlite")));
        QCOMPARE(edit("AdvFileNameEdit1")->text(), QString("Contact_2013.sqlite"));
        QCOMPARE(count(), QString("0"));
        auto* editor = find<gui::CardEditorPanel>("AdvSmoothPanel4");
        QVERIFY(editor->isHidden());

        // Confirming with no fields typed still stores one card, so the count goes from 0 to 1.
        popup("NewContact1"); // an empty card is a card too
        QVERIFY(editor->isVisible());
        click("AdvGlowButton1_Card");
        QCOMPARE(count(), QString("1"));
        QVERIFY(editor->isHidden());
        addCard("Ann", "Lee", "300");
        addCard("Bob", "Moe", "100");
        QCOMPARE(count(), QString("3"));
        // The default caption is the last name, so the empty first card shows "" and the others
        // show Lee and Moe, in the order they were added.
        QCOMPARE(captions(), (QStringList{"", "Lee", "Moe"}));
        QCOMPARE(list()->currentRow(), 2); // the new card is current

        list()->setCurrentRow(1);
        popup("DeleteCard1"); // no question asked
        QCOMPARE(captions(), (QStringList{"", "Moe"}));
        QCOMPARE(count(), QString("2"));
        QCOMPARE(messages(), QStringList());

        // With the log reinstalled with false, the navigator's delete logs one question and the
        // card stays: the count remains 2.
        test::MessageLog::install(false);
        click("DBAdvNavigator1_delete"); // the navigator asks first
        QCOMPARE(messages().size(), 1);
        QCOMPARE(count(), QString("2"));
        click("DBAdvNavigator1_first");
        QCOMPARE(list()->currentRow(), 0);
        click("DBAdvNavigator1_last");
        QCOMPARE(list()->currentRow(), 1);
    }

    void sortChoosesCaptionAndAnotherFileResetsOnlyTheOrder() {
        buildPage();
        addCard("Ann", "Zorn", "300");
        addCard("Ann", "Berg", "100");
        addCard("Cid", "Adams", "200");
        // Before any sort is chosen, captions follow the order of adding and show last names.
        QCOMPARE(captions(), (QStringList{"Zorn", "Berg", "Adams"}));

        chooseSort("MobilePhone");
        // Choosing MobilePhone both sorts and captions by mobile: 300, 100, 200 become 100, 200,
        // 300.
        QCOMPARE(captions(), (QStringList{"100", "200", "300"}));

        // Another database file: cards come in the opening order, still captioned by mobile.
        QString other = m_dir->filePath("other.sqlite");
        // The second database is filled through its own store. That store goes out of scope at the
        // block's end, before the page opens the file.
        QVERIFY(contacts::ContactCardStore::createDatabase(other));
        {
            contacts::ContactCardStore store;
            QVERIFY(store.open(other));
            for (const char* mobile : {"9", "1"}) {
                contacts::CardRecord c;
                c.value(CardField::FirstName) = QString("N") + mobile;
                c.value(CardField::MobilePhone) = mobile;
                QVERIFY(store.append(c));
            }
        }
        gui::setOpenFileHookForTests([other](auto&&...) { return other; });
        click("SpeedButton3_m");
        QCOMPARE(edit("AdvFileNameEdit1")->text(), other);
        // The new file resets the order to the default but keeps the mobile caption. First names
        // N1 and N9 ascend, so the captions read 1, 9.
        QCOMPARE(captions(), (QStringList{"1", "9"})); // N1 before N9: first names ascend
        QCOMPARE(count(), QString("2"));
        // Load.dat holds the path that was opened last. The restart below relies on this.
        QFile stored(path("Load.dat"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll().trimmed(), other.toUtf8());

        // A browsed path that does not exist is ignored.
        gui::setOpenFileHookForTests([this](auto&&...) { return m_dir->filePath("gone.sqlite"); });
        click("SpeedButton3_m");
        QCOMPARE(edit("AdvFileNameEdit1")->text(), other);

        // The next start opens the stored file when the page is first shown.
        startShell();
        buildPage();
        QCOMPARE(edit("AdvFileNameEdit1")->text(), other);
        QCOMPARE(count(), QString("2"));
    }

    void inPlaceEditGoesToTheFileAndFieldsShowAsChosen() {
        buildPage();
        addCard("Ann", "Lee", "300");
        auto* view = list();
        QVERIFY(view->isColumnVisible(int(CardField::MobilePhone)));
        QVERIFY(!view->isColumnVisible(int(CardField::BusinessFax)));
        view->editItem(0, int(CardField::MobilePhone));
        QVERIFY(view->itemEditor()->isVisible());
        view->itemEditor()->setText("555-9");
        QTest::keyClick(view->itemEditor(), Qt::Key_Return);
        QVERIFY(!view->itemEditor()->isVisible());

        // A separate store reads the file back, which proves the in-place edit reached the
        // database and not only the model.
        contacts::ContactCardStore check;
        QVERIFY(check.open(path("Contact_2013.sqlite")));
        QVector<contacts::CardRecord> cards;
        QVERIFY(check.readAll(cards, contacts::CardOrder::defaultOrder()));
        QCOMPARE(cards.value(0).value(CardField::MobilePhone), QString("555-9"));

        view->editItem(0, int(CardField::FirstName));
        view->itemEditor()->setText("Changed");
        QTest::keyClick(view->itemEditor(), Qt::Key_Escape); // cancelled
        QCOMPARE(view->model()->index(0, 0).data().toString(), QString("Ann"));

        popup("Hide1");
        for (int c = 0; c < contacts::CardFieldCount; ++c)
            QVERIFY(view->isColumnVisible(c));
        // The per-column expectations are listed in CardField order, one flag for each of the
        // CardFieldCount columns.
        popup("HideAllFields1");
        const bool shown[] = {true, true,  false, false, false, false, true,
                              true, false, true,  true,  false, false};
        for (int c = 0; c < contacts::CardFieldCount; ++c)
            QCOMPARE(view->isColumnVisible(c), shown[c]);

        // A click on an item of the current card edits it in place.
        const QPoint item = view->itemRect(0, int(CardField::Company)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
        QVERIFY(view->itemEditor()->isVisible());
        QCOMPARE(view->itemRect(0, int(CardField::Company)).width(), 236 - 65 - 8);
    }

    void openingACardFillsTheSidePanelAndTheMapAddress() {
        buildPage();
        popup("NewContact1");
        // Thirteen values for Edit1_Card to Edit13_Card in order. The last one is a picture path
        // that does not exist.
        const char* values[] = {"Ann",
                                "Lee",
                                "5th & Elm",
                                "Town",
                                "ST",
                                "123",
                                "Lee Co",
                                "555",
                                "556",
                                "557",
                                "ann@lee.example",
                                "lee.example",
                                "/no/such/picture.jpg"};
        for (int i = 0; i < 13; ++i)
            edit(QString("Edit%1_Card").arg(i + 1).toLatin1().constData())->setText(values[i]);
        click("AdvGlowButton1_Card");
        // Starting another new card clears the editor. This makes the address copied below
        // visible.
        popup("NewContact1");
        QCOMPARE(edit("Edit3_Card")->text(), QString());

        auto* view = list();
        // A single press on a caption copies that card's fields into the editor, as the Edit3 and
        // Edit6 checks show.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->captionRect(0).center());
        QCOMPARE(edit("Edit3_Card")->text(), QString("5th & Elm")); // copied on mouse down
        QCOMPARE(edit("Edit6_Card")->text(), QString("123"));

        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->captionRect(0).center());
        QVERIFY(find<QWidget>("AdvToolPanel12")->isVisible());
        QCOMPARE(find<QLabel>("AdvSmoothLabel10")->text(),
                 QString("Ann Lee\n5th & Elm\nTown ST\n123\nLee Co\n555\n556\n557\n"
                         "ann@lee.example\nlee.example"));
        QCOMPARE(edit("Edit13_Card")->text(), QString("/no/such/picture.jpg"));
        QVERIFY(find<gui::PictureBox>("Image111")->isShowingPlaceholder());
        QCOMPARE(messages(), QStringList());

        // When no OpenInBrowser action is registered, the URL goes to the desktop and is recorded
        // in m_opened. Here "5th & Elm, Town, ST,123" is encoded with & as %26, commas as %2C and
        // spaces as %20.
        popup("GotoContactGoogleAddress1"); // no browser page: the desktop opens it
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.at(0).toString(QUrl::FullyEncoded),
                 QString("https://www.google.com/maps?q=5th%20%26%20Elm%2C%20Town%2C%20ST%2C123"));
        QVariant sent;
        // Once the shell has an OpenInBrowser handler, the same URL goes to it, and the desktop
        // list stays at one entry.
        m_shell->registerAction(gui::actions::OpenInBrowser, [&](const QVariant& v) { sent = v; });
        popup("GotoContactGoogleAddress1");
        QCOMPARE(sent.toUrl(), m_opened.at(0));
        QCOMPARE(m_opened.size(), 1);
    }

    void storedPathThatCannotBeOpenedShowsTheErrorAndAnEmptyList() {
        QFile stored(path("Load.dat"));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        // The stored path ends in CRLF, as a file written elsewhere might. The page must still
        // take the path, since the error message names it.
        stored.write("/no/such/folder/Cards.mdb\r\n");
        stored.close();
        buildPage();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).contains("/no/such/folder/Cards.mdb"));
        QCOMPARE(list()->model()->rowCount(), 0);
        QCOMPARE(count(), QString("0"));
    }
};

QTEST_MAIN(ContactCardPageTest)
#include "contact_card_page_test.moc"
