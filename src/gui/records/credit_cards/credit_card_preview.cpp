/*
 * Shows a small card picture under a checkable header button, and toggling the button shows or
 * hides the picture. The card is painted at 340 by 214 and scaled by 0.8. Four white labels are
 * placed on it using coordinates from the full-size card, scaled the same way, and the setters
 * replace their placeholder texts. slideIn hides the picture unless it is pinned, and a press on
 * the picture clears the pin.
 */
#include "gui/records/credit_cards/credit_card_preview.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The card is drawn at 340 x 214 and shown at four fifths of that, so the page keeps room for
// the entry fields beside it.
constexpr int kWidth = 340;
constexpr int kHeight = 214;
constexpr double kShown = 0.8;
const QColor kCardColour(0x14, 0x28, 0x4f); // behind the texts, in the gradient's middle

// Rounds to the nearest pixel. 340 gives 272, 214 gives 171 (from 171.2), and 24 gives 19 (from
// 19.2 plus 0.5, truncated).
int shown(int length) {
    return int(length * kShown + 0.5);
}

// Our own card picture: a dark gradient card with a chip.
QPixmap cardPicture() {
    // The card is drawn at full size and then scaled down, so the drawing coordinates below are in
    // the 340 by 214 space.
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(0x1f, 0x3b, 0x73));
    gradient.setColorAt(1, QColor(0x0b, 0x15, 0x2b));
    QPainterPath card;
    // The rounded card is inset one pixel so its antialiased edge stays inside the pixmap, and the
    // corners outside it stay transparent.
    card.addRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 16, 16);
    p.fillPath(card, gradient);
    QLinearGradient gold(40, 70, 90, 110);
    gold.setColorAt(0, QColor(0xe8, 0xc8, 0x6a));
    gold.setColorAt(1, QColor(0xb0, 0x8a, 0x2e));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x20), 1));
    p.drawRoundedRect(QRectF(28, 68, 48, 36), 6, 6);
    // The chip's two lines cross at its centre: y 86 is 68 plus half of 36, and x 52 is 28 plus
    // half of 48.
    p.drawLine(QPointF(28, 86), QPointF(76, 86));
    p.drawLine(QPointF(52, 68), QPointF(52, 104));
    p.end();
    return pixmap.scaled(shown(kWidth), shown(kHeight), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
}

QLabel* overlay(const char* name, const QString& text, const QRect& place, int pointSize,
                QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(shown(place.x()), shown(place.y()), shown(place.width()),
                       shown(place.height()));
    // White on the card's own colour, whatever the form style.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, kCardColour);
    label->setPalette(colours);
    QFont font = label->font();
    font.setPointSizeF(pointSize * kShown);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The header starts checked, so the picture is visible until something slides it in.
CreditCardPreview::CreditCardPreview(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvToolPanel15"));
    m_header = new QToolButton(this);
    m_header->setText(QStringLiteral("Credit Card"));
    m_header->setCheckable(true);
    m_header->setChecked(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("AdvOfficeImage17"));
    m_picture->setPixmap(cardPicture());
    // Fixed at the size of the scaled pixmap, 272 by 171, which is also the area the overlay
    // positions assume.
    m_picture->setFixedSize(shown(kWidth), shown(kHeight));
    QPalette card = m_picture->palette();
    // The label fills its background with the card colour, which shows through the pixmap's
    // transparent corners.
    card.setColor(QPalette::Window, kCardColour);
    m_picture->setPalette(card);
    m_picture->setAutoFillBackground(true);
    m_picture->installEventFilter(this);
    // The overlays are children of the picture, so they hide and show with it.
    m_bank =
        overlay("AdvSmoothLabel4", QStringLiteral("Bank Name"), {24, 18, 290, 28}, 14, m_picture);
    m_number = overlay("AdvSmoothLabel5", QStringLiteral("1234 5678 9012 3456"), {24, 116, 300, 30},
                       16, m_picture);
    m_expiry =
        overlay("AdvSmoothLabel6", QStringLiteral("12/14"), {220, 150, 90, 22}, 11, m_picture);
    m_holder = overlay("AdvSmoothLabel7", QStringLiteral("CARD HOLDER"), {24, 176, 290, 24}, 12,
                       m_picture);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_picture);
    layout->addStretch();
    // The header's checked state alone decides whether the picture is visible, which is why
    // isSlidOut reads the header.
    connect(m_header, &QToolButton::toggled, m_picture, &QWidget::setVisible);
}

void CreditCardPreview::setBankName(const QString& text) {
    m_bank->setText(text);
}
void CreditCardPreview::setCardNumber(const QString& text) {
    m_number->setText(text);
}
void CreditCardPreview::setExpiry(const QString& text) {
    m_expiry->setText(text);
}
void CreditCardPreview::setHolder(const QString& text) {
    m_holder->setText(text);
}

bool CreditCardPreview::isSlidOut() const {
    return m_header->isChecked();
}

// slideOut, below, shows the picture whether or not it is pinned.
void CreditCardPreview::slideIn() {
    // A pinned card stays out until its picture is clicked.
    if (!m_pinned)
        m_header->setChecked(false);
}

void CreditCardPreview::slideOut() {
    m_header->setChecked(true);
}

// The press is passed on after the pin is cleared.
bool CreditCardPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress)
        m_pinned = false;
    return QFrame::eventFilter(watched, event);
}

} // namespace norvane::gui
