/*
 * A floating frame that asks for a secure store's password and passes what is typed to that store.
 * It has two modes. Entry mode unlocks the store; change mode chooses a first password or replaces
 * the current one. `openAt` picks the mode from the store's state, and `setMode` shows one group
 * of widgets and hides the other. `acceptEntry` and `acceptChange` read the fields and call the
 * store under a wait cursor. They then show any message through `showError` and emit `unlocked` or
 * `passwordChanged`. The panel starts hidden, and `placeAt` moves, shows and raises it.
 */
#include "gui/records/locked_page/secure_password_panel.h"

#include "gui/widgets/message_boxes.h"
#include "records/secure_store/secure_table_store.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace norvane::gui {

namespace {

// Deriving the key takes a noticeable moment; the cursor says so.
class BusyCursor {
public:
    // The wait cursor lasts as long as this object does, so the destructor restores it on every
    // way out of the enclosing scope.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the override cursor twice for a single set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Each helper creates a widget owned by `parent` and gives it the object name from `Names`, so
// each module's controls carry the names that module passes in.
QLineEdit* passwordField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The widgets for both modes are built once in a single grid, and switching modes only hides one
// group. The store is held by reference, so it must outlive the panel.
SecurePasswordPanel::SecurePasswordPanel(const Names& names, records::SecureTableStore& store,
                                         QWidget* parent)
    : QFrame(parent), m_store(store) {
    setObjectName(QLatin1String(names.panel));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedSize(505, 200);

    auto* caption = new QLabel(QLatin1String(names.caption), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    m_entryLabel = label(names.entryLabel, QStringLiteral("Please type in your password"), this);
    m_entry = passwordField(names.entryField, this);
    m_entryOk = button(names.entryOk, QStringLiteral("OK"), this);
    m_changeLabel = label(names.changeLabel, QLatin1String(names.changeLabelText), this);
    m_newPassword = passwordField(names.newField, this);
    m_confirmLabel =
        label(names.confirmLabel, QStringLiteral("Please confirm your password"), this);
    m_confirm = passwordField(names.confirmField, this);
    m_changeOk = button(names.changeOk, QStringLiteral("OK"), this);
    m_cancel = button(names.changeCancel, QStringLiteral("Cancel"), this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("passwordNote"));
    m_note->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption, 0, 0, 1, 3);
    grid->addWidget(m_entryLabel, 1, 0);
    grid->addWidget(m_entry, 1, 1);
    grid->addWidget(m_entryOk, 1, 2);
    grid->addWidget(m_changeLabel, 2, 0);
    grid->addWidget(m_newPassword, 2, 1);
    grid->addWidget(m_confirmLabel, 3, 0);
    grid->addWidget(m_confirm, 3, 1);
    // Change OK and Cancel share column 2 with entry OK. They never collide because `setMode`
    // never shows both groups at once.
    grid->addWidget(m_changeOk, 2, 2);
    grid->addWidget(m_cancel, 3, 2);
    grid->addWidget(m_note, 4, 0, 1, 3);
    // The empty stretching row below the note keeps the other rows packed at the top of the
    // fixed-size frame.
    grid->setRowStretch(5, 1);

    connect(m_entryOk, &QPushButton::clicked, this, &SecurePasswordPanel::acceptEntry);
    // Enter in the password field acts like OK. In change mode, only Enter in the confirm field
    // submits; Enter in the new-password field does nothing.
    connect(m_entry, &QLineEdit::returnPressed, this, &SecurePasswordPanel::acceptEntry);
    connect(m_changeOk, &QPushButton::clicked, this, &SecurePasswordPanel::acceptChange);
    connect(m_confirm, &QLineEdit::returnPressed, this, &SecurePasswordPanel::acceptChange);
    connect(m_cancel, &QPushButton::clicked, this, &SecurePasswordPanel::cancel);
    // The panel starts in entry mode and hidden, until `openAt` or one of the `show…Mode` methods
    // places it.
    setMode(false);
    hide();
}

void SecurePasswordPanel::setMode(bool change) {
    m_changeMode = change;
    m_entryLabel->setVisible(!change);
    m_entry->setVisible(!change);
    m_entryOk->setVisible(!change);
    m_changeLabel->setVisible(change);
    m_newPassword->setVisible(change);
    m_confirmLabel->setVisible(change);
    m_confirm->setVisible(change);
    m_changeOk->setVisible(change);
    m_cancel->setVisible(change);
    // The note is filled only in change mode while the store has no password yet; every other mode
    // switch clears it. This also wipes any message left there by `acceptChange`.
    m_note->setText(change && m_store.state() == records::SecureTableStore::State::NoPassword
                        ? QStringLiteral("No password has been chosen yet. Choose one to keep "
                                         "these records encrypted.")
                        : QString());
}

void SecurePasswordPanel::placeAt(const QPoint& position) {
    move(position);
    show();
    raise();
    activateWindow();
}

void SecurePasswordPanel::clearFields() {
    m_entry->clear();
    m_newPassword->clear();
    m_confirm->clear();
}

// On a first run the state is `NoPassword`, so the user lands in change mode with the "no password
// yet" note instead of being asked for a password that does not exist.
void SecurePasswordPanel::openAt(const QPoint& position) {
    if (m_store.state() == records::SecureTableStore::State::NoPassword)
        showChangeMode(position);
    else
        showEntryMode(position);
}

void SecurePasswordPanel::showEntryMode(const QPoint& position) {
    // Fields are cleared before showing, so no text from an earlier opening is left in them.
    clearFields();
    setMode(false);
    placeAt(position);
    m_entry->setFocus();
}

void SecurePasswordPanel::showChangeMode(const QPoint& position) {
    clearFields();
    setMode(true);
    placeAt(position);
    m_newPassword->setFocus();
}

void SecurePasswordPanel::acceptEntry() {
    // The text is copied before `clearFields` empties the field. The panel hides before the slow
    // unlock, so it is not left on screen under the wait cursor.
    const QString typed = m_entry->text();
    clearFields();
    hide();
    // The lambda that is called at once limits `BusyCursor` to the store call, so the cursor is
    // back to normal before any error box opens.
    auto result = [&] {
        BusyCursor busy;
        return m_store.unlock(typed);
    }();
    if (!result.ok()) {
        showError(parentWidget(), result.message);
        return;
    }
    // A successful result can still carry a message. It is shown, but `unlocked` is emitted
    // anyway.
    if (!result.message.isEmpty())
        showError(parentWidget(), result.message);
    Q_EMIT unlocked();
}

void SecurePasswordPanel::acceptChange() {
    // The state is read before `setPassword`, because that call changes it. `first` later decides
    // whether choosing the password also counts as unlocking.
    const bool first = m_store.state() == records::SecureTableStore::State::NoPassword;
    auto result = [&] {
        BusyCursor busy;
        return m_store.setPassword(m_newPassword->text(), m_confirm->text());
    }();
    // Only these two outcomes keep the panel open with both fields emptied. Every other outcome
    // closes it below, whether or not it succeeded.
    if (result.outcome == records::SecureTableStore::Outcome::Mismatch ||
        result.outcome == records::SecureTableStore::Outcome::EmptyPassword) {
        // The panel stays open so the user can type the two fields again.
        m_note->setText(result.message);
        showError(parentWidget(), result.message);
        m_newPassword->clear();
        m_confirm->clear();
        m_newPassword->setFocus();
        return;
    }
    clearFields();
    hide();
    if (!result.ok()) {
        showError(parentWidget(), result.message);
        return;
    }
    if (!result.message.isEmpty())
        showError(parentWidget(), result.message);
    Q_EMIT passwordChanged();
    // Only the first password also emits `unlocked`. Changing an existing password emits
    // `passwordChanged` alone.
    if (first)
        Q_EMIT unlocked();
}

void SecurePasswordPanel::cancel() {
    clearFields();
    hide();
}

// Escape behaves like Cancel: the fields are emptied and the panel hides. Other keys get the
// frame's normal handling.
void SecurePasswordPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace norvane::gui
