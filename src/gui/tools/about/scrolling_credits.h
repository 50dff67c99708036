#pragma once

#include <QTextBrowser>

class QTimer;

namespace norvane::gui {

// Credits that scroll up by themselves and start over at the end; the pointer resting on them
// holds them still so a line can be read.
class ScrollingCredits : public QTextBrowser {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);

    bool isScrolling() const;
    void step();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* m_timer = nullptr;
};

} // namespace norvane::gui
