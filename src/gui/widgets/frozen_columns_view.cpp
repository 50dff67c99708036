#include "gui/widgets/frozen_columns_view.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

namespace norvane::gui {

FrozenColumnsView::FrozenColumnsView(QTableView* main) : QTableView(main), m_main(main) {
    setObjectName(QStringLiteral("FrozenColumns"));
    // Keys stay with the main view, which moves the current cell across both parts.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The main view scrolls to the current cell; this part only follows its vertical position.
    setAutoScroll(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows start at the main view's height, so a big table is not resized row by row later.
    verticalHeader()->setDefaultSectionSize(main->verticalHeader()->defaultSectionSize());
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    followPalette();
    hide();
}

// The fixed columns look like the header, in the colours of the window's form style (a model's
// own colours for a cell still come first). Set as the palette's base and text, since the item
// delegate replaces any background an item option brings.
void FrozenColumnsView::followPalette() {
    // Only these two roles are set here; the others keep following the main view, whose
    // changes bring a palette change here as well.
    const QPalette& main = m_main->palette();
    const QPalette& own = palette();
    if (own.base() == main.button() && own.text() == main.buttonText() &&
        testAttribute(Qt::WA_SetPalette))
        return;
    QPalette p;
    p.setBrush(QPalette::Base, main.button());
    p.setBrush(QPalette::Text, main.buttonText());
    setPalette(p);
}

void FrozenColumnsView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The main view's palette changed first (a new form style): the colours follow it.
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void FrozenColumnsView::followMainSettings() {
    if (selectionMode() != m_main->selectionMode())
        setSelectionMode(m_main->selectionMode());
    if (selectionBehavior() != m_main->selectionBehavior())
        setSelectionBehavior(m_main->selectionBehavior());
    if (editTriggers() != m_main->editTriggers())
        setEditTriggers(m_main->editTriggers());
    if (itemDelegate() != m_main->itemDelegate())
        setItemDelegate(m_main->itemDelegate());
    if (wordWrap() != m_main->wordWrap())
        setWordWrap(m_main->wordWrap());
    if (textElideMode() != m_main->textElideMode())
        setTextElideMode(m_main->textElideMode());
    if (showGrid() != m_main->showGrid())
        setShowGrid(m_main->showGrid());
    if (gridStyle() != m_main->gridStyle())
        setGridStyle(m_main->gridStyle());
    if (alternatingRowColors() != m_main->alternatingRowColors())
        setAlternatingRowColors(m_main->alternatingRowColors());
    const int rowHeight = m_main->verticalHeader()->defaultSectionSize();
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
}

void FrozenColumnsView::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    // Selected rows get the same highlight on both sides while the main view has the focus.
    if (m_main->hasFocus())
        option->state |= QStyle::State_Active;
}

void FrozenColumnsView::paintEvent(QPaintEvent* event) {
    // Pages set their delegate and grid look on the main view after building it.
    followMainSettings();
    QTableView::paintEvent(event);
}

void FrozenColumnsView::mousePressEvent(QMouseEvent* event) {
    followMainSettings();
    if (m_main->focusPolicy() & Qt::ClickFocus)
        m_main->setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(event);
}

void FrozenColumnsView::wheelEvent(QWheelEvent* event) {
    // Turning the wheel over the fixed columns scrolls the table, sideways too.
    QCoreApplication::sendEvent(m_main->viewport(), event);
    // Handled once: the main view already passed it on to its parents if it had no use for it.
    event->accept();
}

void FrozenColumnsView::contextMenuEvent(QContextMenuEvent* event) {
    // Pages listen to the main view and read positions in its viewport; the cell under the
    // pointer there is the same fixed cell.
    const QPoint at = m_main->viewport()->mapFrom(m_main, viewport()->mapTo(m_main, event->pos()));
    QContextMenuEvent forwarded(event->reason(), at, event->globalPos(), event->modifiers());
    QCoreApplication::sendEvent(m_main->viewport(), &forwarded);
    event->accept();
}

} // namespace norvane::gui
