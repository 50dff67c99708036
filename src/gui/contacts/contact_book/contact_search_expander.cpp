/*
 * Creates the "Search Contact" toggle button and its collapsible body as children of the parent
 * widget, not of any widget of its own, so the parent places both in its layout. Toggling the
 * button shows or hides the body and flips the arrow; opening also emits opened.
 */
#include "gui/contacts/contact_book/contact_search_expander.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

// The parent widget is also the QObject parent, so the expander is deleted with it.
ContactSearchExpander::ContactSearchExpander(QWidget* parent) : QObject(parent) {
    m_toggle = new QToolButton(parent);
    m_toggle->setObjectName(QStringLiteral("Search_Contact"));
    m_toggle->setText(QStringLiteral("Search Contact"));
    m_toggle->setToolTip(QStringLiteral("Click to Search Contacts"));
    m_toggle->setCheckable(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);

    m_body = new QWidget(parent);
    m_search = new QLineEdit(m_body);
    m_search->setObjectName(QStringLiteral("Edit14"));
    m_search->setClearButtonEnabled(true);
    m_notes = new QPlainTextEdit(m_body);
    m_notes->setObjectName(QStringLiteral("Notes_Food"));
    m_notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(new QLabel(QStringLiteral("Notes:"), m_body));
    layout->addWidget(m_notes, 1);
    // Hidden by hand to match the unchecked button; setOpen is not called here, so the arrow was
    // also set above.
    m_body->hide();
    // toggled fires only when the checked state changes.
    connect(m_toggle, &QToolButton::toggled, this, &ContactSearchExpander::setOpen);
}

void ContactSearchExpander::setOpen(bool open) {
    m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    m_body->setVisible(open);
    if (open)
        Q_EMIT opened();
}

} // namespace norvane::gui
