// The message web view with the real browser engine, offscreen: mail cannot run scripts or
// fetch anything from the network.
#include "gui/mail/pop3/mail_web_view.h"
#include "storage/file_text.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

using norvane::gui::MailWebView;

// Holds two checks on MailWebView: one on a view that is never shown, one on a view that is shown
// and really renders a page.
class MailWebViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void engineStartsOnlyWhenShown();
    void mailRunsNoScriptsAndLoadsNothingRemote();
};

// A hidden view only records where to go, so a path that does not exist is enough here; nothing is
// ever read from it.
void MailWebViewTest::engineStartsOnlyWhenShown() {
    MailWebView view;
    view.navigate(QUrl::fromLocalFile(QStringLiteral("/nonexistent/Mail.html")));
    QVERIFY(!view.engineStarted());
}

void MailWebViewTest::mailRunsNoScriptsAndLoadsNothingRemote() {
    // Loopback server standing in for a remote host; each connection it accepts is counted and
    // dropped at once.
    QTcpServer tracker;
    QVERIFY(tracker.listen(QHostAddress::LocalHost));
    int contacts = 0;
    connect(&tracker, &QTcpServer::newConnection, this, [&] {
        ++contacts;
        delete tracker.nextPendingConnection();
    });
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Mail.html"));
    // The stylesheet points at this URL plus ".css" and the image at the URL itself, so either
    // fetch would reach the tracker.
    const QString url = QStringLiteral("http://127.0.0.1:%1/pixel.gif").arg(tracker.serverPort());
    QVERIFY(norvane::storage::saveFileAtomically(
        page, QStringLiteral("<meta charset=\"utf-8\"><html><head><title>mail</title>"
                             "<link rel=\"stylesheet\" href=\"%1.css\"></head><body>"
                             "<img src=\"%1\"><script>document.title='ran'</script>"
                             "<p>Grüße</p></body></html>")
                  .arg(url)
                  .toUtf8()));

    MailWebView view;
    view.resize(400, 300);
    QSignalSpy loaded(&view, &MailWebView::loadFinished);
    view.navigate(QUrl::fromLocalFile(page));
    view.show();
    QVERIFY(view.engineStarted());
    QVERIFY(loaded.wait(30000));
    // Waits a further second after loading so that a late request would still be counted.
    QTest::qWait(1000);
    QCOMPARE(contacts, 0);
    // A running script would have changed the title to "ran".
    QCOMPARE(view.engineView()->title(), QStringLiteral("mail"));
}

int main(int argc, char* argv[]) {
    // Qt WebEngine needs shared OpenGL contexts, and the attribute must be set before the
    // QApplication exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MailWebViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mail_web_view_test.moc"
