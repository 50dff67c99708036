// The tray menu, closing to the tray and the notification settings, offscreen with the program's
// settings in a temporary XDG_CONFIG_HOME.
#include "alerts/autostart_entry.h"
#include "calendar/planner/planner_store.h"
#include "gui/alerts/alert_settings_dialog.h"
#include "gui/alerts/alert_tray_menu.h"
#include "gui/alerts/close_to_tray.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "storage/program_settings.h"
#include "support/message_log.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norvane;
using calendar::PlannerStore;

namespace {

// Flattens a menu to text so one comparison covers both layout and state: separators become "--"
// and disabled actions get " [off]" appended.
QStringList entries(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions())
        out << (a->isSeparator()
                    ? QStringLiteral("--")
                    : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" [off]")));
    return out;
}

} // namespace

// init clears the stored settings and the logged lines before each test function, so a
// close-to-tray choice or an answer from an earlier test does not carry over.
class AlertTrayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuShowsTheNextThreeAlarmsAndQuit();
    void menuWithoutAlarms();
    void closeAsksOnceWhileAnAlarmIsPending_data();
    void closeAsksOnceWhileAnAlarmIsPending();
    void quitClosesEvenWhenKeptInTheTray();
    void settingsWriteAndRemoveTheAutostartEntry();

private:
    // Its path is exported as XDG_CONFIG_HOME, so both the settings and the autostart entry are
    // written below it.
    QTemporaryDir m_config;
    // Data folder for the calendar database used by the menu test.
    QTemporaryDir m_data;
};

void AlertTrayTest::initTestCase() {
    QVERIFY(m_config.isValid());
    // Set before any settings are opened, so every test in the run reads and writes inside the
    // temporary folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void AlertTrayTest::init() {
    // Removes whatever an earlier test stored, such as the flag read by CloseToTray::isEnabled.
    storage::openProgramSettings()->clear();
    test::MessageLog::lines().clear();
}

void AlertTrayTest::cleanup() {
    test::MessageLog::uninstall();
}

void AlertTrayTest::menuShowsTheNextThreeAlarmsAndQuit() {
    PlannerStore store(PlannerStore::Kind::DayWeek);
    QVERIFY(store.open(m_data.filePath(QStringLiteral("Calendar.sqlite"))));
    // At 08:00 the next three alarms are 9:00 (start of Stand-up), 9:30 (its end) and 11:00
    // (Lunch). The 14:00 Gym item lies beyond the three the menu asks for. Items are inserted out
    // of time order, so the menu's order shows that the list comes back sorted.
    const QDate today = QDate::currentDate();
    const QDateTime now(today, QTime(8, 0));
    const struct {
        int hour;
        const char* subject;
    } items[] = {{14, "Gym"}, {9, "Stand-up"}, {11, "Lunch & talk"}};
    for (const auto& item : items) {
        calendar::Appointment a;
        a.start = QDateTime(today, QTime(item.hour, 0));
        a.end = a.start.addSecs(30 * 60);
        a.subject = QString::fromUtf8(item.subject);
        a.alarm = calendar::AppointmentAlarm::newAppointmentDefault();
        QVERIFY(store.insert(a));
    }
    gui::PlannerAlarmWatcher watcher(&store, nullptr);
    QWidget window;
    gui::AlertTrayMenu menu(&window,
                            [&](int count) { return watcher.model().upcoming(now, count); });
    const QLocale locale;
    auto time = [&](int h, int m) { return locale.toString(QTime(h, m), QLocale::ShortFormat); };
    // A single "&" in a subject is doubled in the action text, because one "&" marks a shortcut in
    // a menu entry; the Alert emitted below still carries the single "&".
    QCOMPARE(entries(menu), (QStringList{QStringLiteral("Show"), QStringLiteral("--"),
                                         time(9, 0) + QStringLiteral("  Stand-up"),
                                         time(9, 30) + QStringLiteral("  Stand-up (end)"),
                                         time(11, 0) + QStringLiteral("  Lunch && talk"),
                                         QStringLiteral("--"), QStringLiteral("Quit")}));

    QSignalSpy open(&menu, &gui::AlertTrayMenu::openRequested);
    // TrayAlarm3 is the third alarm entry, Lunch at 11:00; triggering it emits openRequested with
    // that Alert.
    menu.findChild<QAction*>(QStringLiteral("TrayAlarm3"))->trigger();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first().first().value<alerts::Alert>().title, QStringLiteral("Lunch & talk"));

    // The first entry toggles the window. Its text is fixed when the menu is built, so rebuild()
    // is needed before it reads "Hide".
    menu.findChild<QAction*>(QStringLiteral("TrayShowHide"))->trigger();
    QVERIFY(window.isVisible());
    menu.rebuild();
    QCOMPARE(entries(menu).first(), QStringLiteral("Hide"));
    menu.findChild<QAction*>(QStringLiteral("TrayShowHide"))->trigger();
    QVERIFY(!window.isVisible());

    QSignalSpy quit(&menu, &gui::AlertTrayMenu::quitRequested);
    menu.findChild<QAction*>(QStringLiteral("TrayQuit"))->trigger();
    QCOMPARE(quit.size(), 1);
}

void AlertTrayTest::menuWithoutAlarms() {
    QWidget window;
    // With no upcoming alerts, the menu shows one disabled placeholder between the two separators.
    gui::AlertTrayMenu menu(&window, [](int) { return QVector<alerts::Alert>(); });
    QCOMPARE(entries(menu), (QStringList{QStringLiteral("Show"), QStringLiteral("--"),
                                         QStringLiteral("No alarms pending [off]"),
                                         QStringLiteral("--"), QStringLiteral("Quit")}));
}

void AlertTrayTest::closeAsksOnceWhileAnAlarmIsPending_data() {
    // Columns: whether there is a tray, whether an alarm is pending, the reply to the question,
    // whether a question is logged, and whether closing keeps the window in the tray.
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("alarmPending");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("keptInTray");
    QTest::addRow("yes: kept in the tray from now on") << true << true << true << true << true;
    QTest::addRow("no: closing quits, never asked again") << true << true << false << true << false;
    QTest::addRow("no alarm pending: not asked yet") << true << false << true << false << false;
    QTest::addRow("no tray: closing quits as always") << false << true << true << false << false;
}

void AlertTrayTest::closeAsksOnceWhileAnAlarmIsPending() {
    QFETCH(bool, tray);
    QFETCH(bool, alarmPending);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, keptInTray);
    // MessageLog records one line per box instead of showing it and replies with answerYes; the
    // test counts questions by counting those lines.
    test::MessageLog::install(answerYes);
    QWidget window;
    gui::CloseToTray closing(
        &window, [tray] { return tray; }, [alarmPending] { return alarmPending; });
    // Two rounds: the first close may ask and store the answer, and the second must reuse that
    // answer, so the line count stays at 1 or 0 across both rounds.
    for (int round = 0; round < 2; ++round) {
        window.show();
        // close() returns false when the close is turned into hiding in the tray, and true when
        // the window really closes.
        QCOMPARE(window.close(), !keptInTray);
        QVERIFY(!window.isVisible()); // hidden either way
        // Asked at the first close only.
        QCOMPARE(test::MessageLog::lines().size(), asked ? 1 : 0);
    }
    if (asked)
        QVERIFY(test::MessageLog::lines().first().startsWith(QStringLiteral("question:")));
    // A Yes reply is stored as the lasting choice; a No reply leaves it off.
    QCOMPARE(gui::CloseToTray::isEnabled(), keptInTray);
}

void AlertTrayTest::quitClosesEvenWhenKeptInTheTray() {
    test::MessageLog::install();
    // The choice is already on, so closing hides the window without asking.
    gui::CloseToTray::setEnabled(true);
    QWidget window;
    gui::CloseToTray closing(
        &window, [] { return true; }, [] { return true; });
    window.show();
    QVERIFY(!window.close());
    QVERIFY(test::MessageLog::lines().isEmpty()); // chosen in the settings: nothing to ask
    // With setQuitting(true) the next close goes through even though the tray choice is on; this
    // is how Quit ends the program.
    closing.setQuitting(true);
    window.show();
    QVERIFY(window.close());
}

void AlertTrayTest::settingsWriteAndRemoveTheAutostartEntry() {
    // This program is never run; its path only has to appear on the Exec line of the written
    // entry.
    const QString program = QStringLiteral("/opt/norvane/bin/organizer");
    const QString entry = m_config.path() + QStringLiteral("/autostart/norvane-organizer.desktop");
    {
        // Each dialog lives in its own block, so the second dialog reads its boxes from what
        // apply() stored. The first argument says whether a tray exists, and apply() returns an
        // empty string on success.
        gui::AlertSettingsDialog dialog(true, program);
        QVERIFY(!dialog.closeToTrayBox()->isChecked());
        QVERIFY(!dialog.startWithSessionBox()->isChecked());
        dialog.closeToTrayBox()->setChecked(true);
        dialog.startWithSessionBox()->setChecked(true);
        QCOMPARE(dialog.apply(), QString());
    }
    QVERIFY(gui::CloseToTray::isEnabled());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The newlines on both sides make the check match a whole Exec line.
    QVERIFY(file.readAll().contains("\nExec=/opt/norvane/bin/organizer\n"));
    file.close();
    {
        gui::AlertSettingsDialog dialog(true, program);
        QVERIFY(dialog.closeToTrayBox()->isChecked());
        QVERIFY(dialog.startWithSessionBox()->isChecked());
        // Unchecking start-with-session makes apply() delete the entry file.
        dialog.startWithSessionBox()->setChecked(false);
        dialog.closeToTrayBox()->setChecked(false);
        QCOMPARE(dialog.apply(), QString());
    }
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!gui::CloseToTray::isEnabled());
    // Without a tray the choice cannot be made.
    gui::AlertSettingsDialog noTray(false, program);
    QVERIFY(!noTray.closeToTrayBox()->isEnabled());
}

QTEST_MAIN(AlertTrayTest)
#include "alert_tray_test.moc"
