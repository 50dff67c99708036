/*
 * Builds the World Time page: a table over a WorldClockModel that allows no selection or editing,
 * headed by the system's time zone id. A one-second QTimer calls the model's refresh. showEvent
 * refreshes at once and starts the timer, and hideEvent stops it, so the clock ticks only while
 * the page is shown. The constructor also registers the WorldTime shell action, which brings this
 * page up by its object name.
 */
#include "gui/tools/world_time/world_time_page.h"

#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/tools/world_time/world_clock_model.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace norvane::gui {

WorldTimePage::WorldTimePage(ShellContext& shell, QWidget* parent) : QWidget(parent) {
    // This object name is the page key that the registered action passes to showPage, so the two
    // must match.
    setObjectName(QStringLiteral("World_Time"));
    m_model = new WorldClockModel(tools::WorldClock(), this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("z_time"));
    m_view->setModel(m_model);
    m_view->setAccessibleName(QStringLiteral("World Time Zones"));
    m_view->verticalHeader()->hide();
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The row height comes from the font before the 1.2× enlargement below, so rows are sized as
    // the unenlarged line height plus 8 px.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    QFont bigger = m_view->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    m_view->setFont(bigger);
    auto* title = new QLabel(QStringLiteral("<b>World Time Zones</b>"), this);
    auto* here = new QLabel(
        QStringLiteral("Your time zone: %1").arg(QString::fromUtf8(QTimeZone::systemTimeZoneId())),
        this);
    here->setObjectName(QStringLiteral("World_Time_Local_Zone"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(here);
    layout->addWidget(m_view, 1);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    // The timer is created stopped; only showEvent starts it.
    connect(m_timer, &QTimer::timeout, m_model, &WorldClockModel::refresh);
    // The lambda holds shell by reference, so the shell must outlive every use of this action.
    shell.registerAction(QString::fromLatin1(actions::WorldTime), [&shell](const QVariant&) {
        shell.showPage(QStringLiteral("World_Time"));
    });
}

void WorldTimePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The refresh comes before the timer starts, so the table is current at once rather than only
    // after the first one-second tick.
    m_model->refresh();
    m_timer->start();
}

void WorldTimePage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}

QWidget* createWorldTimePage(ShellContext& shell, QWidget* parent) {
    return new WorldTimePage(shell, parent);
}

} // namespace norvane::gui
