#pragma once

class QWidget;

namespace norvane::gui {

// "Calendar Flash": a month calendar in a pop-up of 400 by 450 pixels whose top right corner
// sits at the top right corner of `anchor`. It closes like any pop-up and is then deleted.
void showCalendarFlash(QWidget* parent, const QWidget* anchor);

} // namespace norvane::gui
