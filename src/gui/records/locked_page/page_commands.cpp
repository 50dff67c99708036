/*
 * Builds a horizontal row of push buttons from a list of commands, each button named, captioned
 * and wired to run its command when clicked.
 */
#include "gui/records/locked_page/page_commands.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace norvane::gui {

QHBoxLayout* commandRow(QWidget* parent, std::initializer_list<PageCommand> commands) {
    auto* row = new QHBoxLayout;
    for (const PageCommand& command : commands) {
        auto* button = new QPushButton(command.caption, parent);
        button->setObjectName(QLatin1String(command.name));
        // An empty hint leaves the button without a tooltip.
        if (!command.hint.isEmpty())
            button->setToolTip(command.hint);
        // The connection ends when the parent is destroyed; the returned layout has no parent
        // until the caller adds it.
        QObject::connect(button, &QPushButton::clicked, parent, command.run);
        row->addWidget(button);
    }
    return row;
}

} // namespace norvane::gui
