/*
 * Turns a list of page commands into widgets: tool buttons in a box layout, a drop-down menu, push
 * buttons in a row or grid, and a context popup on an item view. Each builder keeps only the
 * commands whose place matches its own, in list order, and connects their trigger or click to the
 * command's run.
 */
#include "gui/widgets/page_commands.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace norvane::gui {

namespace {

// A separator is added only before a command placed here, so a skipped command's separator is
// dropped along with it.
void addActions(QMenu* menu, const QVector<PageCommand>& commands, CommandPlace place) {
    for (const PageCommand& c : commands) {
        if (c.place != place)
            continue;
        if (c.separatorBefore)
            menu->addSeparator();
        QAction* a = menu->addAction(c.caption);
        a->setObjectName(c.objectName);
        if (!c.hint.isEmpty())
            a->setToolTip(c.hint);
        // The menu is the context object, so the connection ends when the menu is destroyed.
        QObject::connect(a, &QAction::triggered, menu, c.run);
    }
}

} // namespace

QVector<QToolButton*> addCommandButtons(QWidget* bar, const QVector<PageCommand>& commands,
                                        Qt::Orientation direction) {
    // The layout is installed on bar itself, so bar must not already have a layout.
    auto* row = new QBoxLayout(
        direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, bar);
    row->setContentsMargins(0, 0, 0, 0);
    QVector<QToolButton*> buttons;
    for (const PageCommand& c : commands) {
        if (c.place != CommandPlace::ToolBar)
            continue;
        auto* b = new QToolButton(bar);
        b->setObjectName(c.objectName);
        b->setText(c.caption);
        // The tooltip is set even when the hint is empty, unlike menu actions and push buttons.
        b->setToolTip(c.hint);
        b->setAutoRaise(true);
        if (direction == Qt::Vertical)
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QObject::connect(b, &QToolButton::clicked, b, c.run);
        row->addWidget(b);
        buttons.append(b);
    }
    // The trailing stretch packs the buttons toward the start of the bar.
    row->addStretch(1);
    return buttons;
}

QMenu* buildCommandMenu(const QString& title, const QString& objectName, QWidget* parent,
                        const QVector<PageCommand>& commands) {
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(objectName);
    addActions(menu, commands, CommandPlace::DropDownMenu);
    return menu;
}

namespace {

QVector<QPushButton*> rowButtons(QWidget* parent, const QVector<PageCommand>& commands) {
    QVector<QPushButton*> buttons;
    for (const PageCommand& c : commands) {
        if (c.place != CommandPlace::ButtonRow)
            continue;
        auto* button = new QPushButton(c.caption, parent);
        button->setObjectName(c.objectName);
        if (!c.hint.isEmpty())
            button->setToolTip(c.hint);
        // The parent, not the button, is the connection's context object.
        QObject::connect(button, &QPushButton::clicked, parent, c.run);
        buttons.append(button);
    }
    return buttons;
}

} // namespace

QHBoxLayout* commandRow(QWidget* parent, const QVector<PageCommand>& commands) {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : rowButtons(parent, commands))
        row->addWidget(button);
    return row;
}

QGridLayout* commandGrid(QWidget* parent, const QVector<PageCommand>& commands, int columns) {
    auto* grid = new QGridLayout;
    const auto buttons = rowButtons(parent, commands);
    // Fills row by row; columns must be above zero. Example: 5 buttons in 2 columns go to (0,0),
    // (0,1), (1,0), (1,1), (2,0).
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], i / columns, i % columns);
    return grid;
}

QMenu* addCommandPopup(QAbstractItemView* view, const QVector<PageCommand>& commands) {
    // With this policy the view emits customContextMenuRequested instead of handling the context
    // menu event itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(view);
    addActions(popup, commands, CommandPlace::TablePopup);
    QObject::connect(
        view, &QWidget::customContextMenuRequested, popup,
        [view, popup](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
    // The view owns the popup; it is returned so callers can add more entries.
    return popup;
}

} // namespace norvane::gui
