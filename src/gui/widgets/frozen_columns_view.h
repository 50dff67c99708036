#pragma once

#include <QTableView>

namespace norvane::gui {

// The left part of a table view whose fixed columns stay put while the rest scrolls: laid over
// the main view, sharing its model and selection, and handing focus, wheel turns and context
// menus to the main view so the pair behaves as one control.
class FrozenColumnsView : public QTableView {
public:
    explicit FrozenColumnsView(QTableView* main);

    // Takes over the main view's selection rules, delegate and cell look.
    void followMainSettings();

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void followPalette();

    QTableView* m_main;
};

} // namespace norvane::gui
