/*
 * Builds the left navigation bar as a tool box with one empty panel per caption from
 * navigationBarCaptions, giving panel i the icon of module page i. A panel switch by the user
 * becomes panelChosen, while selectPanel raises m_quiet around its own switch so no signal leaves.
 * Modules drop their widgets into panels through setPanelContent, which also widens the bar to
 * fit. The arrow button and a right click both pop up the shared tool menu, if one was given.
 */
#include "app/navigation_bar.h"

#include "app/module_registry.h"
#include "app/navigation_entries.h"
#include "gui/shell/module_icons.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::app {

NavigationBar::NavigationBar(QMenu* toolMenu, QWidget* parent)
    : QWidget(parent), m_box(new QToolBox(this)), m_arrow(new QToolButton(this)),
      m_toolMenu(toolMenu) {
    setObjectName(QStringLiteral("AdvNavBar2"));
    setToolTip(QStringLiteral("Click On Arrow"));
    // Starting width; fitWidthTo can only raise it, never shrink it back.
    setFixedWidth(220);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_box, 1);
    int index = 0;
    for (const QString& caption : navigationBarCaptions()) {
        auto* panel = new QWidget(m_box);
        panel->setObjectName(QStringLiteral("AdvNavBarPanel%1").arg(index));
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        // Panel i stands for page i of the page control.
        const QString page = QString::fromLatin1(modulePages().value(index++).objectName);
        m_box->addItem(panel, gui::moduleIcon(page), caption);
    }
    m_arrow->setObjectName(QStringLiteral("AdvNavBar2_Arrow"));
    m_arrow->setArrowType(Qt::DownArrow);
    m_arrow->setAutoRaise(true);
    m_arrow->setToolTip(QStringLiteral("Click On Arrow"));
    layout->addWidget(m_arrow, 0, Qt::AlignRight);
    connect(m_arrow, &QToolButton::clicked, this, &NavigationBar::openToolMenuAtArrow);
    // Connected after the loop, so any index change while panels are added never reaches
    // panelChosen.
    connect(m_box, &QToolBox::currentChanged, this, [this](int i) {
        if (!m_quiet)
            Q_EMIT panelChosen(gui::NavigationPanel(i));
    });
}

gui::NavigationPanel NavigationBar::currentPanel() const {
    return gui::NavigationPanel(m_box->currentIndex());
}

void NavigationBar::selectPanel(gui::NavigationPanel panel) {
    m_quiet = true;
    m_box->setCurrentIndex(int(panel));
    m_quiet = false;
}

QWidget* NavigationBar::panel(gui::NavigationPanel panel) const {
    return m_box->widget(int(panel));
}

void NavigationBar::setPanelContent(gui::NavigationPanel which, QWidget* content) {
    QWidget* holder = panel(which);
    if (!holder || !content)
        return;
    QLayout* layout = holder->layout();
    // Old widgets are only hidden, not deleted, and stay children of the holder; content is
    // skipped so it is not hidden if it was already there.
    while (QLayoutItem* old = layout->takeAt(0)) {
        if (QWidget* w = old->widget(); w && w != content)
            w->hide();
        delete old;
    }
    content->setParent(holder);
    layout->addWidget(content);
    content->show();
    fitWidthTo(holder);
}

void NavigationBar::fitWidthTo(QWidget* holder) {
    // The tool box shows a panel in a scroll area, which keeps room for its vertical bar.
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: a hint of 200, margins of 2 and 2, and a 16-pixel scroll bar need 224, so the bar
    // grows from 220 to 224.
    const int needed =
        holder->minimumSizeHint().width() + margins.left() + margins.right() + scrollBar + 4;
    if (needed > width())
        setFixedWidth(needed);
}

void NavigationBar::openToolMenuAtArrow() {
    if (m_toolMenu)
        m_toolMenu->popup(mapToGlobal(rect().bottomRight()));
}

void NavigationBar::contextMenuEvent(QContextMenuEvent* event) {
    if (m_toolMenu)
        m_toolMenu->popup(event->globalPos());
}

} // namespace norvane::app
