#include "gui/contacts/contact_book/contact_edit_panel.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/picture_box.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ContactFields;

ContactEditPanel::ContactEditPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Add Contacts"), parent) {
    setObjectName(QStringLiteral("Email_Panel"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("AdvOfficePager1_Cobtact_Add"));
    for (const QString& pageName : ContactFields::pageNames()) {
        auto* panel = new CollectionEditPanel(
            ContactFields::description().only([&pageName](const storage::RecordField& f) {
                return ContactFields::pageOf(f.column) == pageName;
            }));
        m_panels.append(panel);
        // Ninety-three fields: rows kept close so a page shows as many as it can.
        panel->form()->setVerticalSpacing(3);
        panel->form()->setContentsMargins(4, 2, 4, 2);
        auto* page = new QWidget;
        page->setObjectName(pageName);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(panel);
        pageLayout->addWidget(scroll, 1);
        m_pages->addTab(page, pageName);
        if (pageName == ContactFields::pageNames().first()) {
            m_picture = new PictureBox(page);
            m_picture->setObjectName(QStringLiteral("Image10"));
            m_picture->setPlaceholderText(QStringLiteral("Click here to add contact image"));
            m_picture->setToolTip(QStringLiteral("Click here to add contact image"));
            m_picture->setCursor(Qt::PointingHandCursor);
            m_picture->installEventFilter(this);
            m_picture->setFixedHeight(72);
            pageLayout->insertWidget(0, m_picture);
        }
        if (pageName == ContactFields::pageNames().last()) {
            const auto button = [page, pageLayout](const char* name, const char* text,
                                                   const char* hint) {
                auto* b = new QToolButton(page);
                b->setObjectName(QLatin1String(name));
                b->setText(QString::fromUtf8(text));
                b->setToolTip(QString::fromUtf8(hint));
                b->setToolButtonStyle(Qt::ToolButtonTextOnly);
                pageLayout->addWidget(b);
                return b;
            };
            m_add = button("AdvGlowButtonNew", "Add Contact", "Add Contact");
            m_edit = button("AdvGlowButtonEdit", "Edit Contact", "Edit Contact");
            m_clear = button("AdvGlowButton1Clear", "Clear", "Clear Edits");
        }
    }
    m_pictureEdit = qobject_cast<QLineEdit*>(
        panelFor(contacts::ContactImage)->control(QStringLiteral("Edit12")));

    // The business country is an editable drop-down: its line edit stays the field's control,
    // so copying rows in and out works as for every other field.
    CollectionEditPanel* first = panelFor(contacts::BusinessCountry);
    auto* countryEdit = qobject_cast<QLineEdit*>(first->control(QStringLiteral("a14")));
    m_country = new QComboBox(first);
    m_country->setObjectName(QStringLiteral("a14_List"));
    m_country->setEditable(true);
    m_country->setInsertPolicy(QComboBox::NoInsert);
    m_country->addItems(ContactFields::countries());
    first->form()->replaceWidget(countryEdit, m_country);
    m_country->setLineEdit(countryEdit);
    countryEdit->clear();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pages, 1);
}

CollectionEditPanel* ContactEditPanel::panelFor(int column) const {
    const int page = ContactFields::pageNames().indexOf(ContactFields::pageOf(column));
    return page >= 0 ? m_panels.at(page) : nullptr;
}

QStringList ContactEditPanel::values() const {
    QStringList out;
    for (int c = 1; c < contacts::ContactColumnCount; ++c)
        out.append(fieldText(c));
    return out;
}

QString ContactEditPanel::fieldText(int column) const {
    CollectionEditPanel* p = panelFor(column);
    return p ? p->fieldText(column) : QString();
}

void ContactEditPanel::setFieldText(int column, const QString& text) {
    if (CollectionEditPanel* p = panelFor(column))
        p->setFieldText(column, text);
}

void ContactEditPanel::loadRow(const storage::RecordTable& table, int row) {
    for (CollectionEditPanel* p : m_panels)
        p->loadRow(table, row);
}

void ContactEditPanel::clearFields() {
    for (CollectionEditPanel* p : m_panels)
        p->clearFields();
}

void ContactEditPanel::setCornerWidget(QWidget* widget) {
    m_pages->setCornerWidget(widget, Qt::TopRightCorner);
}

void ContactEditPanel::showPicture(const QString& path) {
    m_picture->showPicture(path);
    m_picture->setToolTip(QStringLiteral("Click here to add contact image"));
}

bool ContactEditPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT pictureClicked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace norvane::gui
