/*
 * Builds the "Add Contacts" group box around a CollectionEditPanel made from ContactFields'
 * description and page names, then adds three extras: a picture box at the top of the first page,
 * the Add, Edit and Clear buttons at the bottom of the last page, and an editable country
 * drop-down that adopts the `a14` line edit. Reading and writing fields (values, fieldText,
 * setFieldText, loadRow, clearFields) is forwarded straight to the CollectionEditPanel, so column
 * numbers mean what it defines. Clicks on the picture reach the owner only through the event
 * filter, as pictureClicked.
 */
#include "gui/contacts/contact_book/contact_edit_panel.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/picture_box.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ContactFields;

ContactEditPanel::ContactEditPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Add Contacts"), parent) {
    setObjectName(QStringLiteral("Email_Panel"));
    // The shared edit panel builds the six pages from the fields' pages.
    m_fields =
        new CollectionEditPanel(ContactFields::description(), ContactFields::pageNames(), this);
    // The tab widget belongs to m_fields; page indexes below count on its page count.
    m_pages = m_fields->pages();
    m_pages->setObjectName(QStringLiteral("AdvOfficePager1_Cobtact_Add"));
    // Every page's tab stays in sight: the panel is at least as wide as the six of them.
    m_pages->setUsesScrollButtons(false);
    for (int i = 0; i < m_pages->count(); ++i) {
        // Ninety-three fields: rows kept close so a page shows as many as it can.
        m_fields->form(i)->setVerticalSpacing(3);
        m_fields->form(i)->setContentsMargins(4, 2, 4, 2);
    }
    // The cast relies on the first page's layout being a vertical box; inserting at 0 puts the
    // picture above that page's first field.
    auto* firstPage = static_cast<QVBoxLayout*>(m_fields->page(0)->layout());
    m_picture = new PictureBox(m_fields->page(0));
    m_picture->setObjectName(QStringLiteral("Image10"));
    m_picture->setPlaceholderText(QStringLiteral("Click here to add contact image"));
    m_picture->setToolTip(QStringLiteral("Click here to add contact image"));
    m_picture->setCursor(Qt::PointingHandCursor);
    // Mouse releases on the picture are turned into pictureClicked by eventFilter below.
    m_picture->installEventFilter(this);
    m_picture->setFixedHeight(72);
    firstPage->insertWidget(0, m_picture);

    // The last page is count() - 1, page 5 of the six, so the buttons go after the final fields.
    QWidget* lastPage = m_fields->page(m_pages->count() - 1);
    // Each button is appended to the last page's layout, so they stack in the order they are made.
    const auto button = [lastPage](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(lastPage);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        lastPage->layout()->addWidget(b);
        return b;
    };
    m_add = button("AdvGlowButtonNew", "Add Contact", "Add Contact");
    m_edit = button("AdvGlowButtonEdit", "Edit Contact", "Edit Contact");
    m_clear = button("AdvGlowButton1Clear", "Clear", "Clear Edits");
    // qobject_cast yields null if the `Edit12` control is not a line edit.
    m_pictureEdit = qobject_cast<QLineEdit*>(m_fields->control(QStringLiteral("Edit12")));

    // The business country is an editable drop-down: its line edit stays the field's control,
    // so copying rows in and out works as for every other field.
    auto* countryEdit = qobject_cast<QLineEdit*>(m_fields->control(QStringLiteral("a14")));
    // The combo gets the line edit's own parent so that replaceWidget below keeps it in the same
    // layout slot.
    m_country = new QComboBox(countryEdit->parentWidget());
    m_country->setObjectName(QStringLiteral("a14_List"));
    m_country->setEditable(true);
    m_country->setInsertPolicy(QComboBox::NoInsert);
    m_country->addItems(ContactFields::countries());
    // The order matters: the edit leaves the layout first, then setLineEdit takes it into the
    // combo, so field reads and writes still go through the same line edit.
    countryEdit->parentWidget()->layout()->replaceWidget(countryEdit, m_country);
    m_country->setLineEdit(countryEdit);
    // setLineEdit puts the combo's current item, the first country, into the edit; clearing it
    // lets the field start empty like every other field.
    countryEdit->clear();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_fields, 1);
}

QStringList ContactEditPanel::values() const {
    return m_fields->values();
}

QString ContactEditPanel::fieldText(int column) const {
    return m_fields->fieldText(column);
}

void ContactEditPanel::setFieldText(int column, const QString& text) {
    m_fields->setFieldText(column, text);
}

void ContactEditPanel::loadRow(const storage::RecordTable& table, int row) {
    m_fields->loadRow(table, row);
}

void ContactEditPanel::clearFields() {
    m_fields->clearFields();
}

void ContactEditPanel::setCornerWidget(QWidget* widget) {
    m_pages->setCornerWidget(widget, Qt::TopRightCorner);
}

void ContactEditPanel::showPicture(const QString& path) {
    m_picture->showPicture(path);
    // Reset after each picture so the box's tooltip stays the hint.
    m_picture->setToolTip(QStringLiteral("Click here to add contact image"));
}

// Only releases on `Image10` are consumed (returning true keeps them from the box itself); every
// other event goes on to the base filter.
bool ContactEditPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT pictureClicked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace norvane::gui
