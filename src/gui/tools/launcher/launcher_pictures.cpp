/*
 * Draws the launcher's pictures with QPainter at run time: a round, glowing backdrop with a
 * central ring and a two-line title, and a rounded tile in the palette's button colour with a
 * module icon centred on it. The two functions do not depend on each other. The tile painter draws
 * on a painter the caller owns and hands it back with its state unchanged.
 */
#include "gui/tools/launcher/launcher_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace norvane::gui {

QPixmap launcherBackground(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The ellipse is inset by 1.5 px on each side so the 2 px outline, which is centred on the
    // edge, stays inside the pixmap. For example, a 386×349 pixmap gives a 383×346 ellipse.
    const QRectF area(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
    QRadialGradient glow(area.center(), area.width() * 0.7);
    glow.setColorAt(0.0, QColor(0x3E, 0x6F, 0xB8));
    glow.setColorAt(0.6, QColor(0x1F, 0x3A, 0x6B));
    glow.setColorAt(1.0, QColor(0x0C, 0x17, 0x30));
    p.setBrush(glow);
    p.setPen(QPen(QColor(0xC8, 0xD8, 0xF0), 2.0));
    p.drawEllipse(area);
    // A ring in the middle, around which the module icons sit.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 10.0));
    p.drawEllipse(area.center(), area.width() * 0.22, area.height() * 0.22);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(QColor(0xF5, 0xF8, 0xFF));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Norvane\nOrganiZer"));
    return pixmap;
}

void paintLauncherTile(QPainter& p, const QRect& area, const QPalette& palette, const QIcon& icon) {
    // The save/restore pair keeps this function's render hint, pen and brush from carrying over
    // into the caller's later painting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = palette.color(QPalette::Button);
    QLinearGradient fill(0, area.top(), 0, area.bottom());
    fill.setColorAt(0.0, base.lighter(115));
    fill.setColorAt(1.0, base.darker(115));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 10, 10);
    p.fillPath(tile, fill);
    p.setPen(QPen(palette.color(QPalette::ButtonText), 1.5));
    p.drawPath(tile);
    // The icon side is the tile's shorter side less 14 px, with a floor of 16. A 49×57 tile gives
    // 35, and a 20×20 tile gives 16.
    const int side = qMax(16, qMin(area.width(), area.height()) - 14);
    QRect iconArea(0, 0, side, side);
    iconArea.moveCenter(area.center());
    icon.paint(&p, iconArea);
    p.restore();
}

} // namespace norvane::gui
