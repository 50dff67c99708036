/*
 * Moves the frame by dragging it and resizes one edge at a time. A left press records the grab
 * point and mouse moves drag the frame. startEdgeResize stores the old geometry, grabs the mouse
 * and turns on tracking, so each move reaches resizeEdgeTo until a press, Enter, Return, Escape or
 * a menu request calls endResize. m_edge being set is what marks a resize in progress.
 */
#include "gui/tools/calendar_maker/movable_frame.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace norvane::gui {

MovableFrame::MovableFrame(QWidget* parent) : QFrame(parent) {
    // Click focus plus setFocus in startEdgeResize lets the frame receive Escape, Enter and Return
    // during a resize.
    setFocusPolicy(Qt::ClickFocus);
}

void MovableFrame::startEdgeResize(Qt::Edge edge) {
    m_moving = false;
    m_edge = edge;
    // Kept so that Escape or a non-left click can put the frame back.
    m_before = geometry();
    setCursor(edge == Qt::LeftEdge || edge == Qt::RightEdge ? Qt::SizeHorCursor
                                                            : Qt::SizeVerCursor);
    setMouseTracking(true);
    // The mouse grab sends every mouse event here, even outside the frame, until endResize
    // releases it.
    grabMouse();
    setFocus();
}

void MovableFrame::mousePressEvent(QMouseEvent* event) {
    if (isResizing()) {
        // During a resize, any press ends it: a left press keeps the new size, and any other
        // button restores the old geometry.
        endResize(event->button() == Qt::LeftButton);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_moving = true;
        // The grab point in frame coordinates, so the spot under the cursor stays under it while
        // dragging.
        m_grabOffset = event->position().toPoint();
        return;
    }
    QFrame::mousePressEvent(event);
}

void MovableFrame::mouseMoveEvent(QMouseEvent* event) {
    // Works in parent coordinates, because both move() and setGeometry() take them.
    const QPoint inParent = mapToParent(event->position().toPoint());
    if (isResizing())
        resizeEdgeTo(inParent);
    else if (m_moving && (event->buttons() & Qt::LeftButton))
        moveTo(inParent - m_grabOffset);
    else
        QFrame::mouseMoveEvent(event);
}

void MovableFrame::mouseReleaseEvent(QMouseEvent* event) {
    m_moving = false;
    QFrame::mouseReleaseEvent(event);
}

void MovableFrame::keyPressEvent(QKeyEvent* event) {
    if (isResizing() && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter)) {
        endResize(event->key() != Qt::Key_Escape);
        return;
    }
    QFrame::keyPressEvent(event);
}

void MovableFrame::contextMenuEvent(QContextMenuEvent* event) {
    // A right press has already ended the resize in mousePressEvent. This covers a menu request
    // that arrives while the resize is still running, which keeps the new size.
    if (isResizing())
        endResize(true);
    Q_EMIT menuRequested(event->globalPos());
}

void MovableFrame::moveTo(const QPoint& topLeftInParent) {
    if (!parentWidget())
        return move(topLeftInParent);
    // Part of the frame always stays in its parent, so it can be grabbed again.
    const QRect room = parentWidget()->rect();
    // Keeps at least kMinimumSide pixels inside the parent on each axis. A 529-wide frame in a
    // 652-wide parent can have x from -505 to 627.
    const int x = qBound(room.left() - width() + kMinimumSide, topLeftInParent.x(),
                         room.right() - kMinimumSide);
    const int y = qBound(room.top() - height() + kMinimumSide, topLeftInParent.y(),
                         room.bottom() - kMinimumSide);
    move(x, y);
}

void MovableFrame::resizeEdgeTo(const QPoint& posInParent) {
    QRect r = geometry();
    // Without a parent, the pointer is clamped to a very large rectangle, so in effect it is not
    // limited.
    const QRect room = parentWidget() ? parentWidget()->rect() : QRect(-1e6, -1e6, 2e6, 2e6);
    // One past the right and bottom is allowed because QRect's right and bottom are inclusive, and
    // the moving edge is set to the pointer minus one.
    const QPoint p(qBound(room.left(), posInParent.x(), room.right() + 1),
                   qBound(room.top(), posInParent.y(), room.bottom() + 1));
    if (m_edge & Qt::LeftEdge)
        r.setLeft(qMin(p.x(), r.right() + 1 - kMinimumSide));
    else if (m_edge & Qt::RightEdge)
        r.setRight(qMax(p.x() - 1, r.left() + kMinimumSide - 1));
    else if (m_edge & Qt::TopEdge)
        r.setTop(qMin(p.y(), r.bottom() + 1 - kMinimumSide));
    else if (m_edge & Qt::BottomEdge)
        r.setBottom(qMax(p.y() - 1, r.top() + kMinimumSide - 1));
    setGeometry(r);
}

void MovableFrame::endResize(bool keep) {
    if (!keep)
        setGeometry(m_before);
    // Clearing the edge is what makes isResizing false again.
    m_edge = {};
    releaseMouse();
    setMouseTracking(false);
    unsetCursor();
}

} // namespace norvane::gui
