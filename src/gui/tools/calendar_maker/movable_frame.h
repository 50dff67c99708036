#pragma once

#include <QFrame>
#include <QRect>

namespace norvane::gui {

// A framed picture the user moves by dragging it with the left button, and whose edges are
// resized one at a time: after startEdgeResize the chosen edge follows the mouse until a click
// (Escape puts the frame back). It stays inside its parent, at least kMinimumSide square.
class MovableFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMinimumSide = 24;

    explicit MovableFrame(QWidget* parent = nullptr);

    // Qt::LeftEdge, RightEdge, TopEdge or BottomEdge.
    void startEdgeResize(Qt::Edge edge);
    bool isResizing() const { return m_edge != Qt::Edges(); }

Q_SIGNALS:
    void menuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void moveTo(const QPoint& topLeftInParent);
    void resizeEdgeTo(const QPoint& posInParent);
    void endResize(bool keep);

    QPoint m_grabOffset;
    bool m_moving = false;
    Qt::Edges m_edge;
    QRect m_before;
};

} // namespace norvane::gui
