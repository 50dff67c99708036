/*
 * Scales the calendar window to fill one edge of the page, falling back to a full fit when the
 * other edge would overflow.
 */
#include "tools/calendar_maker/calendar_print_scale.h"

namespace norvane::tools {

QSizeF calendarPrintSize(const QSizeF& page, const QSizeF& window) {
    // Empty sizes return 0×0 before any division by a zero width or height.
    if (page.isEmpty() || window.isEmpty())
        return QSizeF(0, 0);
    QSizeF size;
    if (page.width() < page.height())
        size = QSizeF(page.width(), page.width() / window.width() * window.height());
    else
        size = QSizeF(page.height() / window.height() * window.width(), page.height());
    constexpr double kRounding = 1e-6;
    // A 210×297 page and an 800×1200 window give 210×315, which is past 297, so the window is
    // refitted to 198×297. The tolerance keeps rounding from forcing a refit.
    if (size.width() > page.width() + kRounding || size.height() > page.height() + kRounding)
        size = window.scaled(page, Qt::KeepAspectRatio);
    return size;
}

} // namespace norvane::tools
