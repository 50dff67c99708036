#pragma once

#include <QObject>

namespace norvane::gui {

class ShellContext;

// The window menu's backup items: back the data folder up into a checked archive, restore one
// into a new folder that the next start opens, and the automatic backups, taken on the first
// show of the main window when one is due.
class BackupCommands : public QObject {
    Q_OBJECT
public:
    explicit BackupCommands(ShellContext& shell, QObject* parent = nullptr);

    void backUp();
    void restore();
    void editSchedule();
    // Takes an automatic backup when the schedule says one is due; no dialog, errors reported.
    void runScheduledBackup();

Q_SIGNALS:
    // Emitted on the interface thread when a job has ended (tests wait for it).
    void finished(bool ok, const QString& message);

private:
    QWidget* window() const;
    void startRestore(const QString& archive, const QString& target);

    ShellContext& m_shell;
    bool m_busy = false;
};

} // namespace norvane::gui
