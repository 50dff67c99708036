/*
 * Drives the software catalogue page through the shared page harness. Each test fills named
 * fields, clicks named buttons, and then checks the record table, the bytes of the stored
 * Software.dat, the message log and the URLs the page tries to open. init builds a fresh harness
 * and page before every test, and cleanup tears them down and clears the open-file hook. The
 * installed-software tests inject a fixed list of three applications and a RecordingRunner, so
 * uninstall commands are recorded and never run. openWindow returns only after listLoaded fires,
 * so the model rows are in place for the caller.
 */
#include "collections/software/software_catalogue.h"
#include "gui/collections/software/file_information_panel.h"
#include "gui/collections/software/installed_apps_model.h"
#include "gui/collections/software/installed_software_window.h"
#include "gui/collections/software/software_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"
#include "support/page_harness.h"
#include "tools/desktop/desktop_entry.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrlQuery>

using namespace norvane;
using collections::SoftwareCatalogue;
using test::fileBytes;

namespace {

// Records what would run; no test removes a real package.
struct RecordingRunner : tools::CommandRunner {
    // Each command is stored as the program and its arguments joined by '|', so a whole command
    // compares as one string, e.g. "pkexec|/usr/bin/apt-get|remove|--yes|calc-pkg".
    QStringList ran;
    // This exit code is reported for every run. init resets it to 0 because the runner is a member
    // shared by all tests, and aFailedUninstallIsReportedAsAnError sets it to 100.
    int exitCode = 0;
    // done is called before run returns, so the result message is already logged when the
    // Uninstall click returns.
    void run(const QString& program, const QStringList& arguments, Done done) override {
        ran.append((QStringList{program} + arguments).join('|'));
        tools::CommandResult r;
        r.started = true;
        r.exitCode = exitCode;
        // This fixed output shows up after the blank line in the success confirmation expected by
        // the "debian, yes" row.
        r.output = "Removing tool ...";
        done(r);
    }
};

// exec is the lowercased name and the entry path is built from it, e.g. "My script" gives
// "/usr/share/applications/my script.desktop".
tools::InstalledApplication app(const char* name, tools::AppSource source, const char* package) {
    tools::InstalledApplication a;
    a.name = name;
    a.exec = QString(name).toLower();
    a.entryPath = QString("/usr/share/applications/%1.desktop").arg(a.exec);
    a.source = source;
    a.package = package;
    return a;
}

} // namespace

class SoftwarePageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::SoftwarePage* m_page = nullptr;
    RecordingRunner m_runner;
    // The same stored file is given here to storedFiles and path(), while the export rows name it
    // relative to m_dir with a forward slash.
    const char* kFile = "Software\\Software.dat";

    // This resolves through m_page on each call, so it must only be used between init and cleanup,
    // or after titlesSurviveARestart replaces the page.
    storage::RecordTable& table() { return m_page->software().table(); }
    QPlainTextEdit* memo(const char* name) { return find<QPlainTextEdit>(name); }
    // This adds a record through the same field and Add button a user would use, so the page's
    // add-and-save path runs.
    void addTitle(const QString& title) {
        edit("s1")->setText(title);
        click("AdvGlowButton13_software");
    }
    // The rows come back in source order: 0 is Debian "calc-pkg", 1 is Unknown with no package,
    // and 2 is FlatpakUser. The uninstall data rows index into this order, and the runner is set
    // before the list is loaded.
    gui::InstalledSoftwareWindow* openWindow() {
        auto* window = new gui::InstalledSoftwareWindow(*m_shell, m_main.get());
        window->setApplicationSource([] {
            return QVector<tools::InstalledApplication>{
                app("Calculator", tools::AppSource::Debian, "calc-pkg"),
                app("My script", tools::AppSource::Unknown, ""),
                app("Paint", tools::AppSource::FlatpakUser, "org.example.Paint")};
        });
        window->setCommandRunner(&m_runner);
        m_shell->addSecondaryWindow(window);
        QSignalSpy loaded(window, &gui::InstalledSoftwareWindow::listLoaded);
        click("AdvGlowButton17_software");
        // QVERIFY returns from the function it is in, which a pointer-returning function can't do,
        // so it is wrapped in a void lambda. On timeout the failure is recorded but the window is
        // still returned.
        [&] { QVERIFY(loaded.wait(5000)); }();
        return window;
    }
    void select(gui::InstalledSoftwareWindow* w, int row) {
        // Uninstall acts on the current index, so the row must be selected this way before the
        // button is clicked.
        w->list()->setCurrentIndex(w->model()->index(row, 0));
    }

private Q_SLOTS:
    void initTestCase() {
        // This is set once, before any page exists, so it holds for every test in the run.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        // URLs the page opens then collect in m_opened, which tests clear before acting and
        // inspect afterwards.
        recordOpenedUrls();
    }

    void init() {
        // A fresh log for each test keeps messages() to this test's messages.
        // uninstallRunsOnlyAfterYes installs it again with its own answer.
        test::MessageLog::install();
        m_runner.ran.clear();
        m_runner.exitCode = 0;
        startHarness({"Software"});
        m_page = new gui::SoftwarePage(*m_shell, m_main.get());
        // The window gets a fixed size so that layout-dependent visibility checks behave the same
        // on every run.
        m_main->resize(1200, 800);
    }

    void cleanup() {
        stopHarness();
        // The hook is cleared so that a lambda capturing a finished test's locals, such as exe by
        // reference, can't be called later.
        gui::setOpenFileHookForTests({});
    }

    void buildsTheFixedFormAndButtonsWithTheirHints() {
        // Building the page alone registers exactly one stored file.
        QCOMPARE(m_shell->storedFiles(kFile).size(), 1);
        for (int i = 1; i <= 14; ++i)
            QVERIFY(m_main->findChild<QWidget*>(QString("s%1").arg(i)));
        QVERIFY(find<QWidget>("Software_Form")->isVisibleTo(m_main.get()));
        const std::pair<const char*, const char*> hints[] = {
            {"AdvGlowButton13_software", "Add Software Title"},
            {"AdvGlowButton6_software", "Edit Software Title"},
            {"AdvGlowButton14_software", "Delete "},
            {"AdvGlowButton17_software", "Load Software"},
            {"AdvGlowButton2_software", "Search"},
            {"AdvGlowButton3_software", "Import CSV File"},
            {"AdvGlowButton4_software", "Print Peiview"},
            {"AdvGlowButton5_software", "Save as HTML"},
            {"AdvGlowButton7_software", "Save As CSV"},
            {"AdvGlowButton8_software", "Save As XLS"},
            {"AdvGlowButton9_software", "Save Software Title"},
            {"AdvGlowButton1_software", "Ope Web Page"},
            {"AdvGlowButton20_software", "Ope Web Page"},
            {"AdvGlowButton19_software", "Send email to support"}};
        for (const auto& [name, hint] : hints)
            QCOMPARE(find<QAbstractButton>(name)->toolTip(), QString(hint));
        QCOMPARE(edit("s9")->toolTip(), QString("Double Click to Open File"));
        // Column 0 shows the title and column 1 stays hidden. titlesSurviveARestart checks that it
        // is still hidden, at width 0, after a reload.
        auto* view = find<gui::RecordTableView>("StringGrid1_software");
        QVERIFY(!view->isColumnHidden(0));
        QVERIFY(view->isColumnHidden(1));
    }

    void addLoadEditAndDeleteKeepMemosAndSave() {
        edit("s1")->setText("Editor");
        memo("s7")->setPlainText("KEY-1\nKEY-2");
        find<QDateEdit>("DateTimePicker_software")->setDate(QDate(2023, 1, 9));
        // The picker is mirrored into s4 as month name, two-digit day and year: 2023-01-09 gives
        // "January, 09, 2023".
        QCOMPARE(edit("s4")->text(), QString("January, 09, 2023"));
        click("AdvGlowButton13_software");
        addTitle("Zip tool");
        QVERIFY(messages().isEmpty());
        QCOMPARE(dataColumn(table(), 0), (QStringList{"Editor", "Zip tool"}));
        // Memo line breaks are stored in the table as CRLF: "KEY-1\nKEY-2" becomes
        // "KEY-1\r\nKEY-2".
        QCOMPARE(table().cell(SoftwareCatalogue::RegistrationKeys, 1), QString("KEY-1\r\nKEY-2"));
        // Adding saves immediately, with no Save click: the keys are already in the file on disk.
        QVERIFY(fileBytes(path(kFile)).contains("6,1,KEY-1"));

        // Clicking a record loads it back into the form, with the memo shown with \n again and s4
        // set from the stored date.
        clickRecord("StringGrid1_software", table(), 0, 1);
        QCOMPARE(memo("s7")->toPlainText(), QString("KEY-1\nKEY-2"));
        QCOMPARE(edit("s4")->text(), QString("January, 09, 2023"));
        edit("s1")->setText("Editor Pro");
        click("AdvGlowButton6_software");
        // Edit rewrites the selected record in place and saves it.
        QVERIFY(fileBytes(path(kFile)).contains("0,1,Editor Pro"));
        // Delete removes the selected record, clears the form including the memo, and saves, so
        // "Editor" is gone from disk.
        click("AdvGlowButton14_software");
        QCOMPARE(dataColumn(table(), 0), QStringList{"Zip tool"});
        QVERIFY(edit("s1")->text().isEmpty());
        QVERIFY(memo("s7")->toPlainText().isEmpty());
        QVERIFY(!fileBytes(path(kFile)).contains("Editor"));
        QVERIFY(messages().isEmpty());
    }

    // Each row gives a button, the file it writes (relative to m_dir), the expected confirmation,
    // and the bytes the file must start with. An empty prefix matches any file, and "PK" is the
    // zip signature of an xlsx file.
    void exportsWriteConfirmAndOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("starts");
        QTest::addRow("csv") << "AdvGlowButton7_software"
                             << "Software/Software.csv"
                             << "Confirmation, You have saved your file as CSV" << QByteArray();
        QTest::addRow("workbook") << "AdvGlowButton8_software"
                                  << "Software/Software.xlsx"
                                  << "Confirmation, You have saved your file as XLS"
                                  << QByteArray("PK");
        QTest::addRow("html") << "AdvGlowButton5_software"
                              << "Software.html"
                              << "Confirmation, You have saved your file as HTML" << QByteArray();
        QTest::addRow("save") << "AdvGlowButton9_software"
                              << "Software/Software.dat"
                              << "Confirmation, You have saved your file." << QByteArray();
    }
    void exportsWriteConfirmAndOpen() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QByteArray, starts);
        // The title contains markup characters so that the HTML row can check that they are
        // escaped.
        addTitle("<Editor & Co>");
        // The list is cleared after addTitle so that only what the export opens is compared.
        m_opened.clear();
        click(button.toLatin1());
        const QString written = m_dir->filePath(file);
        QVERIFY(QFileInfo::exists(written));
        QVERIFY(fileBytes(written).startsWith(starts));
        if (file.endsWith(".html"))
            QVERIFY(fileBytes(written).contains("&lt;Editor &amp; Co&gt;"));
        QCOMPARE(messages(), QStringList{"confirmation:" + message});
        // Every export except Save opens the file it wrote.
        if (!file.endsWith(".dat"))
            QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(written)});
    }

    void webPagesFilesAndSupportMailGoToTheDesktop() {
        edit("s6")->setText("www.example.com/editor");
        edit("s12")->setText("https://dev.example.org");
        // The hook returns manual.pdf without showing a dialog. Browse puts that path into s9, and
        // double-clicking s9 opens it.
        gui::setOpenFileHookForTests([this](const QString&, const QString&, const QString&) {
            return m_dir->filePath("manual.pdf");
        });
        click("s9_Browse");
        edit("s11")->setText("help@example.org");
        m_opened.clear();
        click("AdvGlowButton1_software");
        click("AdvGlowButton20_software");
        QTest::mouseDClick(edit("s9"), Qt::LeftButton);
        click("AdvGlowButton19_software");
        // Four URLs are expected, one per action, in click order.
        QCOMPARE(m_opened.size(), 4);
        QCOMPARE(m_opened[0], QUrl("http://www.example.com/editor"));
        QCOMPARE(m_opened[1], QUrl("https://dev.example.org"));
        QCOMPARE(m_opened[2], QUrl::fromLocalFile(m_dir->filePath("manual.pdf")));
        QCOMPARE(m_opened[3].scheme(), QString("mailto"));
        QCOMPARE(m_opened[3].path(), QString("help@example.org"));
        // The query keys are compared case-sensitively: "subject" is lowercase and "Body" is
        // capitalised.
        QCOMPARE(QUrlQuery(m_opened[3]).queryItemValue("subject"), QString("Your Subject"));
        QCOMPARE(QUrlQuery(m_opened[3]).queryItemValue("Body"), QString("Your Message Text"));
        // An empty field opens nothing.
        edit("s6")->clear();
        click("AdvGlowButton1_software");
        QCOMPARE(m_opened.size(), 4);
    }

    void searchShowsTheGridMessages() {
        addTitle("Editor");
        click("AdvGlowButton2_software");
        auto* dialog = find<gui::TableFindDialog>("AdvGridFindDialog_software");
        dialog->setFindText("nothing like it");
        // findNext returns false on no match and logs the grid's confirmation.
        QVERIFY(!dialog->findNext());
        QCOMPARE(messages(), QStringList{"confirmation:Could not find text"});
    }

    void installedListFillsTheTitleAndDescribesFiles() {
        auto* window = openWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Software Installed"));
        QCOMPARE(window->model()->rowCount(), 3);
        edit("s3")->setText("old order");
        const QModelIndex paint = window->model()->index(2, 0);
        // The signal is emitted directly rather than simulated with the mouse. Clicking sets s1 to
        // the application's name and clears s3.
        Q_EMIT window->list()->clicked(paint);
        QCOMPARE(edit("s1")->text(), QString("Paint"));
        QVERIFY(edit("s3")->text().isEmpty());

        const QString exe = m_dir->filePath("setup.bin");
        QVERIFY(test::writeFile(exe, "1234567"));
        gui::setOpenFileHookForTests([&](const QString&, const QString&, const QString& filter) {
            // QCOMPARE needs a void function, so it is wrapped inside this QString-returning hook.
            [&] { QCOMPARE(filter, QString("All files (*)")); }();
            return exe;
        });
        Q_EMIT window->list()->doubleClicked(paint);
        gui::FileInformationPanel* panel = m_page->fileInformation();
        QVERIFY(panel->isVisibleTo(m_main.get()));
        QCOMPARE(panel->caption(), exe);
        QStringList lines = panel->memo()->toPlainText().split('\n');
        QCOMPARE(lines.value(3), QString("File name - setup.bin"));
        QVERIFY(lines.contains("Size - 7"));
        QVERIFY(!lines.contains(""));
        // The window's own button describes the caption's file with an empty line after the path.
        window->findChild<QPushButton*>("Button_FileInformation")->click();
        lines = panel->memo()->toPlainText().split('\n');
        QCOMPARE(lines.value(5), QString());
    }

    // Columns: the openWindow row, the answer to the question, the commands expected to be
    // recorded, and a prefix of the last message. "no" runs nothing and leaves the question last,
    // and an empty package gives an error without asking.
    void uninstallRunsOnlyAfterYes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QString>("lastMessage");
        QTest::addRow("debian, yes")
            << 0 << true << QStringList{"pkexec|/usr/bin/apt-get|remove|--yes|calc-pkg"}
            << "confirmation:The command finished successfully.\n\nRemoving tool ...";
        QTest::addRow("debian, no") << 0 << false << QStringList() << "question:";
        QTest::addRow("flatpak, yes")
            << 2 << true
            << QStringList{"flatpak|uninstall|--noninteractive|--user|org.example.Paint"}
            << "confirmation:";
        QTest::addRow("unknown package") << 1 << true << QStringList() << "error:No installed";
    }
    void uninstallRunsOnlyAfterYes() {
        QFETCH(int, row);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, ran);
        QFETCH(QString, lastMessage);
        test::MessageLog::install(answerYes);
        auto* window = openWindow();
        select(window, row);
        // The name is read before the click, because the question is expected to quote it.
        const QString name = window->model()->application(row)->name;
        window->findChild<QPushButton*>("Button_Uninstall")->click();
        QCOMPARE(m_runner.ran, ran);
        QVERIFY2(messages().last().startsWith(lastMessage), qPrintable(messages().join("\n")));
        if (!ran.isEmpty()) {
            // The question named the package and the exact command before anything ran.
            QVERIFY(messages().first().startsWith("question:Uninstall \"" + name));
            // Swapping '|' for spaces turns the recorded command back into the text the question
            // showed. This edits the fetched copy only after the comparison.
            QVERIFY(messages().first().contains(ran.first().replace('|', ' ')));
        }
    }

    void aFailedUninstallIsReportedAsAnError() {
        m_runner.exitCode = 100;
        auto* window = openWindow();
        select(window, 0);
        window->findChild<QPushButton*>("Button_Uninstall")->click();
        // A non-zero exit code turns into an error that quotes the code.
        QVERIFY(messages().last().startsWith("error:The command failed with exit code 100."));
    }

    void theWindowListsThisComputersApplications() {
        // No source is injected here, so the window reads this machine's applications. The result
        // is compared with a listing made from the same folders and locale.
        gui::InstalledSoftwareWindow window(*m_shell);
        // The tester checks that the model stays consistent while the rows are loaded.
        QAbstractItemModelTester tester(window.model());
        QSignalSpy loaded(&window, &gui::InstalledSoftwareWindow::listLoaded);
        window.show();
        QVERIFY(loaded.wait(20000));
        const auto here =
            tools::listInstalledApplications(tools::applicationFolders(), tools::messageLocale());
        QCOMPARE(window.model()->rowCount(), int(here.size()));
        for (int row = 0; row < here.size(); ++row)
            QCOMPARE(window.model()->index(row, 0).data().toString(), here[row].name);
    }

    void titlesSurviveARestart() {
        addTitle("Editor");
        // The shell is restarted over the same folder, and a new page is built on it, so the title
        // can only come from disk.
        startShell();
        m_page = new gui::SoftwarePage(*m_shell, m_main.get());
        QVERIFY(loadStoredFiles().isEmpty());
        QCOMPARE(dataColumn(table(), 0), QStringList{"Editor"});
        QCOMPARE(table().columnWidth(1), 0);
    }
};

// This generates main(), which runs initTestCase once and then init, the test and cleanup for each
// slot and data row.
QTEST_MAIN(SoftwarePageTest)
#include "software_page_test.moc"
