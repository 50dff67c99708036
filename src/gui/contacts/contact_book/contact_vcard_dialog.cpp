/*
 * Builds the vCard export dialog from two groups of radio buttons, one for the version and one for
 * which contacts go out, and reads them back as a Choice. The static ask runs the dialog modally.
 * The Choice the caller passes in decides which buttons start checked. On OK it is overwritten
 * with what the user left checked; on Cancel it is left as it was.
 */
#include "gui/contacts/contact_book/contact_vcard_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Creates a radio button owned by `parent`, gives it the object name and appends it to `layout`.
// Buttons with the same parent are mutually exclusive in Qt, so each group box holds one choice.
QRadioButton* radio(QWidget* parent, QLayout* layout, const char* name, const QString& text) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

} // namespace

ContactVCardDialog::ContactVCardDialog(int chosen, int all, const Choice& start, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ContactVCardDialog"));
    setWindowTitle(QStringLiteral("Export vCard"));

    auto* versions = new QGroupBox(QStringLiteral("vCard version"), this);
    auto* versionLayout = new QVBoxLayout(versions);
    QRadioButton* version3 = radio(versions, versionLayout, "VCardVersion30",
                                   QStringLiteral("vCard 3.0 (read by most programs)"));
    m_version4 = radio(versions, versionLayout, "VCardVersion40", QStringLiteral("vCard 4.0"));
    (start.version == QLatin1String("4.0") ? m_version4 : version3)->setChecked(true);

    auto* scope = new QGroupBox(QStringLiteral("Contacts"), this);
    auto* scopeLayout = new QVBoxLayout(scope);
    m_chosen = radio(scope, scopeLayout, "VCardChosenContacts",
                     QStringLiteral("The chosen contacts (%1)").arg(chosen));
    QRadioButton* everyone =
        radio(scope, scopeLayout, "VCardAllContacts", QStringLiteral("All contacts (%1)").arg(all));
    // With no chosen rows the chosen button is disabled, and All is checked even when
    // start.chosenOnly asks for the chosen ones. For example, chosen = 0 with chosenOnly = true
    // checks All.
    m_chosen->setEnabled(chosen > 0);
    (start.chosenOnly && chosen > 0 ? m_chosen : everyone)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(versions);
    layout->addWidget(scope);
    layout->addWidget(buttons);
}

// Only the 4.0 and chosen buttons are kept as members: each group has two exclusive buttons, so
// "not 4.0" means 3.0 and "not chosen" means all.
ContactVCardDialog::Choice ContactVCardDialog::choice() const {
    return {m_version4->isChecked() ? QStringLiteral("4.0") : QStringLiteral("3.0"),
            m_chosen->isChecked()};
}

bool ContactVCardDialog::ask(QWidget* parent, int chosen, int all, Choice& choice) {
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only the
    // exact value 1 skips the dialog.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return true;
    ContactVCardDialog dialog(chosen, all, choice, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

} // namespace norvane::gui
