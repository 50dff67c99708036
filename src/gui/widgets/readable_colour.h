#pragma once

#include <QColor>
#include <QList>

class QCalendarWidget;

namespace norvane::gui {

// A colour for text drawn on every one of `backgrounds` with a contrast of at least 4.5:1: the
// dark variant on light backgrounds, the light one on dark backgrounds, moved further away from
// them where the variant itself is too close.
QColor readableOn(const QList<QColor>& backgrounds, const QColor& onLight, const QColor& onDark);

// Keeps a calendar's weekend days red but readable on its day cells and its header in whatever
// palette it gets, now and after every palette change.
void keepWeekendsReadable(QCalendarWidget* calendar);

} // namespace norvane::gui
