#pragma once

#include <QSizeF>

namespace norvane::tools {

// The size a calendar page of `window` pixels is printed at on a page of `page` units, at the
// page's top-left corner. A page narrower than high takes the page width, any other page the
// page height, keeping the window's proportions. Where that would run past the other edge of
// the page (a window a little taller than the paper's proportions) the picture is shrunk to fit,
// so nothing of the calendar is cut off.
QSizeF calendarPrintSize(const QSizeF& page, const QSizeF& window);

} // namespace norvane::tools
