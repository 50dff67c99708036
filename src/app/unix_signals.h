#pragma once

#include <QObject>

class QSocketNotifier;

namespace norvane::app {

// Turns SIGTERM and SIGINT into a Qt signal on the event loop (a self-pipe read by a socket
// notifier), so logout and `kill` close the program through its normal shutdown.
class UnixSignals : public QObject {
    Q_OBJECT
public:
    explicit UnixSignals(QObject* parent = nullptr);
    ~UnixSignals() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace norvane::app
