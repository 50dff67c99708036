/*
 * Checks SecretClipboard against the real application clipboard. copy puts the text together with
 * a secret hint on the clipboard and leaves a clear pending. After the delay given to the
 * constructor, the clipboard is emptied only if it still holds that copy, and then cleared is
 * emitted and nothing remains pending.
 */
#include "gui/widgets/secret_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using norvane::gui::SecretClipboard;
using namespace std::chrono_literals;

// The real application clipboard (in-process under the offscreen platform); the delay is the
// injected short one, so a row waits milliseconds instead of 30 seconds.
class SecretClipboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksTheCopyAsASecret() {
        // A ten-minute delay keeps the clear from running during the slot, so isPending stays
        // true.
        SecretClipboard clipboard(10min);
        clipboard.copy("hunter2");
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("hunter2"));
        QCOMPARE(data->data("x-kde-passwordManagerHint"), QByteArray("secret"));
        QVERIFY(clipboard.isPending());
    }

    void clearsOnlyWhatItPutThere_data() {
        QTest::addColumn<QString>("copiedMeanwhile"); // empty: nothing
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("unchanged: cleared") << QString() << QString();
        QTest::newRow("other text: kept") << "shopping list"
                                          << "shopping list";
        // Copying the same text again still counts as the user's copy and is kept, so ownership is
        // not judged by comparing text.
        QTest::newRow("same text, copied by the user: kept") << "hunter2"
                                                             << "hunter2";
    }
    void clearsOnlyWhatItPutThere() {
        QFETCH(QString, copiedMeanwhile);
        QFETCH(QString, afterwards);
        SecretClipboard clipboard(50ms);
        QSignalSpy cleared(&clipboard, &SecretClipboard::cleared);
        clipboard.copy("hunter2");
        if (!copiedMeanwhile.isEmpty())
            QApplication::clipboard()->setText(copiedMeanwhile);
        // cleared is emitted in every data row, whether or not the clipboard was emptied.
        QVERIFY(cleared.wait(5000));
        QCOMPARE(QApplication::clipboard()->text(), afterwards);
        QVERIFY(!clipboard.isPending());
    }
};

QTEST_MAIN(SecretClipboardTest)
#include "secret_clipboard_test.moc"
