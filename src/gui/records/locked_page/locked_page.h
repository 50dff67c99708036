#pragma once

#include "gui/records/locked_page/secure_password_panel.h"
#include "gui/shell/shell_context.h"

#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

class QStackedWidget;

namespace norvane::records {
class SecureTableStore;
}
namespace norvane::storage {
struct RecordOutcome;
class RecordTable;
} // namespace norvane::storage

namespace norvane::gui {

class ShellContext;

// What tells one locked page from another.
struct LockedPageDescription {
    const char* pageName;         // the page the shell shows once the password is given
    const char* lockedNoticeName; // the notice shown in the page's place while it is locked
    const char* lockedNotice;
    SecurePasswordPanel::Names panel;
    FloatingPanel ownPanel;     // this page's password panel, as the shell knows it
    FloatingPanel siblingPanel; // the other locked page's panel, put away when this one opens
    const char* openAction;     // the navigation's hook that opens the panel (a QPoint)
    const char* passwordFile;
    const char* tableFile;
};

// A page whose records open only with a password (the vault, the credit cards). Locked, it shows
// a notice; its password panel floats over the main window and unlocks it. The page's own class
// builds the content, hands it over with lockBehind() and forgets what its fields show whenever
// the page locks again.
class LockedPage : public QWidget {
    Q_OBJECT
public:
    ~LockedPage() override;

    SecurePasswordPanel* passwordPanel() const { return m_panel; }
    // The navigation's entry: locks the records and shows the password panel at `position`.
    void openPasswordPanel(const QPoint& position);
    // The page's change-password button.
    void changePassword();

protected:
    LockedPage(ShellContext& shell, const LockedPageDescription& description, QWidget* parent);

    // Called once by the page's constructor, when its records and `content` exist: the content
    // goes behind the notice, the panel and the navigation's hook are set up, the two files are
    // handed to the shell, and the page starts locked.
    void lockBehind(records::SecureTableStore& store, QWidget* content);
    virtual void clearShownRecord() = 0;
    // The confirmation or the error of an add, edit or delete.
    void report(const storage::RecordOutcome& change);
    // Copies a password or card number as a secret the clipboard forgets after a while; with
    // nothing shown yet it says to choose a record first.
    void copySecret(const QString& secret);
    // Offers the records' titles (never their secrets) to the search, only while unlocked;
    // `open` shows the record of a hit on the page.
    void joinSearch(storage::RecordTable& table, const QString& caption, QVector<int> titleColumns,
                    std::function<void(int row)> open);
    ShellContext& shell() const { return m_shell; }

private:
    void showUnlocked(bool unlocked);
    void addStoredFiles();

    ShellContext& m_shell;
    LockedPageDescription m_description;
    records::SecureTableStore* m_store = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPointer<SecurePasswordPanel> m_panel;
};

} // namespace norvane::gui
