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
    // Beside the page tabs rather than on a row of its own: the fields get that height.
    m_editPanel->setCornerWidget(slideIn);
    layout->addWidget(m_editPanel);
    setMinimumWidth(340);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    hide();
}

} // namespace norvane::gui
