#pragma once

#include <QObject>
#include <QString>
#include <chrono>

class QTimer;

namespace norvane::gui {

// Copies a password or a card number so that it does not linger: the clipboard is cleared after
// a delay when it still holds what was copied (something the user copied since is left alone),
// and the copy is marked as a secret, so clipboard managers do not keep it in their history.
class SecretClipboard : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultDelay{30000};

    // The program's one instance (pages of the vault and the cards share it).
    static SecretClipboard& instance();
    explicit SecretClipboard(std::chrono::milliseconds delay = DefaultDelay,
                             QObject* parent = nullptr);

    void copy(const QString& secret);
    // Clears now when the clipboard still holds the copy (the delay's end, and on quitting).
    void clearIfUnchanged();
    bool isPending() const;

Q_SIGNALS:
    void cleared();

private:
    QTimer* m_timer;
    QString m_copied;
};

} // namespace norvane::gui
