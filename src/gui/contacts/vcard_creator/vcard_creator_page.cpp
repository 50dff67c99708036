/*
 * Puts the vCard form in a scroll area below a row of New, Open and Save buttons, each connected
 * to a private slot. Open and Save use file dialogs that start in the data folder's vCard folder,
 * which cardFolder creates when needed. ReadVCardFile and WriteVCardFile do the file work, and any
 * failing IoResult is shown as an error. After a save the file is read back into the form, so the
 * form shows what the file now holds.
 */
#include "gui/contacts/vcard_creator/vcard_creator_page.h"

#include "contacts/vcard_creator/vcard_reader.h"
#include "contacts/vcard_creator/vcard_writer.h"
#include "gui/contacts/vcard_creator/vcard_form.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

const QString kFilter = QStringLiteral("vCard files (*.vcf)");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

VCardCreatorPage::VCardCreatorPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell) {
    // Created without a parent; QScrollArea::setWidget below reparents it and takes ownership.
    m_form = new VCardForm;
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_form);
    // Resizable, so the form takes the area's width and scrolls only when the area is smaller than
    // the form's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* newButton = button(this, "AdvGlowButton3AV1", QStringLiteral("New vCard"));
    auto* openButton = button(this, "AdvGlowButton10v2", QStringLiteral("Open vCard"));
    auto* saveButton = button(this, "AdvGlowv3", QStringLiteral("Save vCard"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {newButton, openButton, saveButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(scroll, 1);

    connect(newButton, &QPushButton::clicked, this, &VCardCreatorPage::newCard);
    connect(openButton, &QPushButton::clicked, this, &VCardCreatorPage::openCard);
    connect(saveButton, &QPushButton::clicked, this, &VCardCreatorPage::saveCard);
    connect(m_form, &VCardForm::checkBoxMissing, this,
            [this](const QString& token) { showError(this, token); });
}

QWidget* VCardCreatorPage::create(ShellContext& shell, QWidget* parent) {
    return new VCardCreatorPage(shell, parent);
}

QString VCardCreatorPage::cardFolder() const {
    const QString folder = m_shell.dataFolder().path(u"vCard");
    // mkpath runs on every call, so the folder exists before each dialog starts in it.
    QDir().mkpath(folder);
    return folder;
}

void VCardCreatorPage::newCard() {
    // A default-constructed VCardRecord empties every field and clears every flag.
    m_form->setRecord({});
}

bool VCardCreatorPage::showFile(const QString& path) {
    contacts::VCardRecord record;
    if (const storage::IoResult result = contacts::ReadVCardFile(path, record); !result) {
        showError(this, result.message);
        return false;
    }
    m_form->setRecord(record);
    return true;
}

void VCardCreatorPage::openCard() {
    const QString path = askOpenFileName(this, QStringLiteral("Open vCard"), cardFolder(), kFilter);
    // An empty path means the dialog was cancelled, and the form is left untouched.
    if (!path.isEmpty())
        showFile(path);
}

void VCardCreatorPage::saveCard() {
    const QString chosen =
        askSaveFileName(this, QStringLiteral("Save vCard"), cardFolder(), kFilter);
    if (chosen.isEmpty())
        return;
    // The dialog asked about the name as typed; a name that gains the extension is asked about
    // here before an existing card is replaced.
    const QString path = contacts::withVCardExtension(chosen);
    // The question comes only when the extension was added and the extended name already exists.
    // For example, typing "card" while the extended file exists asks here; if the user says no,
    // nothing is written.
    if (path != chosen && QFileInfo::exists(path) &&
        !askYesNo(this, QStringLiteral("Save vCard"),
                  QStringLiteral("%1 already exists.\nDo you want to replace it?")
                      .arg(QDir::toNativeSeparators(path))))
        return;
    if (const storage::IoResult result = contacts::WriteVCardFile(m_form->record(), path);
        !result) {
        showError(this, result.message);
        return;
    }
    // Reading the saved file back shows it as written; a read failure is reported by showFile.
    showFile(path);
}

} // namespace norvane::gui
