/*
 * Puts a secret on the system clipboard tagged with the clipboard-manager hint, remembers its text
 * and starts a single-shot timer. When the timer fires, or the application quits, clearIfUnchanged
 * empties the clipboard only if it still carries the hint and the same text. It then forgets the
 * text and emits cleared.
 */
#include "gui/widgets/secret_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace norvane::gui {

namespace {
// KDE's Klipper and other clipboard managers skip data carrying this hint.
const QString PasswordHint = QStringLiteral("x-kde-passwordManagerHint");
} // namespace

SecretClipboard& SecretClipboard::instance() {
    // Made once on the first call and parented to qApp, so the application object must exist
    // before this is first called.
    static auto* clipboard = [] {
        auto* made = new SecretClipboard(DefaultDelay, qApp);
        // A secret copied just before quitting does not outlive the program.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, made,
                         &SecretClipboard::clearIfUnchanged);
        return made;
    }();
    return *clipboard;
}

SecretClipboard::SecretClipboard(std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    m_timer->setInterval(delay);
    connect(m_timer, &QTimer::timeout, this, &SecretClipboard::clearIfUnchanged);
}

void SecretClipboard::copy(const QString& secret) {
    auto* data = new QMimeData;
    data->setText(secret);
    data->setData(PasswordHint, QByteArrayLiteral("secret"));
    QApplication::clipboard()->setMimeData(data);
    m_copied = secret;
    m_timer->start();
}

void SecretClipboard::clearIfUnchanged() {
    // Stopping first makes isPending false at once, also when this runs on quit before the delay
    // ends.
    m_timer->stop();
    // A null text means nothing is pending, so no signal is emitted; copying a null QString
    // therefore never clears.
    if (m_copied.isNull())
        return;
    const QMimeData* now = QApplication::clipboard()->mimeData();
    if (now && now->hasFormat(PasswordHint) && now->text() == m_copied)
        QApplication::clipboard()->clear();
    m_copied = QString();
    Q_EMIT cleared();
}

bool SecretClipboard::isPending() const {
    return m_timer->isActive();
}

} // namespace norvane::gui
