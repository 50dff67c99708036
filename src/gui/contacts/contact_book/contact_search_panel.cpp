/*
 * Widget form of the "Search Contact" expander: the button and the collapsible body with `Edit14`
 * and `Notes_Food` sit in its own vertical layout. Toggling the button runs setOpen, which shows
 * or hides the body, flips the arrow, changes the vertical size policy and emits opened only on
 * opening.
 */
#include "gui/contacts/contact_book/contact_search_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

ContactSearchPanel::ContactSearchPanel(QWidget* parent) : QWidget(parent) {
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("Search_Contact"));
    m_toggle->setText(QStringLiteral("Search Contact"));
    m_toggle->setToolTip(QStringLiteral("Click to Search Contacts"));
    m_toggle->setCheckable(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);

    m_body = new QWidget(this);
    m_search = new QLineEdit(m_body);
    m_search->setObjectName(QStringLiteral("Edit14"));
    m_search->setClearButtonEnabled(true);
    m_notes = new QPlainTextEdit(m_body);
    m_notes->setObjectName(QStringLiteral("Notes_Food"));
    m_notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_search);
    bodyLayout->addWidget(new QLabel(QStringLiteral("Notes:"), m_body));
    bodyLayout->addWidget(m_notes, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toggle);
    // Stretch 1 lets the open body, and so the notes memo, take the spare height.
    layout->addWidget(m_body, 1);
    connect(m_toggle, &QToolButton::toggled, this, &ContactSearchPanel::setOpen);
    // Called directly because toggled does not fire for the initial unchecked state; this sets the
    // closed arrow, hidden body and Maximum height policy without emitting opened.
    setOpen(false);
}

void ContactSearchPanel::setOpen(bool open) {
    m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    m_body->setVisible(open);
    // Closed, the expander keeps to its button's height and leaves the room to the views.
    setSizePolicy(QSizePolicy::Preferred, open ? QSizePolicy::Preferred : QSizePolicy::Maximum);
    if (open)
        Q_EMIT opened();
}

} // namespace norvane::gui
