#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace norvane::gui {

class ShellContext;

// The window menu's "Import from Windows data folder…": the records of a folder copied from the
// Windows program are brought into a copy of the data folder on a worker thread, and the next
// start opens that copy (the running modules keep the folder they loaded, which stays as it was).
class WindowsImportCommand : public QObject {
    Q_OBJECT
public:
    // Asks for the password that seals the password and card files; nothing when cancelled.
    using PasswordPrompt = std::function<std::optional<QString>(QWidget* parent)>;

    explicit WindowsImportCommand(ShellContext& shell, QObject* parent = nullptr);

    void run();
    void setPasswordPromptForTests(PasswordPrompt prompt) { m_prompt = std::move(prompt); }

Q_SIGNALS:
    // Emitted on the interface thread when an import has ended (tests wait for it).
    void finished(bool ok, const QString& message);

private:
    void start(const QString& source, const QString& password, bool replace);

    ShellContext& m_shell;
    PasswordPrompt m_prompt;
    bool m_busy = false;
};

// The dialog that sets the password: typed twice, the two must match.
std::optional<QString> askImportPassword(QWidget* parent);

} // namespace norvane::gui
