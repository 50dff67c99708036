#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace norvane::test {

// Answers the next modal dialog the way a user would, once it is up (the call that opens it
// blocks in the dialog's own event loop, where this timer fires).
inline void answerNextDialog(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

} // namespace norvane::test
