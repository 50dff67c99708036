#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace norvane::app {

// Lets a frameless window be resized by its border, as a window-manager frame would, and tells
// of clicks on the window's free area (inside the border, on no control).
class WindowFrame : public QObject {
    Q_OBJECT
public:
    WindowFrame(QWidget* window, int border);

Q_SIGNALS:
    void freeAreaClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& pos) const;

    QWidget* m_window;
    int m_border;
    Qt::Edges m_resizing;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};

} // namespace norvane::app
