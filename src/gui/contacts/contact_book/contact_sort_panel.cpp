/*
 * Hidden panel with a column spin box and a "Sort" button; the button's click is re-emitted as
 * sortClicked, and the owner reads column() when it handles it.
 */
#include "gui/contacts/contact_book/contact_sort_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace norvane::gui {

ContactSortPanel::ContactSortPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvSmoothPanel114_Column"));
    m_column = new QSpinBox(this);
    m_column->setObjectName(QStringLiteral("spinCountry"));
    // Range 0 to 94, so values typed past either end are held at the limit.
    m_column->setRange(0, 94);
    m_column->setValue(5);
    auto* sort = new QToolButton(this);
    sort->setObjectName(QStringLiteral("Sort_Column"));
    sort->setText(QStringLiteral("Sort"));
    connect(sort, &QToolButton::clicked, this, &ContactSortPanel::sortClicked);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Column #:"), this));
    layout->addWidget(m_column);
    layout->addWidget(sort);
    // Stays hidden until the owner shows it.
    hide();
}

// Read at call time, so the sort uses whatever the spin box holds when Sort is handled.
int ContactSortPanel::column() const {
    return m_column->value();
}

} // namespace norvane::gui
