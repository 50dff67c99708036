#include "gui/contacts/contact_book/contact_tool_panel.h"

#include "gui/contacts/contact_book/contact_edit_panel.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

ContactToolPanel::ContactToolPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvToolPanel_Contact"));
    m_editPanel = new ContactEditPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* slideIn = new QToolButton(this);
    slideIn->setObjectName(QStringLiteral("Email_Panel_Hide"));
    slideIn->setText(QStringLiteral("Hide"));
    slideIn->setToolTip(QStringLiteral("Slide the Add Contacts panel back"));
    connect(slideIn, &QToolButton::clicked, this, &QWidget::hide);
    layout->addWidget(slideIn, 0, Qt::AlignRight);
    layout->addWidget(m_editPanel);
    setMinimumWidth(340);
    hide();
}

} // namespace norvane::gui
