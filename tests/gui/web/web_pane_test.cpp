// The browser pane with the real browser engine, offscreen.
#include "gui/web/web_pane.h"
#include "storage/file_text.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

using norvane::gui::WebPane;

class WebPaneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void engineWaitsUntilShown();
    void silentModeKeepsScriptDialogsOffScreen();
};

// Navigating before the pane is shown only records the address. Showing the pane starts the
// engine, which then loads the page. The wait allows 30 seconds because an engine start can be
// slow.
void WebPaneTest::engineWaitsUntilShown() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Movie.htm"));
    QVERIFY(norvane::storage::saveFileAtomically(
        page, "<html><head><title>home</title></head><body>movies</body></html>"));
    WebPane pane(QStringLiteral("z1"));
    pane.navigate(QUrl::fromLocalFile(page));
    QVERIFY(!pane.engineStarted());
    QSignalSpy loaded(&pane, &WebPane::loadFinished);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(pane.engineStarted());
    QVERIFY(loaded.wait(30000));
    QCOMPARE(pane.engineView()->title(), QStringLiteral("home"));
}

void WebPaneTest::silentModeKeepsScriptDialogsOffScreen() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("alert.html"));
    QVERIFY(norvane::storage::saveFileAtomically(
        page, "<html><head><title>before</title></head><body><script>"
              "alert('script error');"
              "document.title = confirm('go on?') ? 'confirmed' : 'after';"
              "</script></body></html>"));
    WebPane pane(QStringLiteral("z1"));
    // Silent mode is switched on before the page loads, so both script dialogs meet it.
    pane.setSilent(true);
    QSignalSpy suppressed(&pane, &WebPane::scriptDialogSuppressed);
    QSignalSpy loaded(&pane, &WebPane::loadFinished);
    pane.resize(400, 300);
    pane.show();
    pane.navigate(QUrl::fromLocalFile(page));
    QVERIFY(loaded.wait(30000));
    // The title is polled because the script may set it after loadFinished has been counted.
    QTRY_COMPARE_WITH_TIMEOUT(pane.engineView()->title(), QStringLiteral("after"), 10000);
    // Each suppressed dialog is reported once, with its message text, in the order the script
    // raised it. The confirm counts as answered no, which is why the title reads "after".
    QCOMPARE(suppressed.size(), 2);
    QCOMPARE(suppressed.at(0).at(0).toString(), QStringLiteral("script error"));
    QCOMPARE(suppressed.at(1).at(0).toString(), QStringLiteral("go on?"));
    // The script went on without anyone answering: no dialog window was ever opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == &pane, qPrintable(w->metaObject()->className()));
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    WebPaneTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "web_pane_test.moc"
