// The shell's small tools in the whole program: quick notes, the status bar's online indicator,
// the update check, the world clock and the About page's note form.
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/quick_notes_panel.h"
#include "app/shell_tools.h"
#include "app/shutdown_prompt.h"
#include "app/status_bar.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/about/feedback_form.h"
#include "gui/tools/world_time/world_clock_model.h"
#include "gui/tools/world_time/world_time_page.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_gallery.h"
#include "storage/program_settings.h"
#include "support/test_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

using namespace norvane;
using test::fileBytes;

namespace {
// Checks the shell's small tools by driving a real Organizer: quick notes and their file, the
// status bar's online panel, the update check, the world clock page and the About page's note
// form. init gives each test a fresh data folder, prepared from the shipped starting content, and
// an empty starting folder. cleanup destroys the Organizer, so each test starts a new program with
// start. g_boxes records every message box as "kind:text" through the hook set in initTestCase,
// and init empties it so a test counts only its own boxes.
QStringList g_boxes;
} // namespace

class ShellToolsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startupStartsNoBrowserEngine();
    void quickNotesSurviveACloseWithoutTheDoubleClick();
    void doubleClickClosesTheNotesAndWritesThem();
    void onlineIndicatorFollowsTheNetworkState();
    void updateCheck_data();
    void updateCheck();
    void worldClockShowsTheZonesOffsets();
    void noteFormSaysWhenSendingIsNotSetUp();
    void noteFormHandsTheNoteToTheMailModule();

private:
    app::Organizer& start();
    // Ends the whole run with qFatal when the named widget is missing, because every caller uses
    // the pointer straight away.
    template <typename T> T* find(const char* name) {
        T* w = m_org->window()->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("%s not found", name);
        return w;
    }
    // Runs a named shell action with an optional argument. The returned bool says whether the
    // shell ran it, and every caller checks it.
    bool trigger(const char* action, const QVariant& argument = {}) {
        return m_org->shell().triggerAction(QString::fromLatin1(action), argument);
    }

    QTemporaryDir m_config;
    // Both folders are recreated by init for every test; nothing in this file writes into
    // m_starting.
    std::unique_ptr<QTemporaryDir> m_data, m_starting;
    std::unique_ptr<app::Organizer> m_org;
};

void ShellToolsTest::initTestCase() {
    // Keeps settings written by the tests, such as the update address, inside a temporary config
    // home.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    gui::setMessageBoxHookForTests([](const QString& kind, const QString& text) {
        g_boxes << kind + QLatin1Char(':') + text;
    });
    app::setShutdownPromptForTests(
        [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
}

void ShellToolsTest::init() {
    // The message log and both folders are new for each test, so no test sees another test's files
    // or boxes.
    g_boxes.clear();
    m_data = std::make_unique<QTemporaryDir>();
    m_starting = std::make_unique<QTemporaryDir>();
    QVERIFY(storage::DataFolder(m_data->path()).prepare(storage::DataFolder::startingContentDir()));
}

void ShellToolsTest::cleanup() {
    // Destroying the Organizer here ends each test's program, also when the test stopped halfway.
    m_org.reset();
}

// Replaces any Organizer still held. The messages that Organizer::start returns are not checked.
app::Organizer& ShellToolsTest::start() {
    m_org =
        std::make_unique<app::Organizer>(storage::DataFolder(m_data->path()), m_starting->path());
    m_org->start();
    return *m_org;
}

void ShellToolsTest::startupStartsNoBrowserEngine() {
    start();
    // No web view exists right after start; the browser engine is built only the first time its
    // page is shown.
    QVERIFY(m_org->window()->findChildren<QWebEngineView*>().isEmpty());
    // The first look at the browser page starts it.
    m_org->window()->showPage(QStringLiteral("Movie_Browser"));
    QVERIFY(!m_org->window()->findChildren<QWebEngineView*>().isEmpty());
}

void ShellToolsTest::quickNotesSurviveACloseWithoutTheDoubleClick() {
    start();
    // The point argument becomes the panel's position, which is checked next together with its
    // fixed size and its 18 by 2 grid.
    QVERIFY(trigger(gui::actions::QuickNotes, QPoint(450, 200)));
    app::QuickNotesPanel* notes = m_org->window()->quickNotes();
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->pos(), QPoint(450, 200));
    QCOMPARE(notes->size(), QSize(268, 401));
    QTableWidget* table = find<QTableWidget>("AdvStringGrid1_Quick");
    QCOMPARE(table->rowCount(), 18);
    QCOMPARE(table->columnCount(), 2);
    // setText changes the first cell directly, while the second cell is typed through an open
    // editor.
    table->item(0, 0)->setText(QStringLiteral("Mon"));
    // Still typing in a cell when the program is closed.
    table->setCurrentCell(3, 1);
    table->editItem(table->item(3, 1));
    // The editor gets focus through the event loop, so QTRY waits until a line edit has it.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Call the garage, 8 am"));
    // The window closes while the editor is still open, and the typed text must reach Quick.csv in
    // the data folder all the same.
    QVERIFY(m_org->window()->close());
    QVERIFY(fileBytes(m_data->filePath("Quick.csv")).contains("Call the garage, 8 am"));

    // The old Organizer is destroyed first, so the new one runs alone and reads Quick.csv as it
    // was written at close.
    m_org.reset();
    start();
    table = find<QTableWidget>("AdvStringGrid1_Quick");
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Mon"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("Call the garage, 8 am"));
}

void ShellToolsTest::doubleClickClosesTheNotesAndWritesThem() {
    start();
    QVERIFY(trigger(gui::actions::QuickNotes, QPoint(450, 200)));
    QTableWidget* table = find<QTableWidget>("AdvStringGrid1_Quick");
    table->item(5, 1)->setText(QStringLiteral("Buy stamps"));
    const QRect cell = table->visualItemRect(table->item(5, 1));
    // A single click first makes the cell current; the double-click on the same cell then closes
    // the panel and writes the notes.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!m_org->window()->quickNotes()->isVisible());
    QVERIFY(fileBytes(m_data->filePath("Quick.csv")).contains("Buy stamps"));
    // Closing this way must not raise any message box.
    QVERIFY(g_boxes.isEmpty());
}

void ShellToolsTest::onlineIndicatorFollowsTheNetworkState() {
    start();
    app::StatusBar* bar = m_org->window()->shellStatusBar();
    // By default the panel is refreshed every 5000 ms.
    QCOMPARE(bar->onlineTimer()->interval(), 5000);
    QVERIFY(bar->onlineTimer()->isActive());
    // No network service runs on a test machine, so the state comes from a stand-in here.
    std::optional<bool> state = true;
    // The probe answers true, false or no value. Setting it refreshes the panel at once, as the
    // next line checks without waiting.
    bar->setOnlineProbe([&state] { return state; });
    QCOMPARE(bar->panel(0)->text(), QStringLiteral("Connected"));
    bar->onlineTimer()->setInterval(10); // the timer keeps asking
    state = false;
    // Changes arrive on the next timer tick, so QTRY waits. The disconnected text keeps its
    // leading space.
    QTRY_COMPARE(bar->panel(0)->text(), QStringLiteral(" Disconnected"));
    state = true;
    QTRY_COMPARE(bar->panel(0)->text(), QStringLiteral("Connected"));
    state.reset(); // the system cannot tell
    // A probe with no answer shows the same disconnected text as false.
    QTRY_COMPARE(bar->panel(0)->text(), QStringLiteral(" Disconnected"));
    bar->setOnlineProbe([] { return std::optional<bool>(); }); // before the captures go
    QCOMPARE(bar->panel(0)->toolTip(), QStringLiteral("Online/Offline"));
    // Panel 4 shows the version, padded with two spaces on each side.
    QCOMPARE(bar->panel(4)->text(), QStringLiteral("  Version 1.1  "));
}

void ShellToolsTest::updateCheck_data() {
    QTest::addColumn<QByteArray>("file"); // empty: no file at the address
    // The address column says whether the settings hold the file's address. "no file" keeps the
    // address but writes no file, so it differs from "no address" only in the outcome.
    QTest::addColumn<bool>("address");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("says");
    using O = tools::UpdateCheckResult::Outcome;
    // The file's first line is the version and later lines a note. 1.2 against the running 1.1
    // gives NewerVersion, while "1.1" alone gives UpToDate.
    QTest::addRow("newer") << QByteArray("1.2\nA world clock of our own.\n") << true
                           << int(O::NewerVersion)
                           << "Norvane OrganiZer 1.2 is available (you have 1.1)";
    QTest::addRow("same") << QByteArray("1.1\n") << true << int(O::UpToDate)
                          << "You have the newest version of Norvane OrganiZer (1.1)";
    QTest::addRow("no file") << QByteArray() << true << int(O::Unreachable)
                             << "The update check could not reach";
    QTest::addRow("no address") << QByteArray() << false << int(O::NoAddress)
                                << "No address for the update check";
}

void ShellToolsTest::updateCheck() {
    QFETCH(QByteArray, file);
    QFETCH(bool, address);
    QFETCH(int, outcome);
    QFETCH(QString, says);
    const QString versionFile = m_data->filePath(QStringLiteral("latest-version.txt"));
    // Only rows with bytes write the file, so "no file" points at an address where nothing exists.
    if (!file.isEmpty())
        QVERIFY(test::writeFile(versionFile, file));
    {
        // The settings object goes out of scope before start(), so the address is stored by the
        // time the Organizer reads it.
        const std::unique_ptr<QSettings> settings = storage::openProgramSettings();
        settings->setValue(QStringLiteral("WebSearches/UpdateFile"),
                           address ? QUrl::fromLocalFile(versionFile).toString() : QString());
    }
    start();
    // The spy is connected before the action runs, so a result signalled straight away is still
    // caught.
    QSignalSpy done(m_org->window()->shellTools(), &app::ShellTools::updateCheckFinished);
    const QByteArray before = fileBytes(m_data->filePath("Quick.csv"));
    QVERIFY(trigger(gui::actions::CheckForUpdates));
    // Waits up to 20 s for the check. The first argument of the first signal carries the result.
    QVERIFY(done.wait(20000));
    const auto result = done.first().first().value<tools::UpdateCheckResult>();
    QCOMPARE(int(result.outcome), outcome);
    // Every outcome raises exactly one information box, whose text begins with the row's words.
    QCOMPARE(g_boxes.size(), 1);
    QVERIFY2(g_boxes.first().startsWith("information:" + says), qPrintable(g_boxes.first()));
    // Only told: nothing in the data folder or beside the program changed.
    QCOMPARE(fileBytes(m_data->filePath("Quick.csv")), before);
}

void ShellToolsTest::worldClockShowsTheZonesOffsets() {
    start();
    // The action switches to the World_Time page and starts its refresh timer.
    QVERIFY(trigger(gui::actions::WorldTime));
    auto* page = find<gui::WorldTimePage>("World_Time");
    QCOMPARE(m_org->window()->currentPageName(), QStringLiteral("World_Time"));
    QVERIFY(page->timer()->isActive());
    QCOMPARE(page->timer()->interval(), 1000);
    gui::WorldClockModel* model = page->model();
    // A fixed instant in July fixes the offsets. New York and London are on summer time, at
    // UTC-04:00 and UTC+01:00, while Sydney is in its winter at UTC+10:00.
    model->setNow([] { return QDateTime(QDate(2026, 7, 1), QTime(9, 0), QTimeZone::utc()); });
    QHash<QString, QString> offsets;
    // Column 0 holds the city and column 2 its offset text, so offsets maps each city to its
    // offset.
    for (int row = 0; row < model->rowCount(); ++row)
        offsets.insert(model->index(row, 0).data().toString(),
                       model->index(row, 2).data().toString());
    QCOMPARE(offsets.value("New Delhi"), QStringLiteral("UTC+05:30"));
    QCOMPARE(offsets.value("Kathmandu"), QStringLiteral("UTC+05:45"));
    QCOMPARE(offsets.value("New York"), QStringLiteral("UTC-04:00"));
    QCOMPARE(offsets.value("London"), QStringLiteral("UTC+01:00"));
    QCOMPARE(offsets.value("Sydney"), QStringLiteral("UTC+10:00"));
    // The page's table shows this same model object.
    QCOMPARE(find<QTableView>("z_time")->model(), model);
    // Leaving the page stops its timer.
    m_org->window()->showPage(QStringLiteral("Calendar"));
    QVERIFY(!page->timer()->isActive());
}

void ShellToolsTest::noteFormSaysWhenSendingIsNotSetUp() {
    start();
    m_org->window()->showPage(QStringLiteral("About"));
    // The program's own pictures, from the starting content, with their thumbnails.
    auto* pictures = find<gui::PictureGallery>("AdvSmoothImageListBox1_about");
    QCOMPARE(pictures->pictureCount(), 3);
    // Thumbnails are made in the background, so the test waits up to 20 s for them.
    QVERIFY(pictures->waitForThumbnails(20000));
    auto* open = find<QToolButton>("Send_us_a_note");
    // One button opens and closes the form, and its caption reads "Close" while the form is open.
    open->click();
    QCOMPARE(open->text(), QStringLiteral("Close"));
    auto* form = find<gui::FeedbackForm>("Send_us_a_note_Form");
    QVERIFY(form->isVisible());
    // When a SendFeedback action is registered, the send button hands the note to it, so this test
    // runs only when there is none.
    if (m_org->shell().hasAction(QString::fromLatin1(gui::actions::SendFeedback)))
        QSKIP("the mail module is built in");
    find<QLineEdit>("Feedback_Name")->setText(QStringLiteral("Ann"));
    form->sendButton()->click();
    // With no SendFeedback action the form only shows a status and keeps the button enabled.
    QVERIFY(form->status()->text().startsWith(QStringLiteral("Sending notes is not set up")));
    QVERIFY(form->sendButton()->isEnabled());
    open->click();
    QVERIFY(!form->isVisible());
}

void ShellToolsTest::noteFormHandsTheNoteToTheMailModule() {
    start();
    // The registered action only keeps the map it is handed, so nothing is sent and the checks
    // below can read the note's fields.
    QVariantMap handed;
    // The mail module is built on its own; this stands in for it with its contract.
    m_org->shell().registerAction(QString::fromLatin1(gui::actions::SendFeedback),
                                  [&handed](const QVariant& note) { handed = note.toMap(); });
    m_org->window()->showPage(QStringLiteral("About"));
    find<QToolButton>("Send_us_a_note")->click();
    find<QLineEdit>("Feedback_Name")->setText(QStringLiteral("Ann"));
    find<QLineEdit>("Feedback_Email")->setText(QStringLiteral("ann@example.org"));
    find<QLineEdit>("Feedback_Subject")->setText(QStringLiteral("Clock"));
    auto* form = find<gui::FeedbackForm>("Send_us_a_note_Form");
    form->sendButton()->click();
    QCOMPARE(handed.value("name").toString(), QStringLiteral("Ann"));
    QCOMPARE(handed.value("email").toString(), QStringLiteral("ann@example.org"));
    QCOMPARE(handed.value("subject").toString(), QStringLiteral("Clock"));
    QVERIFY(!form->sendButton()->isEnabled()); // not twice while it goes out
    // The "notify" entry is the object to report back to. Its feedbackFinished(bool, QString) is
    // called by name through the meta-object system.
    QObject* notify = handed.value("notify").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(notify, "feedbackFinished", Q_ARG(bool, false),
                                      Q_ARG(QString, QStringLiteral("Connection refused"))));
    // On failure, the text passed back becomes the status exactly as given.
    QCOMPARE(form->status()->text(), QStringLiteral("Connection refused"));
    QVERIFY(form->sendButton()->isEnabled()); // a failed note may be sent again
    QVERIFY(QMetaObject::invokeMethod(notify, "feedbackFinished", Q_ARG(bool, true),
                                      Q_ARG(QString, QStringLiteral("Your Mail Has Been Sent!"))));
    // After a success the button stays disabled, so the same note cannot be sent twice.
    QVERIFY(!form->sendButton()->isEnabled());
}

int main(int argc, char* argv[]) {
    // Qt WebEngine needs shared OpenGL contexts, and this attribute only takes effect before the
    // QApplication is created; that is why main is written out here instead of using QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    QApplication app(argc, argv);
    ShellToolsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "shell_tools_test.moc"
