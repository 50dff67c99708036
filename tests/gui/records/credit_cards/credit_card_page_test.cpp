/*
 * Tests the credit card page through its real widgets, found by object name, with the vault page
 * built beside it on the same host window. build starts a fresh shell and constructs both pages
 * over the harness's data folder. unlock opens the card panel through the shell action and enters
 * the password in one of two ways: the two matching fields of a folder with no password yet, or
 * the single field of a locked one. Tests that check what was stored call build again, so new
 * pages read the same folder, and then unlock with the stored password. Confirmations and errors
 * are compared as lines of the message log.
 */
#include "gui/records/credit_cards/credit_card_page.h"
#include "gui/records/passwords/password_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace norvane;
using records::KdfLimits;
using test::fileBytes;

// The credit card page offscreen, with the vault page beside it on one host window as in the
// program, so the two password panels share their parent.
class CreditCardPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Replaced by each build; tests reach the book's table through it.
    gui::CreditCardPage* m_page = nullptr;
    gui::PasswordPage* m_vaultPage = nullptr;

    // A real mouse click: the button must be on screen and enabled.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // The lock label being hidden is what marks the page's content as shown after an unlock.
    bool contentShown() { return find<QLabel>("Credit_Card_Locked")->isHidden(); }

    // Needs the harness started, since it builds on m_main and a new shell; calling it again
    // mid-test gives pages that read the files written so far.
    void build() {
        startShell();
        m_main->resize(1400, 900);
        m_vaultPage = new gui::PasswordPage(*m_shell, m_main.get(), KdfLimits::minimum());
        m_page = new gui::CreditCardPage(*m_shell, m_main.get(), KdfLimits::minimum());
        m_page->resize(1300, 800);
        m_main->show();
        // Buttons are pressed with QTest::mouseClick, so the window has to be exposed before any
        // test clicks.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Loading the stored files must return an empty list before any step runs.
        QCOMPARE(loadStoredFiles(), QStringList());
    }

    void unlock(const QString& password, bool first) {
        // The panel opens at the point given, as panelsAreFloatingPanelsOfTheMainWindow checks
        // with its own point.
        QVERIFY(m_shell->triggerAction(gui::actions::OpenCreditCardPanel, QPoint(330, 300)));
        // A folder with no password yet shows the change form, whose two fields must match; once a
        // password exists, the single password field and Button6 are used instead.
        if (first) {
            find<QLineEdit>("Memo2a")->setText(password);
            find<QLineEdit>("Memo3a")->setText(password);
            click("Button2a");
        } else {
            find<QLineEdit>("Credit_PAss")->setText(password);
            click("Button6");
        }
    }

    void fillCard(const QString& name) {
        // Walks the book's fourteen field descriptions in order. Index 8 is the card type
        // drop-down. Every other field gets the name plus its index, so fillCard("a") writes "a0"
        // into c1 and "a10" into the field at index 10.
        for (int c = 0; c < 14; ++c) {
            // The QByteArray is held in a variable so the pointer from constData stays valid while
            // find looks the control up.
            const QByteArray control =
                records::CreditCardBook::fields().fields[c].control.toLatin1();
            const char* field = control.constData();
            if (c == 8)
                find<QComboBox>(field)->setEditText("Visa");
            else
                find<QLineEdit>(field)->setText(QStringLiteral("%1%2").arg(name).arg(c));
        }
        // The memo's line break comes back as CR LF in table column 14, as addEditDeleteAndClicks
        // checks.
        find<QPlainTextEdit>("CrediMemo")->setPlainText("line one\nline two");
    }

    void clickCell(int column, int tableRow) {
        auto* view = find<gui::RecordTableView>("Credit_Stringgrid");
        // Table rows are mapped to model rows with modelRow, since the two numberings need not
        // match.
        const QModelIndex index =
            view->recordModel()->index(view->recordModel()->modelRow(tableRow), column);
        // scrollTo comes first so visualRect gives a rectangle inside the viewport, where the
        // click then lands.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

private Q_SLOTS:
    void initTestCase() {
        // Set once for the whole run, before any page exists.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        // Opened files go to the message log, so a test sees them in order with the boxes.
        gui::setDesktopOpenHandlerForTests([](const QUrl& url) {
            test::MessageLog::lines() << QStringLiteral("open:") + url.toLocalFile();
        });
    }

    void init() {
        // Every test gets a new harness and folder, so nothing written by one test is seen by the
        // next.
        startHarness();
        QVERIFY(m_dir->isValid());
        build();
    }

    void cleanup() { stopHarness(); }

    // Both panels hang off the main window. Showing one hides the other, and the card panel lands
    // at the point the action was given.
    void panelsAreFloatingPanelsOfTheMainWindow() {
        QVERIFY(m_shell->triggerAction(gui::actions::OpenPasswordPanel, QPoint(330, 300)));
        auto* vaultPanel = find<QWidget>("Password_Enter");
        QCOMPARE(vaultPanel->parentWidget(), m_main.get());
        QVERIFY(vaultPanel->isVisible());
        QVERIFY(m_shell->triggerAction(gui::actions::OpenCreditCardPanel, QPoint(330, 200)));
        auto* panel = find<QWidget>("Credit_Password");
        QCOMPARE(panel->parentWidget(), m_main.get());
        QCOMPARE(panel->pos(), QPoint(330, 200));
        QVERIFY(!vaultPanel->isVisible());
        // A new folder has no password yet: change mode with its own texts.
        QCOMPARE(find<QLabel>("Label76")->text(), QStringLiteral("Change your password"));
        QVERIFY(find<QLineEdit>("Memo2a")->isVisibleTo(panel));
        QVERIFY(!find<QLineEdit>("Credit_PAss")->isVisibleTo(panel));
        // Opening the vault's panel hides this one.
        QVERIFY(m_shell->triggerAction(gui::actions::OpenPasswordPanel, QPoint(330, 300)));
        QVERIFY(!panel->isVisible());
    }

    // The first unlock sets "cards" as the password. After the rebuild, "Cards", differing only in
    // case, is refused with an error and the content stays locked; then "cards" opens it and the
    // shell lists Credit_Card as the last page shown.
    void wrongAndRightPassword() {
        unlock("cards", true);
        QVERIFY(contentShown());
        build();
        unlock("Cards", false);
        QCOMPARE(messages(), QStringList{"error:Incorrect password "});
        QVERIFY(!contentShown());
        unlock("cards", false);
        QVERIFY(contentShown());
        QCOMPARE(m_shell->shownPages().last(), QStringLiteral("Credit_Card"));
    }

    void fieldsAndPreview() {
        unlock("cards", true);
        // Length limits per field: c1 takes 20 characters, c5 takes 7, c13 takes 3 and c14 takes
        // 4; the type drop-down offers 7 choices.
        QCOMPARE(find<QLineEdit>("c1")->maxLength(), 20);
        QCOMPARE(find<QLineEdit>("c5")->maxLength(), 7);
        QCOMPARE(find<QLineEdit>("c13")->maxLength(), 3);
        QCOMPARE(find<QLineEdit>("c14")->maxLength(), 4);
        QCOMPARE(find<QComboBox>("c9")->count(), 7);
        QCOMPARE(find<QLabel>("AdvSmoothLabel4")->text(), QStringLiteral("Bank Name"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel6")->text(), QStringLiteral("12/14"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel7")->text(), QStringLiteral("CARD HOLDER"));

        // The preview labels start with their own placeholder texts and then mirror the keys
        // typed: c8 goes to AdvSmoothLabel4, c10 to AdvSmoothLabel7, c11 to AdvSmoothLabel5 and
        // c12 to AdvSmoothLabel6.
        QTest::keyClicks(find<QLineEdit>("c8"), "First Bank");
        QTest::keyClicks(find<QLineEdit>("c10"), "JANE DOE");
        QTest::keyClicks(find<QLineEdit>("c11"), "4111 1111 1111 1111");
        QTest::keyClicks(find<QLineEdit>("c12"), "09/29");
        QCOMPARE(find<QLabel>("AdvSmoothLabel4")->text(), QStringLiteral("First Bank"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel7")->text(), QStringLiteral("JANE DOE"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel5")->text(), QStringLiteral("4111 1111 1111 1111"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel6")->text(), QStringLiteral("09/29"));
    }

    // In the page's room in the default window and in a larger one, every field is as wide as
    // what it takes (its maximum length, at least ten characters), the comments box is more
    // than a strip, and the fields need no sideways scrolling.
    void entryFieldsFitThePage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("default window") << QSize(846, 690);
        QTest::addRow("large window") << QSize(1500, 1000);
    }

    void entryFieldsFitThePage() {
        QFETCH(QSize, size);
        unlock("cards", true);
        m_page->resize(size);
        QApplication::processEvents();
        // Needed width is the average character width times max(maxLength, 10), or 20 characters
        // when maxLength is 0 or less. c5, with maxLength 7, therefore needs ten average
        // characters. Index 8 is skipped as a drop-down.
        for (int c = 0; c < 14; ++c) {
            if (c == 8)
                continue; // the card type drop-down
            const QByteArray name = records::CreditCardBook::fields().fields[c].control.toLatin1();
            auto* field = find<QLineEdit>(name.constData());
            const int maxLength = records::CreditCardBook::fields().fields[c].maxLength;
            const int characters = std::max(maxLength > 0 ? maxLength : 20, 10);
            const int needed = field->fontMetrics().averageCharWidth() * characters;
            QVERIFY2(field->width() >= needed,
                     qPrintable(
                         QStringLiteral("%1: %2 < %3").arg(name).arg(field->width()).arg(needed)));
        }
        auto* name = find<QLineEdit>("c1");
        // Beyond the ten-character rule, c1 must hold a typical holder's name with 12 pixels to
        // spare.
        QVERIFY(name->fontMetrics().horizontalAdvance(QStringLiteral("Alice Martin")) + 12 <=
                name->width());
        auto* comments = find<QPlainTextEdit>("CrediMemo");
        QVERIFY(comments->width() >= 150);
        QVERIFY(comments->height() >= 80);
        // Every label whole: a wrapping one as tall as its lines, the others as wide as their text.
        for (QLabel* label : find<QWidget>("AdvSmoothPanel43")->findChildren<QLabel*>()) {
            // A wrapping label needs its heightForWidth at its current width; other labels need
            // their minimum size hint in both directions.
            const bool whole = label->wordWrap()
                                   ? label->height() >= label->heightForWidth(label->width())
                                   : label->width() >= label->minimumSizeHint().width() &&
                                         label->height() >= label->minimumSizeHint().height();
            QVERIFY2(whole, qPrintable(label->text()));
        }
        // The panel sits in the scroll area's viewport, so the area is its grandparent; a
        // horizontal maximum of 0 means nothing scrolls sideways.
        auto* scroll = qobject_cast<QScrollArea*>(
            find<QWidget>("AdvSmoothPanel43")->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }

    // Two added cards give three table rows, so records start at row 1 and card "b" is row 2.
    // Column 14 keeps the memo with CR LF, while the memo box shows LF. Column 8 holds the
    // drop-down's text.
    void addEditDeleteAndClicks() {
        unlock("cards", true);
        fillCard("a");
        click("Credit1");
        QCOMPARE(messages().last(),
                 QStringLiteral("confirmation:Confirmation, You have added a new credit card to "
                                "your list."));
        fillCard("b");
        click("Credit1");
        auto& table = m_page->book().table();
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.cell(14, 1), QStringLiteral("line one\r\nline two"));
        QCOMPARE(table.cell(8, 2), QStringLiteral("Visa"));

        // Clicking a record's cell loads that record into the fields and the memo.
        clickCell(0, 1);
        QCOMPARE(find<QLineEdit>("c1")->text(), QStringLiteral("a0"));
        QCOMPARE(find<QPlainTextEdit>("CrediMemo")->toPlainText(),
                 QStringLiteral("line one\nline two"));

        find<QLineEdit>("c1")->setText("edited");
        click("Credit2");
        QCOMPARE(table.cell(0, 1), QStringLiteral("edited"));
        QCOMPARE(messages().last(),
                 QStringLiteral("confirmation:Confirmation, You have changed your credit card "
                                "info"));

        // An empty cell leaves the fields as they are.
        table.setCell(3, 2, QString());
        clickCell(3, 2);
        QCOMPARE(find<QLineEdit>("c1")->text(), QStringLiteral("edited"));

        // Deleting the selected row 2 leaves only card "a" (now "edited"). Fields and memo are
        // emptied, but the drop-down keeps its choices.
        clickCell(0, 2);
        click("Credit3");
        QCOMPARE(table.rowCount(), 2);
        QVERIFY(find<QLineEdit>("c1")->text().isEmpty());
        QVERIFY(find<QPlainTextEdit>("CrediMemo")->toPlainText().isEmpty());
        QCOMPARE(find<QComboBox>("c9")->count(), 7); // the choices stay
        // Row 1 still holds "edited", yet the file's bytes do not contain that text, so the record
        // is not written there in plain form.
        QVERIFY(!fileBytes(m_dir->filePath("CreditCard.dat")).contains("edited"));
    }

    // Credit4 writes Credit_Cards.html in the data folder, confirms, then hands the file to the
    // open handler. The file holds "a10" from fillCard and has no read bits for group or others.
    void saveAsHtmlWritesAndOpensThePage() {
        unlock("cards", true);
        fillCard("a");
        click("Credit1");
        click("Credit4");
        const QString path = m_dir->filePath("Credit_Cards.html");
        QCOMPARE(messages().mid(messages().size() - 2),
                 QStringList({"confirmation:Confirmation, You have saved your file as HTML",
                              "open:" + path}));
        QVERIFY(fileBytes(path).contains("a10"));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    // Credit5 brings back the change form on an unlocked page. Fields that differ give a message
    // containing "differ"; matching ones set the new password, which a rebuilt page then accepts.
    void changePasswordNeedsMatchingFields() {
        unlock("old", true);
        click("Credit5");
        find<QLineEdit>("Memo2a")->setText("new");
        find<QLineEdit>("Memo3a")->setText("other");
        click("Button2a");
        QVERIFY(messages().last().contains("differ"));
        find<QLineEdit>("Memo2a")->setText("new");
        find<QLineEdit>("Memo3a")->setText("new");
        click("Button2a");
        build();
        unlock("new", false);
        QVERIFY(contentShown());
    }
};

QTEST_MAIN(CreditCardPageTest)
#include "credit_card_page_test.moc"
