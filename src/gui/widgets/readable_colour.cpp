/*
 * Picks text colours that stay readable on a set of backgrounds, and keeps a calendar's weekend
 * text in such a colour. readableOn chooses the light or dark variant from the first background,
 * then steps it further lighter or darker until its worst contrast reaches kMinimumContrast, with
 * plain white or black as the last resort. WeekendColourKeeper calls it again on every palette
 * change of its calendar.
 */
#include "gui/widgets/readable_colour.h"

#include "gui/shell/form_styles.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QTextCharFormat>

namespace norvane::gui {

namespace {

constexpr double kMinimumContrast = 4.5;

double worstContrast(const QColor& colour, const QList<QColor>& backgrounds) {
    // Starting at 21 means an empty list yields 21, and any real ratio lowers it.
    double worst = 21.0;
    for (const QColor& b : backgrounds)
        worst = qMin(worst, contrastRatio(colour, b));
    return worst;
}

// Follows the calendar's palette changes; lives as the calendar's child.
class WeekendColourKeeper : public QObject {
public:
    // Being the calendar's child, the keeper is deleted with it. The first apply covers the
    // palette the calendar already has, not only later changes.
    explicit WeekendColourKeeper(QCalendarWidget* calendar) : QObject(calendar) {
        calendar->installEventFilter(this);
        apply(calendar);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QCalendarWidget*>(watched));
        // Returning false lets the calendar handle its own palette change as usual.
        return false;
    }

private:
    static void apply(QCalendarWidget* calendar) {
        const QPalette& p = calendar->palette();
        QTextCharFormat weekend;
        weekend.setForeground(readableOn({p.color(QPalette::Base), p.color(QPalette::AlternateBase),
                                          p.color(QPalette::Button), p.color(QPalette::Window)},
                                         QColor(190, 0, 0), QColor(255, 140, 140)));
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            calendar->setWeekdayTextFormat(day, weekend);
    }
};

} // namespace

QColor readableOn(const QList<QColor>& backgrounds, const QColor& onLight, const QColor& onDark) {
    if (backgrounds.isEmpty())
        return onLight;
    const QColor& first = backgrounds.first();
    // A background counts as dark when white contrasts with it more than black does.
    const bool dark = contrastRatio(first, Qt::black) < contrastRatio(first, Qt::white);
    QColor colour = dark ? onDark : onLight;
    // At most 20 steps of 15% each. If the variant is still too weak after them, the check below
    // falls back to pure white or black.
    for (int step = 0; step < 20 && worstContrast(colour, backgrounds) < kMinimumContrast; ++step)
        colour = dark ? colour.lighter(115) : colour.darker(115);
    if (worstContrast(colour, backgrounds) < kMinimumContrast)
        colour = dark ? QColor(Qt::white) : QColor(Qt::black);
    return colour;
}

void keepWeekendsReadable(QCalendarWidget* calendar) {
    // The raw new is owned by the calendar through the QObject parent set in the keeper's
    // constructor.
    new WeekendColourKeeper(calendar);
}

} // namespace norvane::gui
