/*
 * Draws a 44 px icon: a coloured disc with a white rim and up to two capital letters. Each letter
 * is the first character of one of the hint's words, taken only from words that start with a
 * letter or digit.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

namespace norvane::app {

QIcon toolbarIcon(const QString& hint, int number) {
    QString letters;
    // "Rental loan manager" gives "RL". An empty hint leaves a bare disc.
    for (const QString& word : hint.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (letters.size() < 2 && word.at(0).isLetterOrNumber())
            letters += word.at(0).toUpper();
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue steps by 53 degrees per number, so number 3 gives hue 159.
    p.setBrush(QColor::fromHsv((number * 53) % 360, 170, 150));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QRectF(2, 2, 40, 40));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    p.drawText(QRect(0, 0, 44, 44), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

} // namespace norvane::app
