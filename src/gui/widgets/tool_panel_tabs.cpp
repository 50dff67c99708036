/*
 * A frame with a hidden stack of panel pages on the left and a column of checkable tab buttons on
 * the right. Each added panel gets a page with a bold caption in the stack and a tab at the same
 * index. A click on a tab toggles between slideOut and slideIn. m_open holds the visible index, or
 * -1 when no panel is out. Both methods keep the tabs' check marks and the stack's visibility in
 * step with it, and signal each change.
 */
#include "gui/widgets/tool_panel_tabs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

ToolPanelTabs::ToolPanelTabs(QWidget* parent) : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_stack = new QStackedWidget(this);
    // Hidden until a panel slides out, so at first only the column of tabs shows.
    m_stack->hide();
    layout->addWidget(m_stack, 1);
    m_tabColumn = new QVBoxLayout;
    m_tabColumn->setContentsMargins(0, 0, 0, 0);
    // The stretch stays below every tab, so inserted tabs gather at the top of the column.
    m_tabColumn->addStretch(1);
    layout->addLayout(m_tabColumn);
}

int ToolPanelTabs::addPanel(const QString& tabName, const QString& caption, QWidget* panel) {
    const int index = int(m_tabs.size());
    auto* page = new QFrame(m_stack);
    page->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(page);
    auto* title = new QLabel(caption, page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(panel, 1);
    m_stack->addWidget(page);

    auto* tab = new QToolButton(this);
    tab->setObjectName(tabName);
    tab->setText(caption);
    tab->setToolTip(caption);
    tab->setCheckable(true);
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Inserting at index keeps the tab above the stretch and at the same position as its page in
    // the stack.
    m_tabColumn->insertWidget(index, tab);
    m_tabs.append(tab);
    // index is captured when the tab is made; a click on the open panel's tab closes it, and a
    // click on any other tab opens that panel.
    connect(tab, &QToolButton::clicked, this, [this, index] {
        if (m_open == index)
            slideIn();
        else
            slideOut(index);
    });
    return index;
}

void ToolPanelTabs::slideOut(int index) {
    // An out-of-range index is ignored, leaving the open panel and the check marks as they were.
    if (index < 0 || index >= m_tabs.size())
        return;
    // Every check mark is set here, so the previously open tab is unchecked and the clicked one
    // stays checked whatever its own toggle did.
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setChecked(i == index);
    m_stack->setCurrentIndex(index);
    m_stack->show();
    m_open = index;
    Q_EMIT slidOut(index);
}

void ToolPanelTabs::slideIn() {
    const int was = m_open;
    for (QToolButton* tab : std::as_const(m_tabs))
        tab->setChecked(false);
    m_stack->hide();
    m_open = -1;
    // slidIn is emitted only when a panel was actually open, so calling this again when all panels
    // are in signals nothing.
    if (was >= 0)
        Q_EMIT slidIn(was);
}

} // namespace norvane::gui
