/*
 * Builds the collapsible side panel: a stack of three pages (notes editor, year calendars and a
 * host widget) beside a strip of three checkable vertical tab buttons. Clicking an unchecked tab
 * shows the stack at that page and unchecks the others. Clicking the checked tab hides the stack.
 * The stack's index doubles as the Section value, so the order in which pages are added must match
 * the enum.
 */
#include "gui/calendar/planner/planner_side_panel.h"

#include "gui/calendar/planner/vertical_tab_button.h"
#include "gui/calendar/planner/year_calendar_group.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

PlannerSidePanel::PlannerSidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvToolPanel_Notes"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("AdvToolPanel_Notes_Content"));

    m_notes = new QTextEdit(this);
    m_notes->setObjectName(QStringLiteral("DayNotes"));
    m_notes->setAcceptRichText(true);
    m_notes->setContextMenuPolicy(Qt::CustomContextMenu);
    // The notes' context menu is Qt's standard one plus a Print Document entry, which only emits
    // printDocumentRequested. The menu is built on each request and deleted after exec returns.
    connect(m_notes, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = m_notes->createStandardContextMenu();
        menu->addSeparator();
        QAction* print = menu->addAction(QStringLiteral("Print Document"));
        connect(print, &QAction::triggered, this, &PlannerSidePanel::printDocumentRequested);
        menu->exec(m_notes->mapToGlobal(pos));
        delete menu;
    });
    // The panel is one calendar wide: its two months stand one above the other.
    m_year = new YearCalendarGroup(QStringLiteral("PlannerCalendarGroup_Cal"), Qt::Vertical, this);
    auto* yearPage = new QWidget(this);
    auto* yearLayout = new QVBoxLayout(yearPage);
    yearLayout->addWidget(m_year);
    yearLayout->addStretch(1);
    m_weekHost = new QWidget(this);
    m_weekHost->setObjectName(QStringLiteral("WeekAppointmentsEntryHost"));
    // The week host gets an empty vertical layout, ready for whatever widgets are put into it.
    new QVBoxLayout(m_weekHost);
    m_stack->addWidget(m_notes);
    m_stack->addWidget(yearPage);
    m_stack->addWidget(m_weekHost);
    // The panel starts collapsed, so only the tab strip shows.
    m_stack->hide();

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("AdvToolPanel_Notes_Tabs"));
    auto* strip = new QVBoxLayout(m_strip);
    strip->setContentsMargins(2, 2, 2, 2);
    const char* captions[3] = {"Day Notes", "Year Calendar", "Week Appointments"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new VerticalTabButton(QString::fromLatin1(captions[i]), m_strip);
        b->setObjectName(QStringLiteral("AdvToolPanel_Notes_Tab%1").arg(i));
        // A checkable QToolButton changes its checked state before it emits clicked, so `checked`
        // is the new state; true means this tab was just chosen.
        connect(b, &QToolButton::clicked, this, [this, i](bool checked) {
            if (checked)
                slideOut(Section(i));
            else
                slideIn();
        });
        m_buttons[i] = b;
        strip->addWidget(b);
    }
    strip->addStretch(1);
    outer->addWidget(m_stack, 1);
    outer->addWidget(m_strip);
}

void PlannerSidePanel::slideOut(Section section) {
    m_stack->setCurrentIndex(section);
    m_stack->show();
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setChecked(i == section);
}

void PlannerSidePanel::slideIn() {
    m_stack->hide();
    for (QToolButton* b : m_buttons)
        b->setChecked(false);
}

bool PlannerSidePanel::isSlidOut() const {
    // This uses isHidden rather than isVisible, so the answer stays right while the panel itself
    // is not on screen.
    return !m_stack->isHidden();
}

PlannerSidePanel::Section PlannerSidePanel::currentSection() const {
    return Section(m_stack->currentIndex());
}

} // namespace norvane::gui
