/*
 * A panel that slides out from a side tab. A checkable tab with an upward caption shows or hides a
 * column holding a title, a text label and a picture box. The tab's toggle and the slideOut and
 * slideIn methods keep the column's visibility and the tab's checked state in step. slidOut is
 * emitted only when the column goes from hidden to shown. showCard and showStartPicture fill the
 * label and the picture.
 */
#include "gui/contacts/cards/card_info_panel.h"

#include "gui/widgets/picture_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The tab at the page's edge: its caption runs upwards, as on a side tab.
class SideTab : public QToolButton {
public:
    SideTab(const QString& caption, QWidget* parent) : QToolButton(parent), m_caption(caption) {
        setAccessibleName(caption);
        setToolTip(caption);
        setCheckable(true);
        setAutoRaise(true);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // Width and height are swapped relative to the text because the caption is drawn rotated. The
    // width is one line height plus 12; the height is the caption's advance plus 24.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.height() + 12, metrics.horizontalAdvance(m_caption) + 24};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::ButtonText));
        // Moving the origin to the bottom edge and rotating by -90 degrees makes the text run
        // upwards. The rectangle is height × width because the axes are swapped in the rotated
        // frame.
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_caption);
    }

private:
    QString m_caption;
};

} // namespace

CardInfoPanel::CardInfoPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvToolPanelTab9"));
    m_tab = new SideTab(QStringLiteral("Contact Info:"), this);
    m_tab->setObjectName(QStringLiteral("AdvToolPanelTab9_Tab"));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("AdvToolPanel12"));
    m_info = new QLabel(m_panel);
    m_info->setObjectName(QStringLiteral("AdvSmoothLabel10"));
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_picture = new PictureBox(m_panel);
    m_picture->setObjectName(QStringLiteral("Image111"));
    m_picture->setPlaceholderText(QStringLiteral("No picture"));
    auto* title = new QLabel(QStringLiteral("Contact Info:"), m_panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* column = new QVBoxLayout(m_panel);
    column->addWidget(title);
    column->addWidget(m_info);
    column->addWidget(m_picture, 1);
    m_panel->setMinimumWidth(240);
    m_panel->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    layout->addWidget(m_tab);

    // When slideOut is called with the tab unchecked, its setChecked(true) triggers this lambda
    // and so re-enters slideOut. That inner call finds the column already shown and does not emit,
    // so slidOut is still emitted once.
    connect(m_tab, &QToolButton::toggled, this, [this](bool out) {
        if (out)
            slideOut();
        else
            slideIn();
    });
}

// isHidden() is used instead of isVisible(), so the answer does not depend on whether the whole
// panel is on screen.
bool CardInfoPanel::isOut() const {
    return !m_panel->isHidden();
}

void CardInfoPanel::slideOut() {
    const bool wasOut = isOut();
    m_panel->show();
    m_tab->setChecked(true);
    if (!wasOut)
        Q_EMIT slidOut();
}

void CardInfoPanel::slideIn() {
    m_panel->hide();
    m_tab->setChecked(false);
}

void CardInfoPanel::showCard(const QString& text, const QString& picturePath) {
    // The label shows the card's lines; CR LF ends each of them.
    m_info->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    m_picture->showPicture(picturePath);
}

void CardInfoPanel::showStartPicture(const QString& path) {
    m_picture->showPicture(path);
}

} // namespace norvane::gui
