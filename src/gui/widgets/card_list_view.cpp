/*
 * Lays out one card per model row in a grid of fixed-width cards that wrap to the viewport width,
 * and paints, hit-tests and edits them from the same geometry. cardRect is the root of the layout:
 * captionRect, itemRect, cardAt, scrolling and painting all derive from it through cardsPerRow and
 * cardHeight, with the vertical scroll offset applied. m_hidden, sized to the model's column
 * count, decides which columns get an item line and so sets the card height. A single lazily
 * created QLineEdit edits one item at a time. commitEdit writes its text to the model, closeEditor
 * discards it, and layout changes close it first.
 */
#include "gui/widgets/card_list_view.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace norvane::gui {

CardListView::CardListView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // One arrow step on the scroll bar moves by one item line.
    verticalScrollBar()->setSingleStep(m_itemHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CardListView::setModel(QAbstractItemModel* model) {
    closeEditor();
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &CardListView::modelChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &CardListView::modelChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first) {
                    modelChanged();
                    m_current = -2; // the new card becomes current, even at the same row
                    // setCurrentRow clamps first, so the first inserted row becomes current and is
                    // scrolled into view.
                    setCurrentRow(first);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            modelChanged();
            Q_EMIT currentRowChanged(m_current); // another card now sits at the current row
        });
        connect(model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
    }
    modelChanged();
}

void CardListView::modelChanged() {
    closeEditor();
    const int rows = m_model ? m_model->rowCount() : 0;
    if (m_model)
        m_hidden.resize(m_model->columnCount());
    // Keeps the current row in range: an empty model gives -1, otherwise it is clamped to
    // 0..rows-1. Current 7 after the model shrinks to 5 rows becomes 4, and -1 with rows present
    // becomes 0.
    const int current = rows == 0 ? -1 : qBound(0, m_current, rows - 1);
    const bool changed = current != m_current;
    m_current = current;
    updateScrollBars();
    viewport()->update();
    if (changed)
        Q_EMIT currentRowChanged(m_current);
}

void CardListView::setCaptionColumn(int column) {
    m_captionColumn = column;
    viewport()->update();
}

bool CardListView::isColumnVisible(int column) const {
    return column >= 0 && column < m_hidden.size() && !m_hidden.at(column);
}

void CardListView::setColumnVisible(int column, bool visible) {
    if (column < 0)
        return;
    // A column beyond the vector grows it; modelChanged later resizes it back to the model's
    // column count.
    if (column >= m_hidden.size())
        m_hidden.resize(column + 1);
    m_hidden[column] = !visible;
    // The editor is closed rather than committed because item positions shift when a line appears
    // or vanishes.
    closeEditor();
    updateScrollBars();
    viewport()->update();
}

void CardListView::setCurrentRow(int row) {
    const int rows = m_model ? m_model->rowCount() : 0;
    // Clamps like modelChanged, so a row past the end selects the last card; Down on the last line
    // therefore lands on the final card.
    row = rows == 0 ? -1 : qBound(0, row, rows - 1);
    if (row == m_current)
        return;
    // A pending edit is written to the model before the current card moves.
    commitEdit();
    m_current = row;
    scrollToRow(row);
    viewport()->update();
    Q_EMIT currentRowChanged(row);
}

int CardListView::cardsPerRow() const {
    // Counts the cards that fit after the leading gap, at least one. A 500 px viewport fits
    // (500-10)/(236+10) = 1 card; 502 px fits 2.
    return qMax(1, (viewport()->width() - m_spacing) / (m_cardWidth + m_spacing));
}

int CardListView::cardHeight() const {
    int items = 0;
    for (int c = 0; c < m_hidden.size(); ++c)
        items += m_hidden.at(c) ? 0 : 1;
    // Caption plus one line per visible column plus 4 px; with 3 visible columns this is 25+3*25+4
    // = 104 px.
    return m_captionHeight + items * m_itemHeight + 4;
}

int CardListView::visibleItemIndex(int column) const {
    if (!isColumnVisible(column))
        return -1;
    int index = 0;
    // An item's line on the card counts only the visible columns before it, so with column 1
    // hidden, column 3 is item 2.
    for (int c = 0; c < column; ++c)
        index += m_hidden.at(c) ? 0 : 1;
    return index;
}

QRect CardListView::cardRect(int row) const {
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    const int perRow = cardsPerRow();
    const int x = m_spacing + (row % perRow) * (m_cardWidth + m_spacing);
    const int y = m_spacing + (row / perRow) * (cardHeight() + m_spacing);
    return {x, y - verticalScrollBar()->value(), m_cardWidth, cardHeight()};
}

QRect CardListView::captionRect(int row) const {
    const QRect card = cardRect(row);
    return card.isNull() ? QRect() : QRect(card.topLeft(), QSize(card.width(), m_captionHeight));
}

QRect CardListView::itemRect(int row, int column) const {
    const QRect card = cardRect(row);
    const int index = visibleItemIndex(column);
    if (card.isNull() || index < 0)
        return {};
    // The value part starts 4 px right of the label column and spans the rest of the card less 8
    // px; each line sits 2 px below the caption plus its index times the item height.
    return {card.x() + m_labelWidth + 4, card.y() + m_captionHeight + 2 + index * m_itemHeight,
            m_cardWidth - m_labelWidth - 8, m_itemHeight};
}

int CardListView::cardAt(const QPoint& pos) const {
    if (!m_model)
        return -1;
    const int perRow = cardsPerRow();
    const int y = pos.y() + verticalScrollBar()->value() - m_spacing;
    const int line = y / (cardHeight() + m_spacing);
    const int column = (pos.x() - m_spacing) / (m_cardWidth + m_spacing);
    // The negative checks are separate because integer division rounds toward zero, so a point in
    // the top or left gap would also give line or slot 0.
    if (y < 0 || pos.x() < m_spacing || column >= perRow)
        return -1;
    const int row = line * perRow + column;
    // A slot past the last row gives an empty rect, and a point in the gap below a card misses it,
    // so both return -1.
    return cardRect(row).contains(pos) ? row : -1;
}

int CardListView::itemAt(int row, const QPoint& pos) const {
    for (int c = 0; c < m_hidden.size(); ++c) {
        const QRect value = itemRect(row, c);
        if (value.isNull())
            continue;
        // The hit band covers the whole card width, label included, so a click on a label edits
        // its value.
        if (QRect(cardRect(row).x(), value.y(), m_cardWidth, value.height()).contains(pos))
            return c;
    }
    return -1;
}

void CardListView::updateScrollBars() {
    const int rows = m_model ? m_model->rowCount() : 0;
    // Ceiling division: 5 cards at 2 per line need 3 lines.
    const int lines = (rows + cardsPerRow() - 1) / cardsPerRow();
    const int height = m_spacing + lines * (cardHeight() + m_spacing);
    verticalScrollBar()->setPageStep(viewport()->height());
    // The range ends where the content's bottom gap meets the viewport bottom; content shorter
    // than the viewport gives 0..0.
    verticalScrollBar()->setRange(0, qMax(0, height - viewport()->height()));
}

void CardListView::scrollToRow(int row) {
    const QRect card = cardRect(row);
    if (card.isNull())
        return;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls just enough to show the card with one spacing of margin above or below; a card
    // already in view leaves the position unchanged.
    if (card.top() < 0)
        bar->setValue(bar->value() + card.top() - m_spacing);
    else if (card.bottom() > viewport()->height())
        bar->setValue(bar->value() + card.bottom() - viewport()->height() + m_spacing);
}

void CardListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!m_model)
        return;
    const int perRow = cardsPerRow();
    const int lineHeight = cardHeight() + m_spacing;
    // Paints from the first card of the line at the top of the view through one extra line past
    // the bottom, capped at the last row; the viewport clips cards that lie partly outside.
    const int first = qMax(0, (verticalScrollBar()->value() - m_spacing) / lineHeight) * perRow;
    const int last =
        qMin(m_model->rowCount() - 1,
             ((verticalScrollBar()->value() + viewport()->height()) / lineHeight + 1) * perRow +
                 perRow - 1);
    for (int row = first; row <= last; ++row)
        paintCard(painter, row);
}

void CardListView::paintCard(QPainter& painter, int row) {
    const QRect card = cardRect(row);
    const QPalette& pal = palette();
    const bool current = row == m_current;
    painter.setPen(pal.color(QPalette::Mid));
    painter.setBrush(pal.color(QPalette::Base));
    painter.drawRoundedRect(card.adjusted(0, 0, -1, -1), 4, 4);
    const QRect caption = captionRect(row);
    painter.fillRect(caption.adjusted(1, 1, -1, 0),
                     pal.color(current ? QPalette::Highlight : QPalette::Button));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(pal.color(current ? QPalette::HighlightedText : QPalette::ButtonText));
    // The caption shows the caption column's display text, elided to the caption width less its 6
    // px padding on each side.
    const QString title = m_model->index(row, m_captionColumn).data().toString();
    painter.drawText(caption.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, caption.width() - 12));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    for (int c = 0; c < m_hidden.size(); ++c) {
        const QRect value = itemRect(row, c);
        if (value.isNull())
            continue;
        const QRect label(card.x() + 4, value.y(), m_labelWidth, value.height());
        // The label is the column's horizontal header in the placeholder colour; the value beside
        // it is the cell's display text.
        painter.setPen(pal.color(QPalette::PlaceholderText));
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(m_model->headerData(c, Qt::Horizontal).toString(),
                                            Qt::ElideRight, label.width()));
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(value, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(m_model->index(row, c).data().toString(),
                                            Qt::ElideRight, value.width()));
    }
}

void CardListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The layout follows the width, so an open editor would sit over the wrong item; it is closed
    // without committing.
    closeEditor();
    updateScrollBars();
}

void CardListView::mousePressEvent(QMouseEvent* event) {
    const int row = cardAt(event->position().toPoint());
    // Decided before setCurrentRow moves the selection: only a press on the card that was already
    // current can start an edit, so the first click only selects.
    const bool wasCurrent = row >= 0 && row == m_current;
    if (row >= 0)
        setCurrentRow(row);
    // Emitted for every press, also on empty space, where it carries the unchanged current row.
    Q_EMIT pressed(m_current);
    if (wasCurrent && event->button() == Qt::LeftButton) {
        const int column = itemAt(row, event->position().toPoint());
        if (column >= 0)
            editItem(row, column);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CardListView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = cardAt(pos);
    if (row < 0)
        return;
    // A double click on the caption is reported and never starts an edit.
    if (captionRect(row).contains(pos)) {
        Q_EMIT captionDoubleClicked(row);
        return;
    }
    const int column = itemAt(row, pos);
    if (column >= 0)
        editItem(row, column);
}

void CardListView::keyPressEvent(QKeyEvent* event) {
    const int perRow = cardsPerRow();
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentRow(m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrentRow(m_current + 1);
        break;
    case Qt::Key_Up:
        setCurrentRow(m_current - perRow);
        break;
    case Qt::Key_Down:
        setCurrentRow(m_current + perRow);
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        // On an empty model rowCount()-1 is -1, which setCurrentRow keeps as -1.
        setCurrentRow(m_model ? m_model->rowCount() - 1 : -1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
}

void CardListView::editItem(int row, int column) {
    commitEdit();
    const QRect value = itemRect(row, column);
    // Hidden columns, rows out of range, and items the model does not flag as editable are
    // refused; any earlier edit has already been committed.
    if (value.isNull() || !(m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable))
        return;
    setCurrentRow(row);
    // The editor is made once and reused; editingFinished commits, so Enter or a loss of focus
    // writes the text.
    if (!m_editor) {
        m_editor = new QLineEdit(viewport());
        m_editor->setObjectName(QStringLiteral("cardItemEditor"));
        m_editor->setFrame(false);
        m_editor->installEventFilter(this);
        connect(m_editor, &QLineEdit::editingFinished, this, &CardListView::commitEdit);
    }
    m_editRow = row;
    m_editColumn = column;
    // Starts from the EditRole value with all text selected, so typing replaces it.
    m_editor->setText(m_model->index(row, column).data(Qt::EditRole).toString());
    m_editor->setGeometry(itemRect(row, column));
    m_editor->show();
    m_editor->setFocus();
    m_editor->selectAll();
}

void CardListView::commitEdit() {
    if (!m_editor || m_editRow < 0)
        return;
    // The index is taken before closeEditor resets m_editRow and m_editColumn.
    const QModelIndex index = m_model ? m_model->index(m_editRow, m_editColumn) : QModelIndex();
    const QString text = m_editor->text();
    // Closing first clears m_editRow, so an editingFinished raised as the editor loses focus finds
    // nothing to commit, and the text is written once.
    closeEditor();
    if (index.isValid())
        m_model->setData(index, text, Qt::EditRole);
}

void CardListView::closeEditor() {
    m_editRow = m_editColumn = -1;
    if (m_editor && m_editor->isVisible()) {
        m_editor->hide();
        // Focus goes back to the list only if the list or the editor had it, so keyboard
        // navigation carries on over the cards.
        if (hasFocus() || m_editor->hasFocus())
            setFocus();
    }
}

bool CardListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape discards the edit: the editor hides without setData and the key press is
        // consumed.
        closeEditor();
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace norvane::gui
