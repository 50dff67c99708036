#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <QVector>

class QAbstractItemModel;
class QLineEdit;

namespace norvane::gui {

// A list of visiting cards over a table model: one card per row, one item per visible column
// with the column's header as its label, and a caption showing one column. Cards flow left to
// right and wrap; only the cards in view are painted. An item is edited in place on its card
// (a click on an item of the current card, or a double click), and the edit goes to the model.
class CardListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CardListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }

    int captionColumn() const { return m_captionColumn; }
    void setCaptionColumn(int column);
    bool isColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // Geometry of the cards, in pixels.
    int cardWidth() const { return m_cardWidth; }
    int captionHeight() const { return m_captionHeight; }
    int itemHeight() const { return m_itemHeight; }
    int labelWidth() const { return m_labelWidth; }

    // Where a card, its caption and its items lie in the viewport (scrolling applied).
    QRect cardRect(int row) const;
    QRect captionRect(int row) const;
    QRect itemRect(int row, int column) const; // the value's part of the item; empty if hidden
    int cardAt(const QPoint& viewportPos) const;
    int itemAt(int row, const QPoint& viewportPos) const; // column, or -1

    // The in-place editor on one item; the text goes to the model when editing ends.
    void editItem(int row, int column);
    QLineEdit* itemEditor() const { return m_editor; }

Q_SIGNALS:
    void currentRowChanged(int row);
    // A mouse button went down on the list (the current card is already moved there).
    void pressed(int row);
    void captionDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void modelChanged();
    void updateScrollBars();
    int cardsPerRow() const;
    int cardHeight() const;
    int visibleItemIndex(int column) const;
    void paintCard(QPainter& painter, int row);
    void commitEdit();
    void closeEditor();
    void scrollToRow(int row);

    QPointer<QAbstractItemModel> m_model;
    QVector<bool> m_hidden;
    int m_captionColumn = 0;
    int m_current = -1;
    int m_cardWidth = 236;
    int m_captionHeight = 25;
    int m_itemHeight = 25;
    int m_labelWidth = 65;
    int m_spacing = 10;
    QLineEdit* m_editor = nullptr;
    int m_editRow = -1;
    int m_editColumn = -1;
};

} // namespace norvane::gui
