// Desktop notifications against a notification service of the test's own (a small Python D-Bus
// service on the private session bus of dbus-run-session), and the program's own box where no
// service answers.
#include "calendar/planner/planner_store.h"
#include "gui/alerts/desktop_alerts.h"
#include "gui/alerts/desktop_notifier.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"
#include "records/budget/bill_tracker.h"
#include "support/message_log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norvane;
using alerts::Alert;
using calendar::PlannerStore;

namespace {

// A fixed day that matches the date text of the bill records below, so the appointment and the
// bill both fall due on it.
const QDate kToday(2026, 12, 14);

QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(kToday, QTime(hour, minute, second));
}

// False on the run without a session bus; START_SERVER and the "no service" row skip in that case.
bool sessionBus() {
    return QDBusConnection::sessionBus().isConnected();
}

} // namespace

// The service runs on the private bus of dbus-run-session; the run without a bus skips.
#define START_SERVER(...)                                                                          \
    do {                                                                                           \
        if (!sessionBus())                                                                         \
            QSKIP("needs a session bus (the test runs again under dbus-run-session)");             \
        startServer(__VA_ARGS__);                                                                  \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// init gives each test a fresh data folder, shell, store, alarm watcher, notifier and
// DesktopAlerts. The watcher's clock reads m_now, so a test moves time itself and calls checkNow
// directly.
class DesktopAlertsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void notificationCarriesTextAndActions();
    void answerIsKeptAcrossARestart_data();
    void answerIsKeptAcrossARestart();
    void openShowsTheItemAndTheWindow();
    void ownBoxWhereNoServiceAnswers_data();
    void ownBoxWhereNoServiceAnswers();

private:
    // Failures are reported through QVERIFY and QCOMPARE, which return only from this helper, so
    // callers have to check currentTestFailed, as START_SERVER does.
    void startServer(const QStringList& arguments = {});
    void stopServer();
    // A new store, alarm check and notifier over the same data folder, as at a restart.
    void restart(const QDBusConnection& bus = QDBusConnection::sessionBus());
    QString addAppointment(const QString& subject);
    QJsonObject serverRecord();
    uint checkAndWaitForNotification();

    // Held in unique_ptrs so restart() and cleanup() can destroy them in a set order and build
    // them again.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<gui::BasicShellContext> m_shell;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PlannerStore> m_store;
    std::unique_ptr<gui::PlannerAlarmWatcher> m_watcher;
    std::unique_ptr<gui::DesktopNotifier> m_notifier;
    std::unique_ptr<gui::DesktopAlerts> m_alerts;
    std::unique_ptr<QProcess> m_server;
    // Bill records given to the alarm model through setBillSource; a record dated on kToday rings
    // like an appointment alarm.
    storage::RecordTable m_bills;
    // Keys passed to the OpenAppointment action registered on the shell.
    QStringList m_opened;
    // The time the watcher sees; tests set it before each checkNow.
    QDateTime m_now;
};

void DesktopAlertsTest::init() {
    // Boxes go to MessageLog instead of the screen, which lets a test tell a desktop notification
    // apart from the program's own box.
    test::MessageLog::install();
    test::MessageLog::lines().clear();
    m_opened.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Sized to the bill tracker's column count with one row; tests append records to it.
    m_bills.setSize(records::BillTracker::ColumnCount, 1);
    // 09:00 is before the 10:00 appointment, so nothing rings during setup.
    m_now = at(9, 0);
    restart();
}

void DesktopAlertsTest::cleanup() {
    // DesktopAlerts is given the shell, watcher and notifier, and the watcher is given the store,
    // so each object is destroyed before the objects it was given. The service is stopped only
    // after the notifier is gone.
    m_alerts.reset();
    m_notifier.reset();
    m_watcher.reset();
    m_store.reset();
    m_shell.reset();
    m_window.reset();
    stopServer();
    test::MessageLog::uninstall();
}

void DesktopAlertsTest::restart(const QDBusConnection& bus) {
    // Old objects go first, in the same order as in cleanup. The data folder and m_bills are kept,
    // so any answer that outlives the restart must come from what was stored there.
    m_alerts.reset();
    m_notifier.reset();
    m_watcher.reset();
    m_store.reset();
    m_window = std::make_unique<QWidget>();
    // A new shell over the same folder, as a restarted program would get.
    m_shell = std::make_unique<gui::BasicShellContext>(storage::DataFolder(m_dir->path()));
    m_shell->setMainWindow(m_window.get());
    // Records the key of each appointment the program asks to open.
    m_shell->registerAction(QString::fromLatin1(gui::actions::OpenAppointment),
                            [this](const QVariant& key) { m_opened << key.toString(); });
    m_store = std::make_unique<PlannerStore>(PlannerStore::Kind::DayWeek);
    QVERIFY(m_store->open(m_dir->filePath(QStringLiteral("Calendar.sqlite"))));
    m_watcher = std::make_unique<gui::PlannerAlarmWatcher>(m_store.get(), nullptr);
    m_watcher->setClock([this] { return m_now; });
    m_watcher->model().setBillSource([this] { return &m_bills; });
    // The bus is a parameter so the "no bus" row can pass a connection to a socket path that does
    // not exist.
    m_notifier = std::make_unique<gui::DesktopNotifier>(bus);
    m_alerts = std::make_unique<gui::DesktopAlerts>(*m_shell, m_watcher.get(), m_notifier.get());
}

void DesktopAlertsTest::startServer(const QStringList& arguments) {
    m_server = std::make_unique<QProcess>();
    // The service's stderr is forwarded to the test output; stdout is kept for the "ready"
    // handshake.
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(QStringLiteral(NORVANE_SOURCE_DIR "/tests/support/notification-test-server"),
                    arguments);
    // Allows up to 10 s for the script to start and print its first line.
    QVERIFY(m_server->waitForReadyRead(10000));
    QCOMPARE(m_server->readLine().trimmed(), QByteArray("ready"));
    // The notifier notices the new name owner asynchronously, so this polls until it reports the
    // service as available.
    QTRY_VERIFY(m_notifier->isAvailable());
}

void DesktopAlertsTest::stopServer() {
    if (!m_server)
        return;
    // TestControl is an extra interface of the test service at the notification object path, used
    // to drive the service and read its record.
    QDBusInterface control(gui::DesktopNotifier::serviceName(), gui::DesktopNotifier::objectPath(),
                           QStringLiteral("org.norvane.TestControl"));
    control.call(QStringLiteral("Quit"));
    // Allows 5 s for a clean exit after Quit, then kills the process.
    if (!m_server->waitForFinished(5000))
        m_server->kill();
    m_server.reset();
    // The name is gone before the next test starts its own service.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        gui::DesktopNotifier::serviceName()));
}

// The service returns its record as a JSON string: an object whose "calls" array holds one entry
// per notification request.
QJsonObject DesktopAlertsTest::serverRecord() {
    QDBusInterface control(gui::DesktopNotifier::serviceName(), gui::DesktopNotifier::objectPath(),
                           QStringLiteral("org.norvane.TestControl"));
    const QDBusReply<QString> reply = control.call(QStringLiteral("Calls"));
    return QJsonDocument::fromJson(reply.value().toUtf8()).object();
}

QString DesktopAlertsTest::addAppointment(const QString& subject) {
    calendar::Appointment a;
    a.start = at(10, 0);
    a.end = at(11, 0);
    a.subject = subject;
    a.alarm = calendar::AppointmentAlarm::newAppointmentDefault();
    // QVERIFY returns from the function it appears in, so it is wrapped in a lambda returning
    // void. A failed insert marks the test failed, and a.key is still returned.
    [&] { QVERIFY(m_store->insert(a)); }();
    return a.key;
}

// Returns the id that DesktopAlerts reports, or 0 when exactly one alarm did not ring or no
// notification arrived within 5 s. The spy is created before checkNow so that an early signal is
// not missed.
uint DesktopAlertsTest::checkAndWaitForNotification() {
    QSignalSpy notified(m_alerts.get(), &gui::DesktopAlerts::notified);
    if (m_watcher->checkNow() != 1)
        return 0;
    if (!notified.wait(5000))
        return 0;
    return notified.first().first().toUInt();
}

void DesktopAlertsTest::notificationCarriesTextAndActions() {
    START_SERVER();
    addAppointment(QStringLiteral("Dentist"));
    // One second after the 10:00 start, so the start alarm is due.
    m_now = at(10, 0, 1);
    const uint id = checkAndWaitForNotification();
    QVERIFY(id != 0);
    const QJsonArray calls = serverRecord().value(QStringLiteral("calls")).toArray();
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.first().toObject();
    QCOMPARE(call.value(QStringLiteral("app")).toString(), QStringLiteral("Norvane OrganiZer"));
    QCOMPARE(call.value(QStringLiteral("summary")).toString(), QStringLiteral("Dentist"));
    QCOMPARE(call.value(QStringLiteral("body")).toString(),
             QStringLiteral("You have a message waiting"));
    QCOMPARE(call.value(QStringLiteral("actions")).toArray().toVariantList(),
             (QVariantList{"open", "Open", "snooze", "Snooze 5 min", "dismiss", "Dismiss"}));
    // A timeout of 0 asks the notification service to keep the notification until it is answered.
    QCOMPARE(call.value(QStringLiteral("timeout")).toInt(), 0);
    QVERIFY(test::MessageLog::lines().isEmpty()); // no box of our own beside it
    // The notification counts as pending until it is answered or closed.
    QCOMPARE(m_alerts->pendingNotifications(), 1);
}

void DesktopAlertsTest::answerIsKeptAcrossARestart_data() {
    QTest::addColumn<bool>("bill");
    QTest::addColumn<QString>("action");
    // Number of alarms ringing at 10:05:01 after the restart: only a five-minute snooze brings one
    // back.
    QTest::addColumn<int>("ringsAfterFiveMinutes");
    QTest::addRow("alarm snoozed") << false << "snooze" << 1;
    QTest::addRow("alarm dismissed") << false << "dismiss" << 0;
    QTest::addRow("alarm opened") << false << "open" << 0;
    QTest::addRow("bill snoozed") << true << "snooze" << 1;
    QTest::addRow("bill dismissed") << true << "dismiss" << 0;
}

void DesktopAlertsTest::answerIsKeptAcrossARestart() {
    QFETCH(bool, bill);
    QFETCH(QString, action);
    QFETCH(int, ringsAfterFiveMinutes);
    START_SERVER();
    if (bill)
        m_bills.AppendRecord({QStringLiteral("12/14/2026"),
                              QStringLiteral("Power Co"),
                              QStringLiteral("80.00"),
                              {},
                              {},
                              {}});
    else
        addAppointment(QStringLiteral("Dentist"));
    m_now = at(10, 0, 1);
    const uint id = checkAndWaitForNotification();
    QVERIFY(id != 0);
    QSignalSpy closed(m_notifier.get(), &gui::DesktopNotifier::notificationClosed);
    QDBusInterface control(gui::DesktopNotifier::serviceName(), gui::DesktopNotifier::objectPath(),
                           QStringLiteral("org.norvane.TestControl"));
    // The service emits the action for this id as if the user had clicked it.
    control.call(QStringLiteral("InvokeAction"), id, action);
    // The answered notification is taken down.
    QVERIFY(closed.wait(5000));
    QCOMPARE(closed.first().first().toUInt(), id);
    QCOMPARE(m_alerts->pendingNotifications(), 0);

    // Rebuilt over the same folder, so what happens next depends only on what was stored.
    restart();
    // Answered at 10:00:01, a five-minute snooze falls due at 10:05:01. So 10:05:00 rings nothing,
    // one second later the snooze rings, and by 10:30 nothing is left; dismiss and open ring
    // nothing at any of these times.
    m_now = at(10, 5, 0);
    QCOMPARE(m_watcher->checkNow(), 0);
    m_now = at(10, 5, 1);
    QCOMPARE(m_watcher->checkNow(), ringsAfterFiveMinutes);
    m_now = at(10, 30);
    QCOMPARE(m_watcher->checkNow(), 0);
}

void DesktopAlertsTest::openShowsTheItemAndTheWindow() {
    START_SERVER();
    const QString key = addAppointment(QStringLiteral("Dentist"));
    m_bills.AppendRecord({QStringLiteral("12/14/2026"),
                          QStringLiteral("Power Co"),
                          QStringLiteral("80.00"),
                          {},
                          {},
                          {}});
    m_now = at(10, 0, 1);
    QSignalSpy notified(m_alerts.get(), &gui::DesktopAlerts::notified);
    // The appointment and the bill are both due at 10:00:01, so two alarms ring and two
    // notifications go out.
    QCOMPARE(m_watcher->checkNow(), 2);
    QTRY_COMPARE(notified.size(), 2);
    QDBusInterface control(gui::DesktopNotifier::serviceName(), gui::DesktopNotifier::objectPath(),
                           QStringLiteral("org.norvane.TestControl"));
    // Opening both: the appointment key goes to the OpenAppointment action, the bill shows the
    // Budget page, and either one shows the window.
    for (const QList<QVariant>& n : notified)
        control.call(QStringLiteral("InvokeAction"), n.first().toUInt(), QStringLiteral("open"));
    QTRY_COMPARE(m_alerts->pendingNotifications(), 0);
    QCOMPARE(m_opened, QStringList{key});
    QCOMPARE(m_shell->shownPages(), QStringList{QStringLiteral("Budget")});
    QVERIFY(m_window->isVisible());
}

void DesktopAlertsTest::ownBoxWhereNoServiceAnswers_data() {
    QTest::addColumn<QString>("situation");
    // "no bus" rebuilds the objects over a connection to a missing socket, "no service" uses the
    // session bus with no service started, and "refused" starts the service with --fail.
    QTest::addRow("no session bus") << "no bus";
    QTest::addRow("nobody owns the name") << "no service";
    QTest::addRow("the service refuses the call") << "refused";
}

void DesktopAlertsTest::ownBoxWhereNoServiceAnswers() {
    QFETCH(QString, situation);
    // Every situation leaves the notifier without a usable service, so both alarms must fall back
    // to the program's own confirmation box.
    if (situation == QLatin1String("no bus"))
        restart(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                              QStringLiteral("norvane-no-bus")));
    else if (situation == QLatin1String("refused"))
        START_SERVER({QStringLiteral("--fail")});
    else if (!sessionBus())
        QSKIP("needs a session bus (the test runs again under dbus-run-session)");
    addAppointment(QStringLiteral("Dentist"));
    m_bills.AppendRecord({QStringLiteral("12/14/2026"),
                          QStringLiteral("Power Co"),
                          QStringLiteral("80.00"),
                          QStringLiteral("Utilities"),
                          {},
                          {}});
    m_now = at(10, 0, 1);
    QCOMPARE(m_watcher->checkNow(), 2);
    // The bill line joins the name, the amount and, in brackets, the category taken from the
    // record's fourth field.
    const QStringList expected = {
        QStringLiteral("confirmation:You have a message waiting"),
        QStringLiteral("confirmation:Bill due today: Power Co: 80.00 (Utilities)")};
    QTRY_COMPARE(test::MessageLog::lines(), expected);
    // At 11:00 only the appointment's end rings, which adds a third box.
    m_now = at(11, 0);
    QCOMPARE(m_watcher->checkNow(), 1);
    QTRY_COMPARE(test::MessageLog::lines().size(), 3);
}

QTEST_MAIN(DesktopAlertsTest)
#include "desktop_alerts_test.moc"
