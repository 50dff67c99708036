/*
 * Opens a calendar pop-up whose right edge lines up with the right edge of `anchor`.
 */
#include "gui/collections/movies/calendar_flash_popup.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QVBoxLayout>

namespace norvane::gui {

void showCalendarFlash(QWidget* parent, const QWidget* anchor) {
    auto* popup = new QFrame(parent, Qt::Popup);
    popup->setObjectName(QStringLiteral("CalendarFlash"));
    // The pop-up frees itself on close, so the caller keeps no pointer to it.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    layout->addWidget(calendar);
    // The size is set before the move because the move uses the width: if the anchor's right edge
    // is at global x 900, the pop-up's left edge goes to 500.
    popup->resize(400, 450);
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    popup->move(corner.x() - popup->width(), corner.y());
    popup->show();
}

} // namespace norvane::gui
