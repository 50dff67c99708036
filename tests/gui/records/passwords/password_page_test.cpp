/*
 * Drives the password page offscreen through real mouse clicks on named widgets and checks what it
 * shows, stores and reports. Each test gets a fresh harness and data folder in init. build
 * constructs the page over the shell with minimum KDF limits, and calling it again simulates the
 * next start over the same folder. Most tests first unlock by choosing a new password. Message
 * boxes and desktop opens land in one ordered message log that the tests compare against. cleanup
 * resets m_page before the harness stops.
 */
#include "gui/records/passwords/password_page.h"
#include "gui/records/passwords/secure_password_panel.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/secret_clipboard.h"
#include "search/search_engine.h"
#include "support/page_harness.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBox>
#include <QtTest>

using namespace norvane;
using records::KdfLimits;
using test::fileBytes;

// The vault page offscreen over a temporary data folder, without a main window.
class PasswordPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Built over *m_shell, so it is reset in build and cleanup before the shell is restarted or
    // stopped.
    std::unique_ptr<gui::PasswordPage> m_page;

    // Hands the page to the harness as the root widget for the find<> lookups by object name.
    QWidget* searchRoot() const override { return m_page.get(); }
    // A real mouse click: the button must be on screen and enabled.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // The page counts as unlocked exactly when the "Passwords_Locked" label is hidden.
    bool contentShown() { return find<QLabel>("Passwords_Locked")->isHidden(); }

    // A failing QVERIFY or QCOMPARE in a helper returns only from the helper, and the calling test
    // carries on. The old page goes first so it never outlives the shell it was built on. The
    // window must be exposed before QTest mouse clicks can reach it.
    void build() {
        m_page.reset();
        startShell(MainWindow::None);
        m_page = std::make_unique<gui::PasswordPage>(*m_shell, nullptr, KdfLimits::minimum());
        m_page->resize(1000, 800);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QCOMPARE(loadStoredFiles(), QStringList());
    }

    // The panel appears at the given point; changePassword relies on the default 330,300.
    void openPanel(QPoint at = {330, 300}) {
        QVERIFY(m_shell->triggerAction(gui::actions::OpenPasswordPanel, at));
    }

    // Works only while no password is stored, when the panel opens in change mode with Memo2 and
    // Memo3 as the two entries.
    void unlockWithNewPassword(const QString& password) {
        openPanel();
        find<QLineEdit>("Memo2")->setText(password);
        find<QLineEdit>("Memo3")->setText(password);
        click("Button2");
        QVERIFY(contentShown());
    }

    // tableRow is mapped through modelRow before the index is built. The click lands at the centre
    // of the cell's visual rect, so the cell must be scrolled into view.
    void clickCell(int column, int tableRow) {
        auto* view = find<gui::RecordTableView>("Stringgrid_Pass");
        const QModelIndex index =
            view->recordModel()->index(view->recordModel()->modelRow(tableRow), column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Fields fill Pass11 to Pass15 in order, and QStringList::value gives empty strings past the
    // end. For example, fill({"Bank"}, "") sets Pass11 to "Bank" and clears Pass12 to Pass15.
    void fill(const QStringList& fields, const QString& comment) {
        const char* names[] = {"Pass11", "Pass12", "Pass13", "Pass14", "Pass15"};
        for (int i = 0; i < 5; ++i)
            find<QLineEdit>(names[i])->setText(fields.value(i));
        find<QPlainTextEdit>("Pass_Memo1")->setPlainText(comment);
    }

private Q_SLOTS:
    void initTestCase() {
        // Set once for the whole run, before init builds any page.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        // Installed once so every box appears as a "kind:text" line, such as "error:..." or
        // "confirmation:...".
        test::MessageLog::install();
        // Opened addresses go to the message log, so a test sees them in order with the boxes.
        gui::setDesktopOpenHandlerForTests([](const QUrl& url) {
            test::MessageLog::lines() << QStringLiteral("open:") + url.toString();
        });
    }

    // Each test starts over an empty temporary folder, so no Password.ini exists and the first
    // opening is in change mode.
    void init() {
        startHarness({}, MainWindow::None);
        QVERIFY(m_dir->isValid());
        build();
    }

    // The page is destroyed before the harness it depends on is stopped.
    void cleanup() {
        m_page.reset();
        stopHarness();
    }

    // Mismatched entries keep the panel open, show a "differ" message and write no Password.ini.
    // Matching entries close the panel, switch the shell to the Passwords page and store a string
    // beginning with "$argon2id$".
    void firstOpeningChoosesAPassword() {
        openPanel({330, 200});
        auto* panel = m_page->passwordPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->pos(), QPoint(330, 200));
        QCOMPARE(panel->objectName(), QStringLiteral("Password_Enter"));
        QVERIFY(panel->isChangeMode());
        for (const char* shown : {"Label55", "Memo2", "Label54", "Memo3", "Button2", "Button4"})
            QVERIFY2(find<QWidget>(shown)->isVisibleTo(panel), shown);
        for (const char* hidden : {"Label56", "Edit16", "Button5"})
            QVERIFY2(!find<QWidget>(hidden)->isVisibleTo(panel), hidden);

        find<QLineEdit>("Memo2")->setText("one");
        find<QLineEdit>("Memo3")->setText("two");
        click("Button2");
        QVERIFY(panel->isVisible());
        QVERIFY(messages().join('\n').contains("differ"));
        QVERIFY(!QFile::exists(m_dir->filePath("Password.ini")));
        QVERIFY(!contentShown());

        find<QLineEdit>("Memo2")->setText("vault");
        find<QLineEdit>("Memo3")->setText("vault");
        click("Button2");
        QVERIFY(!panel->isVisible());
        QVERIFY(contentShown());
        QCOMPARE(m_shell->shownPages().last(), QStringLiteral("Passwords"));
        QVERIFY(fileBytes(m_dir->filePath("Password.ini")).startsWith("$argon2id$"));
    }

    // Only the exact password opens the vault. The "wrong case" row shows that the comparison is
    // case-sensitive.
    void entryMode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addRow("right password") << "vault" << true;
        QTest::addRow("wrong case") << "Vault" << false;
        QTest::addRow("empty") << "" << false;
    }

    // A stored record plus a rebuild make the panel open in entry mode (Edit16 and Button5). Cell
    // (0,1) stays empty until a correct password is given, so the records are not read while
    // locked. A wrong or empty password still hides the panel, but it leaves the page locked with
    // one error line.
    void entryMode() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        unlockWithNewPassword("vault");
        fill({"Bank", "me", "1", "pw", "https://bank.example"}, "note");
        click("Pass_Add1");
        build(); // next start
        messages().clear();

        openPanel();
        auto* panel = m_page->passwordPanel();
        QVERIFY(!panel->isChangeMode());
        QVERIFY(find<QLineEdit>("Edit16")->isVisibleTo(panel));
        QVERIFY(!find<QLineEdit>("Memo2")->isVisibleTo(panel));
        QVERIFY(find<QLineEdit>("Edit16")->text().isEmpty());
        QCOMPARE(m_page->vault().table().cell(0, 1), QString()); // nothing read yet

        find<QLineEdit>("Edit16")->setText(typed);
        click("Button5");
        QVERIFY(!panel->isVisible());
        QCOMPARE(contentShown(), opens);
        if (opens) {
            QCOMPARE(m_page->vault().table().cell(0, 1), QStringLiteral("Bank"));
            QVERIFY(messages().isEmpty());
        } else {
            QCOMPARE(messages(), QStringList{"error:Incorrect password "});
            QCOMPARE(m_page->vault().table().cell(0, 1), QString());
        }
    }

    // In the page's room in the default window and in a larger one, "Add Passwords" shows its
    // fields, a comment box of several lines and its buttons without scrolling.
    void addPanelShowsItsWholeForm_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("default window") << QSize(846, 690);
        QTest::addRow("large window") << QSize(1500, 1000);
    }

    // A scroll bar maximum of 0 means the form fits its viewport without scrolling. The comment
    // box must be at least three line spacings tall, and each named widget's rect, mapped into the
    // viewport, must lie inside it.
    void addPanelShowsItsWholeForm() {
        QFETCH(QSize, size);
        unlockWithNewPassword("vault");
        m_page->resize(size);
        click("Pass_New");
        // Lets the resize and the panel switch settle before anything is measured.
        QApplication::processEvents();
        auto* holder = qobject_cast<QScrollArea*>(find<QWidget>("AdvToolPanel16"));
        QVERIFY(holder && holder->isVisible());
        QCOMPARE(holder->verticalScrollBar()->maximum(), 0);
        QCOMPARE(holder->horizontalScrollBar()->maximum(), 0);
        auto* comment = find<QPlainTextEdit>("Pass_Memo1");
        QVERIFY2(comment->height() >= 3 * comment->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(comment->height())));
        for (const char* name : {"Pass11", "Pass15", "Pass_Add1", "Pass_edit1", "Pass_Launch"}) {
            QWidget* w = find<QWidget>(name);
            const QRect inView(w->mapTo(holder->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(holder->viewport()->rect().contains(inView), name);
        }
    }

    // Two added records give a row count of 3, because records start at row 1.
    void addEditDeleteAndTableEvents() {
        unlockWithNewPassword("vault");
        click("Pass_New");
        auto* add = find<QWidget>("Password_Add");
        QVERIFY(add->isVisible());
        QCOMPARE(find<QLineEdit>("Pass14")->echoMode(), QLineEdit::Password);
        QCOMPARE(find<QToolBox>("AdvToolPanelTab8")->currentWidget()->objectName(),
                 QStringLiteral("AdvToolPanel16"));

        fill({"Bank", "me", "", "pw1", "https://bank.example"}, "first\nsecond");
        // rc mirrors the comment box text.
        QCOMPARE(find<QPlainTextEdit>("rc")->toPlainText(), QStringLiteral("first\nsecond"));
        click("Pass_Add1");
        QCOMPARE(messages().last(),
                 QStringLiteral("confirmation:Confirmation, You have added a new password to "
                                "your list."));
        // After an add, the add panel hides.
        QVERIFY(!add->isVisible()); // the cells changed
        fill({"Mail", "you", "7", "pw2", "mail.example"}, "");
        // The add panel comes back when its tool panel slides out again.
        find<QToolBox>("AdvToolPanelTab8")->setCurrentIndex(1);
        find<QToolBox>("AdvToolPanelTab8")->setCurrentIndex(0);
        QVERIFY(add->isVisible());
        click("Pass_Add1");
        auto& table = m_page->vault().table();
        QCOMPARE(table.rowCount(), 3);

        // A click on a filled cell copies the row into the fields and the information memo.
        clickCell(0, 1);
        QCOMPARE(find<QLineEdit>("Pass11")->text(), QStringLiteral("Bank"));
        QCOMPARE(find<QPlainTextEdit>("Pass_Memo1")->toPlainText(),
                 QStringLiteral("first\nsecond"));
        const QString info = find<QPlainTextEdit>("AdvMemo5_Paswords")->toPlainText();
        QVERIFY(info.startsWith("Title:       Bank\nUser Name:   me\n"));
        // A click on a filled cell also switches the tool box to AdvToolPanel21.
        QCOMPARE(find<QToolBox>("AdvToolPanelTab8")->currentWidget()->objectName(),
                 QStringLiteral("AdvToolPanel21"));

        // A click on an empty cell leaves the fields and the memo as they were.
        clickCell(2, 1);
        QCOMPARE(find<QLineEdit>("Pass11")->text(), QStringLiteral("Bank"));
        QCOMPARE(find<QPlainTextEdit>("AdvMemo5_Paswords")->toPlainText(), info);

        // Edit writes the fields into the current row.
        clickCell(0, 2);
        find<QLineEdit>("Pass11")->setText("Post");
        click("Pass_edit1");
        QCOMPARE(table.cell(0, 2), QStringLiteral("Post"));
        QCOMPARE(messages().last(),
                 QStringLiteral("confirmation:Confirmation, You have changed your password info"));

        // Show and hide the password.
        click("Pass_show");
        QCOMPARE(find<QLineEdit>("Pass14")->echoMode(), QLineEdit::Normal);
        click("Pass_hide");
        QCOMPARE(find<QLineEdit>("Pass14")->echoMode(), QLineEdit::Password);

        // Delete removes the current row at once, clears the fields and saves.
        clickCell(0, 1);
        // Shows the password first, so the delete can be checked for resetting the echo mode.
        click("Pass_show");
        click("Pass_delete");
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.cell(0, 1), QStringLiteral("Post"));
        QVERIFY(find<QLineEdit>("Pass11")->text().isEmpty());
        QCOMPARE(find<QLineEdit>("Pass14")->echoMode(), QLineEdit::Password);
        // "Post" is still in the table, yet its bytes do not appear in the saved file.
        QVERIFY(!fileBytes(m_dir->filePath("Passwords.dat")).contains("Post"));

        // Launch hands the address to the desktop; the print preview opens nothing under tests.
        find<QLineEdit>("Pass15")->setText("https://bank.example/login");
        click("Pass_Launch");
        QCOMPARE(messages().last(), QStringLiteral("open:https://bank.example/login"));
        // Only clicked, with no assertion: the click must return without opening anything.
        click("Pass_PrintP");
    }

    // The defaults are CheckBox1 checked, length 10 and count 16. A length of 30 yields sixteen
    // lines of 25 characters.
    void generatorButtons() {
        unlockWithNewPassword("vault");
        auto* rc = find<QPlainTextEdit>("rc");
        QVERIFY(find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(find<QSpinBox>("SpinEdit1")->value(), 10);
        QCOMPARE(find<QSpinBox>("SpinEdit2")->value(), 16);

        find<QSpinBox>("SpinEdit1")->setValue(30);
        click("Pass_gen2");
        const QStringList lines = rc->toPlainText().split('\n');
        QCOMPARE(lines.size(), 16);
        for (const QString& line : lines)
            QCOMPARE(line.size(), 25);

        find<QSpinBox>("SpinEdit1")->setValue(3);
        find<QCheckBox>("CheckBox1")->setChecked(false);
        find<QCheckBox>("CheckBox4")->setChecked(true);
        // With length 3, Pass_gen3 still gives four characters that alternate letter and digit.
        click("Pass_gen3");
        for (const QString& line : rc->toPlainText().split('\n'))
            QVERIFY(QRegularExpression("\\A[A-Ya-z][0-8][A-Ya-z][0-8]\\z").match(line).hasMatch());

        click("Pass_gen1");
        QCOMPARE(rc->toPlainText().split('\n').first().size(), 3);

        // A count of 0 leaves the output empty.
        find<QSpinBox>("SpinEdit2")->setValue(0);
        click("Pass_gen1");
        QVERIFY(rc->toPlainText().isEmpty());
    }

    // Copying with no selected record reports an error. After a cell is selected, the clipboard
    // holds the password with the "x-kde-passwordManagerHint" marker, and SecretClipboard clears
    // it because nothing else changed it.
    void copyPasswordPutsASecretOnTheClipboard() {
        unlockWithNewPassword("vault");
        click("Pass_copy");
        QVERIFY(messages().last().startsWith("error:Click a record"));
        fill({"Bank", "me", "", "pw1", ""}, "");
        click("Pass_Add1");
        clickCell(0, 1);
        click("Pass_copy");
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("pw1"));
        QCOMPARE(data->data("x-kde-passwordManagerHint"), QByteArray("secret"));
        QVERIFY(gui::SecretClipboard::instance().isPending());
        gui::SecretClipboard::instance().clearIfUnchanged();
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    // Titles are indexed but passwords are not. Opening a hit fills Pass11 again, and locking
    // through the panel removes the record from search.
    void searchFindsTitlesOnlyWhileUnlocked() {
        auto* engine = m_shell->service<search::SearchEngine>();
        unlockWithNewPassword("vault");
        fill({"Bank", "me", "", "pw1", ""}, "");
        click("Pass_Add1");
        QCOMPARE(engine->search("bank").size(), 1);
        QVERIFY(engine->search("pw1").isEmpty());
        const search::SearchGroup group = engine->search("bank").first();
        find<QLineEdit>("Pass11")->clear();
        engine->open(group, group.hits.first());
        QCOMPARE(find<QLineEdit>("Pass11")->text(), QStringLiteral("Bank"));
        openPanel(); // locks the records again
        QVERIFY(engine->search("bank").isEmpty());
    }

    // Change_Pass reuses the panel in change mode at the default point with Memo2 empty. After a
    // rebuild, the old password fails and the new one opens. The panel is reopened between tries
    // because a failed try hides it.
    void changePassword() {
        unlockWithNewPassword("old");
        click("Change_Pass");
        auto* panel = m_page->passwordPanel();
        QVERIFY(panel->isChangeMode());
        QCOMPARE(panel->pos(), QPoint(330, 300));
        QVERIFY(find<QLineEdit>("Memo2")->text().isEmpty());
        find<QLineEdit>("Memo2")->setText("new");
        find<QLineEdit>("Memo3")->setText("new");
        click("Button2");
        QVERIFY(contentShown());

        build();
        openPanel();
        find<QLineEdit>("Edit16")->setText("old");
        click("Button5");
        QVERIFY(!contentShown());
        openPanel();
        find<QLineEdit>("Edit16")->setText("new");
        click("Button5");
        QVERIFY(contentShown());
    }

    // Once the vault is locked, saving every stored file entry leaves Passwords.dat
    // byte-identical. The table stays empty, and the entry has no load handler.
    void shutdownWritesOnlyWhileUnlocked() {
        unlockWithNewPassword("vault");
        fill({"Bank"}, "");
        click("Pass_Add1");
        const QString dat = m_dir->filePath("Passwords.dat");
        const QByteArray sealed = fileBytes(dat);
        openPanel(); // locks again
        QVERIFY(!contentShown());
        for (const auto& file : m_shell->storedFiles("Passwords.dat"))
            QVERIFY(file.save(dat));
        QCOMPARE(fileBytes(dat), sealed);
        QCOMPARE(m_page->vault().table().cell(0, 1), QString());
        QVERIFY(m_shell->storedFiles("Passwords.dat").first().load == nullptr);
    }
};

// QTEST_MAIN creates the application and runs the private slots. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PasswordPageTest)
#include "password_page_test.moc"
