/*
 * Builds the two read-only views of a contact. The first is a tab widget with a grid of
 * contacts::ContactColumnCount rows, each a field caption beside its value, and a one-cell grid
 * holding the wrapped summary. The second is a framed card with a bold title, thirteen selectable
 * labels and a picture. The grid items are created once in the constructor, so showCells,
 * showSummary and showCard only change text. The card is not placed by a layout: it sizes itself
 * from its own size hint in showEvent, showCard and placeOver.
 */
#include "gui/contacts/contact_book/contact_views.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/widgets/picture_box.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ContactFields;

ContactDetailTabs::ContactDetailTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("AdvOfficePager_ContactViews"));
    m_detail = new QTableWidget(contacts::ContactColumnCount, 1, this);
    m_detail->setObjectName(QStringLiteral("AdvStringGrid1_Copy"));
    m_detail->setVerticalHeaderLabels(ContactFields::detailCaptions());
    m_detail->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font height plus 6 pixels tall give every field row the same height.
    m_detail->verticalHeader()->setDefaultSectionSize(m_detail->fontMetrics().height() + 6);
    m_detail->horizontalHeader()->hide();
    m_detail->horizontalHeader()->setStretchLastSection(true);
    m_detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detail->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The captions keep their whole width; the value column never gets less than this.
    m_detail->setMinimumWidth(m_detail->verticalHeader()->sizeHint().width() + kMinimumValueWidth +
                              m_detail->verticalScrollBar()->sizeHint().width() +
                              2 * m_detail->frameWidth());
    m_detail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row gets its item here, and showCells and showSummary call item() on these without a
    // null check.
    for (int r = 0; r < contacts::ContactColumnCount; ++r)
        m_detail->setItem(r, 0, new QTableWidgetItem);
    addTab(m_detail, QStringLiteral("Full Contact Fields"));

    m_summary = new QTableWidget(1, 1, this);
    m_summary->setObjectName(QStringLiteral("AdvStringGrid1_Copy1"));
    m_summary->setHorizontalHeaderLabels({QStringLiteral("Contact:")});
    m_summary->verticalHeader()->hide();
    m_summary->horizontalHeader()->setStretchLastSection(true);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* summary = new QTableWidgetItem;
    summary->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setItem(0, 0, summary);
    m_summary->setWordWrap(true);
    // The one cell grows with its lines; a short view scrolls it.
    m_summary->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_summary->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    addTab(m_summary, QStringLiteral("Few Contact Fields"));
    // The count caption is long: in a narrow column it is shortened, whole in its tooltip.
    setElideMode(Qt::ElideRight);
    setUsesScrollButtons(false);
}

// QStringList::value returns an empty string past the end, so a short list blanks the rows it
// lacks, and entries beyond ContactColumnCount are ignored. For example, 3 cells fill rows 0 to 2
// and clear all the rest.
void ContactDetailTabs::showCells(const QStringList& cells) {
    for (int r = 0; r < contacts::ContactColumnCount; ++r)
        m_detail->item(r, 0)->setText(cells.value(r));
}

void ContactDetailTabs::clearCells() {
    // An empty list blanks every row through value()'s default.
    showCells({});
}

void ContactDetailTabs::showSummary(const QString& text) {
    // The summary keeps its lines apart with a lone CR; the grid cell shows them as lines.
    m_summary->item(0, 0)->setText(QString(text).replace(QChar(13), QLatin1Char('\n')));
}

void ContactDetailTabs::setCountCaption(const QString& caption) {
    // The summary tab is found by indexOf rather than a fixed index. The tooltip carries the same
    // text because ElideRight may cut the tab caption.
    setTabText(indexOf(m_summary), caption);
    setTabToolTip(indexOf(m_summary), caption);
}

ContactCardPanel::ContactCardPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AdvSmoothPanel1_Cont"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("AdvSmoothLabel1_Cont"));
    QFont big = m_title->font();
    big.setBold(true);
    // The title font is 1.4 times the label's default point size; for example, 9 pt becomes 12.6
    // pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_title->setFont(big);
    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("Image1_Cont"));
    m_picture->setFixedSize(120, 140);
    auto* fields = new QVBoxLayout;
    for (int i = 1; i <= 13; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1_Cont").arg(i));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_labels.append(label);
        fields->addWidget(label);
    }
    // The stretch keeps the labels at the top when the card is taller than they need.
    fields->addStretch(1);
    auto* layout = new QGridLayout(this);
    // The title spans both grid columns; the labels sit below it on the left and the picture, held
    // to the top, on the right.
    layout->addWidget(m_title, 0, 0, 1, 2);
    layout->addLayout(fields, 1, 0);
    layout->addWidget(m_picture, 1, 1, Qt::AlignTop);
}

void ContactCardPanel::showCard(const QString& title, const QStringList& labels,
                                const QString& picturePath) {
    m_title->setText(title);
    // Exactly 13 labels exist, filled by index. Extra entries in `labels` are dropped, and missing
    // ones leave their labels empty.
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(labels.value(i));
    m_picture->showPicture(picturePath);
    // No layout sizes the card, so adjustSize lets it shrink or grow to fit the new texts.
    adjustSize();
}

void ContactCardPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Outside any layout: it takes its natural size itself whenever it comes up.
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

void ContactCardPanel::placeOver(const QRect& area) {
    // At its natural size, so its lines never squeeze, in the top right corner of the area.
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    // The card's right edge sits 8 pixels inside the area's right edge, but its left edge never
    // goes left of area.left(). For example, with an area from x 0 to 399, a 200-wide card gets x
    // = 399 - 200 - 8 = 191, while a 500-wide card gets 0 and runs past the right edge.
    const int x = qMax(area.left(), area.right() - size.width() - 8);
    setGeometry(QRect(QPoint(x, area.top() + 8), size));
    // raise stacks the card above its sibling widgets.
    raise();
}

} // namespace norvane::gui
