#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace norvane::gui {

// One push button of a page: its object name, caption, hint (none when empty) and what it does.
struct PageCommand {
    const char* name;
    QString caption;
    QString hint;
    std::function<void()> run;
};

// The buttons in a row, in the order given, each wired to its command.
QHBoxLayout* commandRow(QWidget* parent, std::initializer_list<PageCommand> commands);

} // namespace norvane::gui
