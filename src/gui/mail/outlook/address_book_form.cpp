/*
 * Builds a group box of captioned line edits and an add button, and reads the edits back into a
 * groupware contact. The Fields table drives both directions: the constructor makes one edit per
 * entry under that entry's edit name, and contact() finds each edit by the same name and writes
 * its text into the member the entry points to. The add button only emits addRequested.
 */
#include "gui/mail/outlook/address_book_form.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace norvane::gui {

namespace {

// One form row: the caption, which also becomes the edit's accessible name, the edit's object
// name, and the contact member that receives its text.
struct Field {
    const char* caption;
    const char* edit;
    QString groupware::GroupwareContact::*member;
};

using C = groupware::GroupwareContact;

const Field Fields[] = {
    {"Last Name", "Edit17", &C::lastName},       {"First Name", "Edit18", &C::firstName},
    {"Home Address", "Edit19", &C::homeStreet},  {"City", "Edit20", &C::homeCity},
    {"State/Province", "Edit21", &C::homeState}, {"Zip/PostalCode", "Edit23", &C::homePostalCode},
    {"Country", "Edit24", &C::homeCountry},      {"Home #", "Edit25", &C::homePhone},
    {"Home Fax #", "Edit26", &C::homeFax},       {"Email Address", "Edit27", &C::email},
    {"Company Name", "Edit28", &C::company},     {"Job Title", "Edit29", &C::jobTitle},
    {"Business #", "Edit31", &C::businessPhone}, {"Business Fax #", "Edit32", &C::businessFax},
    {"Mobile #", "Edit34", &C::mobile},          {"Web Address", "Edit35", &C::webPage},
};

} // namespace

AddressBookForm::AddressBookForm(QWidget* parent)
    : QGroupBox(QStringLiteral("Add to Outlook Address Book"), parent) {
    auto* grid = new QGridLayout(this);
    int i = 0;
    for (const Field& field : Fields) {
        // The caption buttons only label their edits; a click puts the cursor in the edit.
        auto* caption = new QPushButton(QLatin1String(field.caption), this);
        caption->setFlat(true);
        auto* line = new QLineEdit(this);
        line->setObjectName(QLatin1String(field.edit));
        line->setAccessibleName(QLatin1String(field.caption));
        connect(caption, &QPushButton::clicked, line, qOverload<>(&QWidget::setFocus));
        // Entry i goes to row i/2, with its caption in column 0 or 2 and its edit beside it; entry
        // 5 lands in row 2, columns 2 and 3.
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(line, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    auto* add = new QPushButton(QStringLiteral("Add to Outlook Address Book"), this);
    add->setObjectName(QStringLiteral("XiButton17"));
    add->setToolTip(QStringLiteral(
        "Click here to add the contact to MS Outlook - Outlook Express Address Book."));
    // (i + 1) / 2 is the first row under the last field, and it rounds up when the last row is
    // half full; with sixteen fields it is row 8. The button spans all four columns.
    grid->addWidget(add, (i + 1) / 2, 0, 1, 4);
    connect(add, &QPushButton::clicked, this, &AddressBookForm::addRequested);
}

QLineEdit* AddressBookForm::edit(const char* name) const {
    return findChild<QLineEdit*>(QLatin1String(name));
}

groupware::GroupwareContact AddressBookForm::contact() const {
    groupware::GroupwareContact contact;
    for (const Field& field : Fields)
        contact.*field.member = edit(field.edit)->text();
    return contact;
}

} // namespace norvane::gui
