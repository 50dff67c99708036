/*
 * Holds the locked and unlocked states shared by the pages whose records need a password. A
 * stacked widget shows a notice at index 0 and the page's content at index 1. A
 * SecurePasswordPanel, hosted on the main window when there is one, switches to the content and to
 * the page once it unlocks. lockBehind must run before the other methods, since it sets the store,
 * the stack and the panel they use. Opening the panel locks the store again, and every switch to
 * locked calls the subclass's clearShownRecord.
 */
#include "gui/records/locked_page/locked_page.h"

#include "gui/shell/shell_context.h"
#include "gui/shell/table_search.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/secret_clipboard.h"
#include "records/secure_store/secure_table_store.h"
#include "storage/record_outcome.h"

#include <QCursor>
#include <QLabel>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace norvane::gui {

// Copying the description copies its character pointers, so the strings they point to must outlive
// the page.
LockedPage::LockedPage(ShellContext& shell, const LockedPageDescription& description,
                       QWidget* parent)
    : QWidget(parent), m_shell(shell), m_description(description) {}

LockedPage::~LockedPage() {
    // The panel may live on the main window, which outlives the page's records.
    delete m_panel;
}

void LockedPage::lockBehind(records::SecureTableStore& store, QWidget* content) {
    m_store = &store;
    m_stack = new QStackedWidget(this);
    auto* notice = new QLabel(QString::fromUtf8(m_description.lockedNotice), this);
    notice->setObjectName(QLatin1String(m_description.lockedNoticeName));
    notice->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(notice);
    m_stack->addWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    QWidget* host = m_shell.mainWindow() ? m_shell.mainWindow() : this;
    m_panel = new SecurePasswordPanel(m_description.panel, store, host);
    m_shell.addFloatingPanel(m_description.ownPanel, m_panel);
    // The content is shown before the shell switches to the page, so the page appears unlocked.
    connect(m_panel, &SecurePasswordPanel::unlocked, this, [this] {
        showUnlocked(true);
        m_shell.showPage(QLatin1String(m_description.pageName));
    });
    showUnlocked(false);

    addStoredFiles();
    m_shell.registerAction(QLatin1String(m_description.openAction),
                           [this](const QVariant& where) { openPasswordPanel(where.toPoint()); });
}

// The password file's hash is read at start-up (also when missing, which means "no password
// yet"); the table is never read at start-up, since it opens only with its password, and is
// sealed at shutdown only while unlocked.
void LockedPage::addStoredFiles() {
    auto& store = *m_store;
    // The password file has a loader but no saver.
    m_shell.addStoredFile({QString::fromLatin1(m_description.passwordFile),
                           [&store](const QString&) { return store.loadPasswordFile(); },
                           {},
                           true});
    m_shell.addStoredFile(
        {QString::fromLatin1(m_description.tableFile), {}, [&store](const QString&) {
             // A locked table counts as saved without writing anything.
             return store.isUnlocked() ? store.save() : storage::IoResult::success();
         }});
}

void LockedPage::showUnlocked(bool unlocked) {
    m_stack->setCurrentIndex(unlocked ? 1 : 0);
    if (!unlocked)
        clearShownRecord();
}

void LockedPage::openPasswordPanel(const QPoint& position) {
    // Asking for the password closes the records until it is given again.
    m_store->lock();
    showUnlocked(false);
    if (auto loaded = m_store->loadPasswordFile(); !loaded)
        showError(this, loaded.message);
    // Only one password panel is open at a time.
    m_shell.hideFloatingPanel(m_description.siblingPanel);
    m_panel->openAt(position);
}

void LockedPage::changePassword() {
    m_panel->showChangeMode(QPoint(330, 300));
}

void LockedPage::report(const storage::RecordOutcome& change) {
    // An error takes priority, and an empty confirmation shows nothing.
    if (!change.ok())
        showError(this, change.error);
    else if (!change.confirmation.isEmpty())
        showConfirmation(this, change.confirmation);
}

void LockedPage::copySecret(const QString& secret) {
    // An empty secret is never copied; the user is told to choose a record instead.
    if (secret.isEmpty()) {
        showError(this, QStringLiteral("Click a record in the table first."));
        return;
    }
    SecretClipboard::instance().copy(secret);
    QToolTip::showText(QCursor::pos(),
                       QStringLiteral("Copied. The clipboard forgets it in 30 seconds."), this);
}

void LockedPage::joinSearch(storage::RecordTable& table, const QString& caption,
                            QVector<int> titleColumns, std::function<void(int)> open) {
    // The guarded pointer lets the search ask about availability after the page is gone; the hit
    // handler checks the lock again, since the store may have locked since the search.
    QPointer<LockedPage> page(this);
    joinTableSearch(m_shell, this, table,
                    {QLatin1String(m_description.pageName),
                     caption,
                     std::move(titleColumns),
                     {},
                     [page] { return page && page->m_store->isUnlocked(); }},
                    [this, open = std::move(open)](int row) {
                        if (!m_store->isUnlocked())
                            return;
                        m_shell.showPage(QLatin1String(m_description.pageName));
                        open(row);
                    });
}

} // namespace norvane::gui
