#pragma once

#include <QFontMetrics>
#include <QStringList>

namespace norvane::gui {

// The first of `forms` (longest first) that fits `width` whole; when none does, the shortest one
// elided. Painted headers use it so a narrow column shows a shorter form rather than a cut one.
inline QString firstFitting(const QStringList& forms, const QFontMetrics& metrics, int width) {
    for (const QString& form : forms)
        if (metrics.horizontalAdvance(form) <= width)
            return form;
    return forms.isEmpty() ? QString()
                           : metrics.elidedText(forms.last(), Qt::ElideRight, qMax(0, width));
}

} // namespace norvane::gui
