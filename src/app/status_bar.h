#pragma once

#include <QStatusBar>

class QLabel;

namespace norvane::app {

// The status bar with its six panels; the online indicator and the site link get their
// behaviour from the shell tools.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return m_panels.value(index); }

private:
    void tick();

    QVector<QLabel*> m_panels;
};

} // namespace norvane::app
