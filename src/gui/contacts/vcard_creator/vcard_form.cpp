/*
 * Builds the vCard form as three columns of group boxes and maps it to and from a VCardRecord.
 * Each field is a child widget with an object name, many of them numbered by replacing '#' in a
 * pattern. record and setRecord find widgets by those names instead of keeping pointers, except
 * the comments memo. They dereference each line edit and combo they look up, so every name they
 * ask for has to be built in the constructor. Flag boxes are matched case-insensitively against
 * names built from addressTokens and phoneTokens. Reading treats a missing box as unchecked, while
 * showing emits checkBoxMissing.
 */
#include "gui/contacts/vcard_creator/vcard_form.h"

#include "contacts/vcard_creator/vcard_tokens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace norvane::gui {

using namespace contacts;

namespace {

// One check box: its object-name pattern and its caption.
struct FlagBox {
    const char* name; // with "#" for the group's number
    const char* caption;
};

// readFlags and showFlags find these as token + number + "CheckBox" in any letter case, so each
// pattern here has to match a token of addressTokens.
constexpr FlagBox AddressBoxes[] = {
    {"Dom#CheckBox", "Domestic"},  {"Intl#CheckBox", "International"},
    {"Postal#CheckBox", "Postal"}, {"Parcel#CheckBox", "Parcel"},
    {"Home#CheckBox", "Home"},     {"Work#CheckBox", "Work"}};

// Named "Phone" + number + token + "CheckBox", the same shape the phone calls to readFlags and
// showFlags build from phoneTokens.
constexpr FlagBox PhoneBoxes[] = {
    {"Phone#PrefCheckBox", "Preferred"}, {"Phone#WorkCheckBox", "Work"},
    {"Phone#HomeCheckBox", "Home"},      {"Phone#VoiceCheckBox", "Voice"},
    {"Phone#FaxCheckBox", "Fax"},        {"Phone#MsgCheckBox", "Messaging"},
    {"Phone#CellCheckBox", "Cellular"},  {"Phone#PagerCheckBox", "Pager"},
    {"Phone#BBSCheckBox", "BBS"},        {"Phone#ModemCheckBox", "Modem"},
    {"Phone#CarCheckBox", "Car"},        {"Phone#ISDNCheckBox", "ISDN"},
    {"Phone#VideoCheckBox", "Video"}};

struct AddressEdit {
    const char* name; // with "#" for the address number
    const char* label;
};

// The seven address edits, in the order record and setRecord index them: entry i pairs with the
// i-th VCardAddress field there.
constexpr AddressEdit AddressEdits[] = {
    {"POAddress#Edit", "PO Box:"}, {"ExtendedAddress#Edit", "Location:"},
    {"Street#Edit", "Street:"},    {"Locality#Edit", "City:"},
    {"Region#Edit", "State:"},     {"PostalCode#Edit", "Postal Code:"},
    {"Country#Edit", "Country:"}};

// Replaces every '#' with the number; for example, numbered("Phone#WorkCheckBox", 2) gives
// "Phone2WorkCheckBox".
QString numbered(const char* pattern, int number) {
    return QString::fromLatin1(pattern).replace(QLatin1Char('#'), QString::number(number));
}

// Splits the memo into the lines of VCardRecord::Comment. An empty memo gives no lines rather than
// one empty line. For example, "a\nb\n" gives {"a", "b"}, and "\n" gives {""}.
QStringList memoLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // a final line break ends the last line, it starts none
    return lines;
}

} // namespace

VCardForm::VCardForm(QWidget* parent) : QWidget(parent) {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(singleEditGroup(QStringLiteral("Full Name:"), "FormattedNameEdit"));
    left->addWidget(nameGroups());
    left->addWidget(addressGroup(1));
    left->addWidget(addressGroup(2));
    for (int i = 1; i <= 3; ++i)
        middle->addWidget(phoneGroup(i));
    middle->addWidget(emailGroup(1));
    middle->addWidget(emailGroup(2));

    auto* company = new QGroupBox(QStringLiteral("Company/Organization:"), this);
    auto* companyGrid = new QGridLayout(company);
    addEdit(company, companyGrid, 0, 0, "NameEdit", QStringLiteral("Name:"));
    addEdit(company, companyGrid, 1, 0, "UnitEdit", QStringLiteral("Dept:"));
    right->addWidget(company);
    right->addWidget(singleEditGroup(QStringLiteral("Job title:"), "TitleEdit"));
    right->addWidget(singleEditGroup(QStringLiteral("Profession:"), "RoleEdit"));
    auto* comments = new QGroupBox(QStringLiteral("Comments:"), this);
    // The memo is the only field widget kept as a member; every other field is found by name.
    m_comments = new QPlainTextEdit(comments);
    m_comments->setObjectName(QStringLiteral("CommentsMemo"));
    (new QVBoxLayout(comments))->addWidget(m_comments);
    // Stretch 1 gives the comments box the right column's spare height.
    right->addWidget(comments, 1);
    right->addWidget(singleEditGroup(QStringLiteral("Home URL 1:"), "URL1Edit"));
    right->addWidget(singleEditGroup(QStringLiteral("Work URL 2:"), "URL2Edit"));
    // These stretches keep the left and middle groups at the top; the right column has the memo to
    // take its spare height.
    left->addStretch();
    middle->addStretch();
    // Equal stretch gives each of the three columns the same share of the width.
    columns->addLayout(left, 1);
    columns->addLayout(middle, 1);
    columns->addLayout(right, 1);
}

// Puts the caption in `column` and the edit in the next column, gives that column the spare width,
// and returns the edit. setBuddy links the caption to the edit for keyboard focus.
QLineEdit* VCardForm::addEdit(QGroupBox* group, QGridLayout* grid, int row, int column,
                              const char* name, const QString& label) {
    auto* text = new QLabel(label, group);
    auto* field = new QLineEdit(group);
    field->setObjectName(QLatin1String(name));
    text->setBuddy(field);
    grid->addWidget(text, row, column);
    grid->addWidget(field, row, column + 1);
    grid->setColumnStretch(column + 1, 1);
    return field;
}

// A titled group that holds one edit with no caption of its own.
QGroupBox* VCardForm::singleEditGroup(const QString& title, const char* name) {
    auto* group = new QGroupBox(title, this);
    auto* field = new QLineEdit(group);
    field->setObjectName(QLatin1String(name));
    (new QVBoxLayout(group))->addWidget(field);
    return group;
}

QGroupBox* VCardForm::nameGroups() {
    auto* group = new QGroupBox(QStringLiteral("Name:"), this);
    auto* grid = new QGridLayout(group);
    addEdit(group, grid, 0, 0, "FamilyNameEdit", QStringLiteral("Last Name:"));
    addEdit(group, grid, 1, 0, "GivenNameEdit", QStringLiteral("First Name:"));
    addEdit(group, grid, 2, 0, "AdditionalNamesEdit1", QStringLiteral("Middle:"));
    addEdit(group, grid, 3, 0, "PrefixEdit", QStringLiteral("Title:"));
    addEdit(group, grid, 4, 0, "SuffixEdit", QStringLiteral("Suffix:"));
    return group;
}

QGroupBox* VCardForm::addressGroup(int number) {
    auto* group = new QGroupBox(QStringLiteral("Address %1:").arg(number), this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const AddressEdit& e : AddressEdits)
        addEdit(group, grid, row++, 0, numbered(e.name, number).toLatin1().constData(),
                QLatin1String(e.label));
    auto* flags = new QGridLayout;
    int i = 0;
    for (const FlagBox& box : AddressBoxes) {
        auto* check = new QCheckBox(QLatin1String(box.caption), group);
        check->setObjectName(numbered(box.name, number));
        flags->addWidget(check, i / 3, i % 3);
        ++i;
    }
    // row is 7 after the loop, so the flag grid sits below the last edit and spans both columns.
    grid->addLayout(flags, row, 0, 1, 2);
    return group;
}

QGroupBox* VCardForm::phoneGroup(int number) {
    auto* group = new QGroupBox(QStringLiteral("Phone %1:").arg(number), this);
    auto* grid = new QGridLayout(group);
    addEdit(group, grid, 0, 0, numbered("PhoneNumber#Edit", number).toLatin1().constData(),
            QStringLiteral("Number:"));
    auto* flags = new QGridLayout;
    int i = 0;
    for (const FlagBox& box : PhoneBoxes) {
        auto* check = new QCheckBox(QLatin1String(box.caption), group);
        check->setObjectName(numbered(box.name, number));
        // i / 3 and i % 3 place three boxes per row, so the 13 phone flags take five rows, and the
        // last one sits alone at row 4, column 0.
        flags->addWidget(check, i / 3, i % 3);
        ++i;
    }
    grid->addLayout(flags, 1, 0, 1, 2);
    return group;
}

QGroupBox* VCardForm::emailGroup(int number) {
    auto* group = new QGroupBox(QStringLiteral("E-mail %1:").arg(number), this);
    auto* grid = new QGridLayout(group);
    addEdit(group, grid, 0, 0, numbered("Email#Edit", number).toLatin1().constData(),
            QStringLiteral("Address:"));
    auto* combo = new QComboBox(group);
    combo->setObjectName(numbered("Email#ComboBox", number));
    // The captions come from emailTypeCaptions for this number, and setRecord later selects among
    // them by text.
    combo->addItems(emailTypeCaptions(number));
    // No type is preselected; the combo starts empty.
    combo->setCurrentIndex(-1);
    auto* label = new QLabel(QStringLiteral("Type:"), group);
    label->setBuddy(combo);
    grid->addWidget(label, 1, 0);
    grid->addWidget(combo, 1, 1);
    return group;
}

QLineEdit* VCardForm::edit(const QString& name) const {
    // findChild searches every descendant, including edits inside group boxes, and matches the
    // name exactly. It returns null when no child has that name.
    return findChild<QLineEdit*>(name);
}

// Unlike edit, the name is compared without letter case. The first match in findChildren order
// wins, and the result is null when nothing matches.
QCheckBox* VCardForm::flagBox(const QString& name) const {
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return box;
    return nullptr;
}

QComboBox* VCardForm::emailCombo(int number) const {
    return findChild<QComboBox*>(numbered("Email#ComboBox", number));
}

// Flag i is read from the box named prefix + tokens[i] + suffix, and a missing box reads as false.
// tokens.at is used, so tokens needs at least N entries.
template <std::size_t N>
void VCardForm::readFlags(const QStringList& tokens, const QString& prefix, const QString& suffix,
                          std::array<bool, N>& flags) const {
    for (std::size_t i = 0; i < N; ++i) {
        const QCheckBox* box = flagBox(prefix + tokens.at(qsizetype(i)) + suffix);
        flags[i] = box && box->isChecked();
    }
}

// Looks up the same names as readFlags. Each missing box emits checkBoxMissing with its token,
// once per box, and the page shows that token as an error.
template <std::size_t N>
void VCardForm::showFlags(const QStringList& tokens, const QString& prefix, const QString& suffix,
                          const std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i) {
        if (QCheckBox* box = flagBox(prefix + tokens.at(qsizetype(i)) + suffix))
            box->setChecked(flags[i]);
        else
            Q_EMIT checkBoxMissing(tokens.at(qsizetype(i)));
    }
}

// Copies each widget into a fresh VCardRecord; the record's arrays are indexed n - 1 for the
// widgets numbered from 1.
VCardRecord VCardForm::record() const {
    VCardRecord r;
    r.FormattedName = edit("FormattedNameEdit")->text();
    r.FamilyName = edit("FamilyNameEdit")->text();
    r.GivenName = edit("GivenNameEdit")->text();
    r.AdditionalNames = edit("AdditionalNamesEdit1")->text();
    r.Prefix = edit("PrefixEdit")->text();
    r.Suffix = edit("SuffixEdit")->text();
    for (int n = 1; n <= 2; ++n) {
        VCardAddress& a = r.addresses[std::size_t(n - 1)];
        QString* fields[] = {&a.POAddress, &a.ExtendedAddress, &a.Street, &a.Locality,
                             &a.Region,    &a.PostalCode,      &a.Country};
        for (int i = 0; i < 7; ++i)
            *fields[i] = edit(numbered(AddressEdits[i].name, n))->text();
        // Address boxes have no prefix. For example, address 2 asks for tokens[i] + "2CheckBox",
        // which matches the AddressBoxes pattern with '#' set to 2.
        readFlags(addressTokens(), QString(), QString::number(n) + QLatin1String("CheckBox"),
                  a.flags);
    }
    for (int n = 1; n <= 3; ++n) {
        VCardPhone& p = r.phones[std::size_t(n - 1)];
        p.Number = edit(numbered("PhoneNumber#Edit", n))->text();
        // Phone boxes put the number before the token: "Phone" + n + token + "CheckBox".
        readFlags(phoneTokens(), QLatin1String("Phone") + QString::number(n),
                  QStringLiteral("CheckBox"), p.flags);
    }
    for (int n = 1; n <= 2; ++n) {
        VCardEmail& e = r.emails[std::size_t(n - 1)];
        e.Address = edit(numbered("Email#Edit", n))->text();
        // The type is taken from the caption text shown, so emailTypeCaptions and
        // emailTypeOfCaption have to agree on the captions.
        e.EmailType = emailTypeOfCaption(emailCombo(n)->currentText());
    }
    r.CompanyName = edit("NameEdit")->text();
    r.CompanyUnit = edit("UnitEdit")->text();
    r.Title = edit("TitleEdit")->text();
    r.Role = edit("RoleEdit")->text();
    // The lines come from memoLines, so a trailing line break adds no empty comment line.
    r.Comment = memoLines(m_comments->toPlainText());
    r.URL1 = edit("URL1Edit")->text();
    r.URL2 = edit("URL2Edit")->text();
    return r;
}

// Fills every widget from `r`, using the same names and order as record. A flag whose box is
// missing is reported through showFlags rather than skipped.
void VCardForm::setRecord(const VCardRecord& r) {
    edit("FormattedNameEdit")->setText(r.FormattedName);
    edit("FamilyNameEdit")->setText(r.FamilyName);
    edit("GivenNameEdit")->setText(r.GivenName);
    edit("AdditionalNamesEdit1")->setText(r.AdditionalNames);
    edit("PrefixEdit")->setText(r.Prefix);
    edit("SuffixEdit")->setText(r.Suffix);
    for (int n = 1; n <= 2; ++n) {
        const VCardAddress& a = r.addresses[std::size_t(n - 1)];
        // Copied in AddressEdits order, index for index with the edits.
        const QString fields[] = {a.POAddress, a.ExtendedAddress, a.Street, a.Locality,
                                  a.Region,    a.PostalCode,      a.Country};
        for (int i = 0; i < 7; ++i)
            edit(numbered(AddressEdits[i].name, n))->setText(fields[i]);
        showFlags(addressTokens(), QString(), QString::number(n) + QLatin1String("CheckBox"),
                  a.flags);
    }
    for (int n = 1; n <= 3; ++n) {
        const VCardPhone& p = r.phones[std::size_t(n - 1)];
        edit(numbered("PhoneNumber#Edit", n))->setText(p.Number);
        showFlags(phoneTokens(), QLatin1String("Phone") + QString::number(n),
                  QStringLiteral("CheckBox"), p.flags);
    }
    for (int n = 1; n <= 2; ++n) {
        const VCardEmail& e = r.emails[std::size_t(n - 1)];
        edit(numbered("Email#Edit", n))->setText(e.Address);
        QComboBox* combo = emailCombo(n);
        // findText gives -1 for a caption not in the list, which clears the combo. Type 0 is
        // cleared explicitly afterwards, even when its caption is in the list.
        combo->setCurrentIndex(combo->findText(emailCaptionOfType(e.EmailType)));
        if (e.EmailType == 0)
            combo->setCurrentIndex(-1);
    }
    edit("NameEdit")->setText(r.CompanyName);
    edit("UnitEdit")->setText(r.CompanyUnit);
    edit("TitleEdit")->setText(r.Title);
    edit("RoleEdit")->setText(r.Role);
    // Lines are joined with '\n', the separator memoLines splits on, so a save and reload gives
    // back the same lines.
    m_comments->setPlainText(r.Comment.join(QLatin1Char('\n')));
    edit("URL1Edit")->setText(r.URL1);
    edit("URL2Edit")->setText(r.URL2);
}

} // namespace norvane::gui
