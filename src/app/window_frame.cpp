/*
 * Adds border resizing to a frameless window through an event filter on that window. edgesAt maps
 * a point to the edges within m_border pixels, and hover sets a matching resize cursor. A left
 * press on an edge starts a system resize, or records the press point and geometry for a manual
 * resize that later moves recompute. A left press away from the edges emits freeAreaClicked and is
 * passed on.
 */
#include "app/window_frame.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace norvane::app {

WindowFrame::WindowFrame(QWidget* window, int border)
    : QObject(window), m_window(window), m_border(border) {
    // Tracking delivers moves with no button held, so the cursor can change on hover.
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

Qt::Edges WindowFrame::edgesAt(const QPoint& pos) const {
    Qt::Edges edges;
    // A maximised window has no resizable border.
    if (m_window->isMaximized())
        return edges;
    // With a border of 5 and a width of 800, x below 5 is the left edge and x from 795 up is the
    // right edge. A corner gets two edges.
    if (pos.x() < m_border)
        edges |= Qt::LeftEdge;
    if (pos.x() >= m_window->width() - m_border)
        edges |= Qt::RightEdge;
    if (pos.y() < m_border)
        edges |= Qt::TopEdge;
    if (pos.y() >= m_window->height() - m_border)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_resizing) {
            QRect g = m_pressGeometry;
            // The total move since the press is applied to the press geometry, not added step by
            // step. Dragging the left edge by -20 from a left of 100 with width 800 gives a left
            // of 80 and width 820.
            const QPoint d = e->globalPosition().toPoint() - m_pressGlobal;
            if (m_resizing & Qt::LeftEdge)
                g.setLeft(g.left() + d.x());
            if (m_resizing & Qt::RightEdge)
                g.setRight(g.right() + d.x());
            if (m_resizing & Qt::TopEdge)
                g.setTop(g.top() + d.y());
            if (m_resizing & Qt::BottomEdge)
                g.setBottom(g.bottom() + d.y());
            // A move that would go below the minimum size is skipped, so the window stays at its
            // last allowed size.
            if (g.width() >= m_window->minimumWidth() && g.height() >= m_window->minimumHeight())
                m_window->setGeometry(g);
            // The move is consumed while resizing so the window's own handlers do not react to it.
            return true;
        }
        const Qt::Edges edges = edgesAt(e->position().toPoint());
        const bool diagonal =
            (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
        if (!edges)
            m_window->unsetCursor();
        else if (diagonal)
            m_window->setCursor(edges == (Qt::LeftEdge | Qt::TopEdge) ||
                                        edges == (Qt::RightEdge | Qt::BottomEdge)
                                    ? Qt::SizeFDiagCursor
                                    : Qt::SizeBDiagCursor);
        else
            m_window->setCursor(edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor
                                                                       : Qt::SizeVerCursor);
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        const Qt::Edges edges = edgesAt(e->position().toPoint());
        // A press away from the border is reported and still passed on.
        if (!edges) {
            Q_EMIT freeAreaClicked();
            return false;
        }
        // The window system resizes when it can; elsewhere (offscreen) we follow the mouse.
        if (m_window->windowHandle() && m_window->windowHandle()->startSystemResize(edges))
            return true;
        m_resizing = edges;
        m_pressGlobal = e->globalPosition().toPoint();
        m_pressGeometry = m_window->geometry();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Ends any manual resize. The release itself is passed on.
        m_resizing = {};
        return false;
    default:
        return false;
    }
}

} // namespace norvane::app
