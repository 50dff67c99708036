#pragma once

#include <QString>
#include <QVector>
#include <Qt>
#include <functional>

class QAbstractItemView;
class QGridLayout;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QWidget;

namespace norvane::gui {

// Where a page command appears.
enum class CommandPlace { ToolBar, DropDownMenu, TablePopup, ButtonRow };

// One command of a page described as data: what the user sees, where, and what it runs.
struct PageCommand {
    CommandPlace place;
    QString objectName;
    QString caption;
    QString hint;
    std::function<void()> run;
    bool separatorBefore = false;
};

// The tool-bar commands as a row (or a column) of buttons laid out in `bar`, in order; returns
// the buttons in the same order.
QVector<QToolButton*> addCommandButtons(QWidget* bar, const QVector<PageCommand>& commands,
                                        Qt::Orientation direction = Qt::Horizontal);
// The drop-down menu commands as a menu owned by `parent`.
QMenu* buildCommandMenu(const QString& title, const QString& objectName, QWidget* parent,
                        const QVector<PageCommand>& commands);
// The button-row commands as push buttons in a row (not yet in a layout), in order.
QHBoxLayout* commandRow(QWidget* parent, const QVector<PageCommand>& commands);
// The same in rows of `columns` buttons, for a panel too narrow for one row.
QGridLayout* commandGrid(QWidget* parent, const QVector<PageCommand>& commands, int columns);
// The table pop-up commands as the view's context menu, which is returned.
QMenu* addCommandPopup(QAbstractItemView* view, const QVector<PageCommand>& commands);

} // namespace norvane::gui
