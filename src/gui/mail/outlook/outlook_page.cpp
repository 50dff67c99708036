/*
 * Builds the page for sending mail and working on the groupware folders. The left side is a
 * scrollable column holding the send form and the address-book form. The right side holds the
 * inbox-checker tab and the contact lists panel, which also receives the appointment panel, and a
 * tool row sits above both. Each panel emits requests that the page answers through its m_settings
 * folders, showing results in message boxes. Folders are read from disk again on every request;
 * only m_contacts keeps the last list, so that a row index from the names list can be turned back
 * into a contact. The remembered addresses load through the shell's stored-file list, and the
 * inbox is offered to the search engine.
 */
#include "gui/mail/outlook/outlook_page.h"

#include "groupware/calendar_folder.h"
#include "groupware/contact_folder.h"
#include "groupware/maildir_folder.h"
#include "gui/mail/outlook/address_book_form.h"
#include "gui/mail/outlook/appointment_panel.h"
#include "gui/mail/outlook/contact_lists_panel.h"
#include "gui/mail/outlook/email_checker_panel.h"
#include "gui/mail/outlook/groupware_viewers.h"
#include "gui/mail/outlook/send_mail_form.h"
#include "gui/mail/pop3/mail_web_view.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "search/record_list_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/file_text.h"
#include "storage/text_list.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The inbox checker's page is written to this file in the data folder each time its page changes,
// and its web view then loads it.
const QString MailOutlookHtml = QStringLiteral("Mail_OutLook.html");

// The object name lets other code find the button with findChild.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

} // namespace

// The order of the steps matters. buildRightSide creates m_checker, which joinSearch connects to,
// so joinSearch runs last. m_sendForm must exist before the stored-file callback can fill it.
OutlookPage::OutlookPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_settings(groupware::GroupwareSettings::load(shell.dataFolder())) {
    m_sendForm = new SendMailForm(this);
    m_addressBook = new AddressBookForm(this);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(m_sendForm, 1);
    leftLayout->addWidget(m_addressBook);
    // widgetResizable makes the forms follow the viewport's width and scroll vertically once they
    // are taller than it.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(left);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(scroll);
    splitter->addWidget(buildRightSide());
    // A 3:2 ratio gives the forms about 60% of any extra width.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildToolRow());
    layout->addWidget(splitter, 1);

    connect(m_sendForm, &SendMailForm::sendRequested, this, &OutlookPage::sendEmail);
    connect(m_sendForm, &SendMailForm::loadTextRequested, this, &OutlookPage::loadMessageText);
    connect(m_sendForm, &SendMailForm::chooseAttachmentRequested, this,
            &OutlookPage::chooseAttachment);
    connect(m_sendForm, &SendMailForm::addAddressRequested, this, &OutlookPage::rememberAddress);
    connect(m_sendForm, &SendMailForm::deleteAddressRequested, this, &OutlookPage::forgetAddress);
    connect(m_addressBook, &AddressBookForm::addRequested, this, &OutlookPage::addContact);

    // The remembered addresses are read at their place in the start-up; every change writes
    // them at once, so the shutdown has nothing left to write.
    m_shell.addStoredFile({storage::relativePath(storage::DataFile::SendToAddresses),
                           [this](const QString& path) {
                               // The form's addresses are replaced only when the read succeeds; a
                               // failed read leaves them untouched and returns the error to the
                               // shell.
                               QStringList lines;
                               const storage::IoResult read = storage::ReadTextList(lines, path);
                               if (read)
                                   m_sendForm->setAddresses(lines);
                               return read;
                           },
                           {}});
    // OpenOutlook ignores its argument, and SendFeedback expects a map (see sendFeedback for its
    // keys).
    m_shell.registerAction(QLatin1String(actions::OpenOutlook),
                           [this](const QVariant&) { openMailProgram(); });
    m_shell.registerAction(QLatin1String(actions::SendFeedback),
                           [this](const QVariant& note) { sendFeedback(note.toMap()); });
    joinSearch();
}

// When no search engine service exists, the inbox is simply not searchable.
void OutlookPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    if (!engine)
        return;
    // The inbox as last read: found by subject and sender.
    QPointer<EmailCheckerPanel> checker(m_checker);
    auto source = std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
        QStringLiteral("Outlook_Tab"), QStringLiteral("Inbox"), [checker] {
            QVector<search::RecordListSearch::Record> records;
            if (!checker)
                return records;
            const QVector<groupware::MaildirEntry>& entries = checker->entries();
            // Each record's id is the entry's position, which the hit handler passes back to
            // showEntry. Subjects are whitespace-collapsed, and an empty one becomes "(no
            // subject)".
            for (int i = 0; i < entries.size(); ++i) {
                const QString subject = entries.at(i).subject.simplified();
                records.append({subject.isEmpty() ? QStringLiteral("(no subject)") : subject,
                                {entries.at(i).from},
                                i,
                                {}});
            }
            return records;
        }});
    // Every newly shown inbox marks the cached records stale, so the next search rebuilds them
    // from the current entries.
    connect(m_checker, &EmailCheckerPanel::entriesShown, source.get(),
            &search::RecordListSearch::invalidate);
    // The handler is guarded by a QPointer to the page. It switches to the tab first, then selects
    // the entry whose position the hit carries.
    engine->add(source, [page = QPointer<OutlookPage>(this)](const search::SearchHit& hit) {
        if (!page)
            return;
        page->m_shell.showPage(QStringLiteral("Outlook_Tab"));
        page->m_checker->showEntry(hit.record);
    });
}

// Kills a running vdirsyncer and waits at most 3000 ms for it to end before the page goes away.
OutlookPage::~OutlookPage() {
    if (m_sync && m_sync->state() != QProcess::NotRunning) {
        m_sync->kill();
        m_sync->waitForFinished(3000);
    }
}

QWidget* OutlookPage::buildToolRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 0);
    auto* settings = button(row, "GroupwareSettings", QStringLiteral("Settings"),
                            QStringLiteral("Send account and groupware folders"));
    auto* sync = button(row, "SyncNow", QStringLiteral("Sync now"),
                        QStringLiteral("Synchronise the folders with vdirsyncer"));
    // The PATH lookup runs once, when the row is built, so a vdirsyncer installed later is not
    // seen until the page is built again. syncNow looks again on every click.
    if (QStandardPaths::findExecutable(QStringLiteral("vdirsyncer")).isEmpty()) {
        sync->setEnabled(false);
        sync->setToolTip(QStringLiteral("vdirsyncer is not installed"));
    }
    auto* open = button(row, "OpenOutlookButton", QStringLiteral("Open OutLook"),
                        QStringLiteral("Open your mail program"));
    connect(settings, &QPushButton::clicked, this, &OutlookPage::openSettings);
    connect(sync, &QPushButton::clicked, this, &OutlookPage::syncNow);
    connect(open, &QPushButton::clicked, this, &OutlookPage::openMailProgram);
    layout->addWidget(settings);
    layout->addWidget(sync);
    layout->addWidget(open);
    layout->addStretch();
    return row;
}

QWidget* OutlookPage::buildRightSide() {
    auto* side = new QSplitter(Qt::Vertical, this);
    auto* tab4 = new QTabWidget(side);
    tab4->setObjectName(QStringLiteral("AdvToolPanelTab4"));
    auto* checkerPanel = new QWidget(tab4);
    checkerPanel->setObjectName(QStringLiteral("AdvToolPanel13"));
    checkerPanel->setToolTip(QStringLiteral("Check you OutLook Email"));
    auto* checkerLayout = new QVBoxLayout(checkerPanel);
    auto* check = button(checkerPanel, "CheckInbox", QStringLiteral("Check Email"),
                         QStringLiteral("Read the inbox again"));
    m_checker = new EmailCheckerPanel(checkerPanel);
    checkerLayout->addWidget(check, 0, Qt::AlignLeft);
    checkerLayout->addWidget(m_checker, 1);
    tab4->addTab(checkerPanel, QStringLiteral("OutLook Email Checker"));
    connect(check, &QPushButton::clicked, this, &OutlookPage::readInbox);
    connect(m_checker, &EmailCheckerPanel::pageChanged, this, &OutlookPage::showInboxHtml);
    // The checker's search box goes through askText, so a prompt set for tests answers it too.
    m_checker->setPrompt(
        [this](const QString& prompt) { return askText(QStringLiteral("Search"), prompt); });

    m_lists = new ContactListsPanel(side);
    m_appointments = new AppointmentPanel;
    m_appointments->setObjectName(QStringLiteral("AdvToolPanel17"));
    // The appointments become a tab only when the lists panel has a tab widget with that name.
    if (auto* tab5 = m_lists->findChild<QTabWidget*>(QStringLiteral("AdvToolPanelTab5")))
        tab5->addTab(m_appointments, QStringLiteral("Outlook Appointments"));
    connect(m_lists, &ContactListsPanel::fillNamesRequested, this, &OutlookPage::fillNames);
    connect(m_lists, &ContactListsPanel::fillPropertyRequested, this,
            &OutlookPage::fillPropertyList);
    connect(m_lists, &ContactListsPanel::fillCardsRequested, this, &OutlookPage::fillCards);
    connect(m_lists, &ContactListsPanel::showContactRequested, this, &OutlookPage::showContact);
    connect(m_lists, &ContactListsPanel::showCalendarRequested, this, &OutlookPage::showCalendar);
    connect(m_lists, &ContactListsPanel::showFoldersRequested, this,
            &OutlookPage::showContactsFolder);
    connect(m_appointments, &AppointmentPanel::appointmentRequested, this,
            &OutlookPage::addAppointment);
    return side;
}

void OutlookPage::setSettings(const groupware::GroupwareSettings& settings) {
    m_settings = settings;
}

void OutlookPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The inbox is read when the page is first looked at, never at start-up.
    if (!m_inboxRead) {
        m_inboxRead = true;
        readInbox();
    }
}

QString OutlookPage::sendToPath() const {
    return m_shell.dataFolder().path(storage::relativePath(storage::DataFile::SendToAddresses));
}

// The whole list from the form replaces the file's contents.
storage::IoResult OutlookPage::saveAddresses() {
    return storage::WriteTextList(m_sendForm->addresses(), sendToPath());
}

void OutlookPage::loadMessageText() {
    const QString path = askOpenFileName(this, QStringLiteral("Open Text File"), QString(),
                                         QStringLiteral("Text File (*.txt)"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // On a read error the message text is left as it was; successful reads are decoded by
    // decodeFileText before being shown.
    if (const storage::IoResult read = storage::readFileBytes(path, bytes); !read)
        return showError(this, read.message);
    m_sendForm->setMessageText(storage::decodeFileText(bytes));
}

void OutlookPage::chooseAttachment() {
    const QString path = askOpenFileName(this, QStringLiteral("Open"), QString(), QString());
    // Cancelling the file dialog keeps the current attachment.
    if (!path.isEmpty())
        m_sendForm->setAttachment(path);
}

void OutlookPage::forgetAddress() {
    // Nothing is written when no address was chosen or deleted.
    if (!m_sendForm->deleteChosenAddress())
        return;
    if (const storage::IoResult saved = saveAddresses(); !saved)
        showError(this, saved.message);
}

void OutlookPage::addContact() {
    // The folder is built from the current settings, so a contacts folder changed under Settings
    // is used straight away.
    const groupware::ContactFolder folder(m_settings.contactsFolder);
    if (const storage::IoResult added = folder.add(m_addressBook->contact()); !added)
        return showError(this, added.message);
    showConfirmation(this, QStringLiteral("You have added a contact to MS Outlook or Outlook "
                                          "Express."));
}

void OutlookPage::readInbox() {
    // The Maildir is read afresh each time, using the inbox folder currently set.
    m_checker->showEntries(groupware::MaildirFolder(m_settings.inboxFolder).entries());
}

void OutlookPage::showInboxHtml() {
    // The page is written atomically and then loaded. If the write fails, the error is shown and
    // the view keeps the page it already had.
    const QString path = m_shell.dataFolder().path(MailOutlookHtml);
    if (const storage::IoResult saved =
            storage::saveFileAtomically(path, emailCheckerHtml(m_checker->memoText()));
        !saved)
        return showError(this, saved.message);
    m_checker->webView()->navigate(QUrl::fromLocalFile(path));
}

void OutlookPage::fillNames() {
    // Filling names, or a property list, replaces m_contacts, so row i of the list matches
    // m_contacts[i]. fillCards uses a local list instead, so indexes keep referring to the last
    // names or property fill.
    m_contacts = groupware::ContactFolder(m_settings.contactsFolder).contacts();
    m_lists->setNames(groupware::contactNames(m_contacts));
}

void OutlookPage::fillPropertyList(groupware::ContactProperty property) {
    m_contacts = groupware::ContactFolder(m_settings.contactsFolder).contacts();
    m_lists->setNames(groupware::propertyList(m_contacts, property));
}

void OutlookPage::fillCards(groupware::CardShape shape) {
    const auto contacts = groupware::ContactFolder(m_settings.contactsFolder).contacts();
    m_lists->setCards(groupware::contactCards(contacts, shape), shape);
}

void OutlookPage::showContact(int index) {
    // Before any names fill, m_contacts is empty, so every index lands here.
    if (index < 0 || index >= m_contacts.size())
        return showError(this, QStringLiteral("Choose a contact in the list first (press "
                                              "\"Contacts\" to fill it)."));
    showContactViewer(this, m_contacts.at(index));
}

void OutlookPage::showCalendar() {
    // The events are read now, and the folder path becomes the viewer's caption.
    showCalendarViewer(this, groupware::CalendarFolder(m_settings.calendarFolder).events(),
                       m_settings.calendarFolder);
}

void OutlookPage::showContactsFolder() {
    showContactsFolderViewer(this, groupware::ContactFolder(m_settings.contactsFolder).contacts(),
                             m_settings.contactsFolder);
}

void OutlookPage::addAppointment() {
    groupware::CalendarEvent event;
    QString error;
    // A form that fails validation shows appointmentFromForm's message, and nothing is written.
    if (!groupware::appointmentFromForm(m_appointments->form(), event, &error))
        return showError(this, error);
    QString path;
    if (const storage::IoResult added =
            groupware::CalendarFolder(m_settings.calendarFolder).add(event, &path);
        !added)
        return showError(this, added.message);
    showConfirmation(this, QStringLiteral("Confirmation, You have added the appointment \"%1\" "
                                          "to your calendar.")
                               .arg(event.summary));
}

void OutlookPage::openMailProgram() {
    // An empty mailto: URL makes the desktop open its default mail program with no recipient.
    openWithDesktop(QUrl(QStringLiteral("mailto:")));
}

QWidget* createOutlookPage(ShellContext& shell, QWidget* parent) {
    return new OutlookPage(shell, parent);
}

} // namespace norvane::gui
