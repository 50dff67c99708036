/*
 * Builds a stack that fills `page` with no margins: the centred notice label at index 0 and
 * `content` at index 1. The stack shows index 0 until its current index is changed.
 */
#include "gui/records/passwords/locked_page_stack.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace norvane::gui {

QStackedWidget* buildLockedPageStack(QWidget* page, const QString& notice,
                                     const QString& noticeName, QWidget* content) {
    auto* stack = new QStackedWidget(page);
    auto* locked = new QLabel(notice, page);
    locked->setObjectName(noticeName);
    locked->setAlignment(Qt::AlignCenter);
    stack->addWidget(locked);
    stack->addWidget(content);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    return stack;
}

} // namespace norvane::gui
