/*
 * Lays out three labels in one row with stretch factors 1:2:1, so the centre title gets half the
 * width. The title label uses a bold font 1.6 times the default size, and the side labels take
 * whatever text the page sets.
 */
#include "gui/collections/movies/movie_header_strip.h"

#include <QHBoxLayout>
#include <QLabel>

namespace norvane::gui {

MovieHeaderStrip::MovieHeaderStrip(QWidget* parent) : QWidget(parent) {
    m_left = new QLabel(this);
    m_left->setObjectName(QStringLiteral("Adv1"));
    m_centre = new QLabel(this);
    m_centre->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    m_centre->setAlignment(Qt::AlignCenter);
    QFont big = m_centre->font();
    // Scales the current size: a 9 point font becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_centre->setFont(big);
    m_right = new QLabel(this);
    m_right->setObjectName(QStringLiteral("Adv2"));
    // Right-aligned so the text sits against the strip's right edge.
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_left, 1);
    row->addWidget(m_centre, 2);
    row->addWidget(m_right, 1);
}

void MovieHeaderStrip::setTitle(const QString& title) {
    m_centre->setText(title);
}

void MovieHeaderStrip::setLeftText(const QString& text) {
    m_left->setText(text);
}

void MovieHeaderStrip::setRightText(const QString& text) {
    m_right->setText(text);
}

} // namespace norvane::gui
