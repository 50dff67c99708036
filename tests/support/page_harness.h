#pragma once

#include "gui/shell/basic_shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_folder.h"
#include "storage/record_table.h"
#include "support/message_log.h"
#include "support/test_files.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace norvane::test {

// What a page test keeps around its page: a temporary data folder, a shell over it and a
// stand-in main window that owns the page, plus lookups of controls by object name. A QtTest
// class derives from it (after QObject), starts it in init() and stops it in cleanup().
class PageHarness {
public:
    enum class MainWindow { StandIn, None };

    virtual ~PageHarness() = default;

protected:
    // A fresh data folder with `folders` made in it, an empty message log and a new shell.
    void startHarness(std::initializer_list<const char*> folders = {},
                      MainWindow window = MainWindow::StandIn) {
        MessageLog::lines().clear();
        m_opened.clear();
        m_dir = std::make_unique<QTemporaryDir>();
        for (const char* folder : folders)
            QDir(m_dir->path()).mkpath(QString::fromLatin1(folder));
        startShell(window);
    }
    // A new shell over the same folder, as at the program's next start. The old main window
    // goes first, and with it every page built on it.
    void startShell(MainWindow window = MainWindow::StandIn) {
        m_main.reset();
        m_shell = std::make_unique<gui::BasicShellContext>(storage::DataFolder(m_dir->path()));
        if (window == MainWindow::StandIn) {
            m_main = std::make_unique<QWidget>();
            m_shell->setMainWindow(m_main.get());
        }
    }
    void stopHarness() {
        m_main.reset();
        m_shell.reset();
        m_dir.reset();
    }

    // Every file the pages handed to the shell, loaded as at start-up; the failures' messages.
    QStringList loadStoredFiles() const {
        QStringList errors;
        for (const gui::StoredFile& file : m_shell->allStoredFiles())
            if (file.load)
                if (const storage::IoResult r =
                        file.load(m_shell->dataFolder().path(file.relativePath));
                    !r)
                    errors.append(r.message);
        return errors;
    }

    // Files the program would have handed to the desktop land in m_opened instead.
    void recordOpenedUrls() {
        gui::setDesktopOpenHandlerForTests([this](const QUrl& url) { m_opened.append(url); });
    }

    // Where the controls are looked for: the main window unless a test says otherwise.
    virtual QWidget* searchRoot() const { return m_main.get(); }

    // The real path of a data-folder file named as the file catalogue names it.
    QString path(const char* relative) const {
        return m_shell->dataFolder().path(QString::fromLatin1(relative));
    }
    QStringList& messages() const { return MessageLog::lines(); }

    // A missing control ends the whole run: every later line of the test would only crash.
    template <typename T> T* find(const char* name) const {
        T* control = searchRoot()->findChild<T*>(QLatin1String(name));
        if (!control)
            qFatal("control %s not found", name);
        return control;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    void click(const char* button) const { find<QAbstractButton>(button)->click(); }
    QAction* action(const QWidget* owner, const char* name) const {
        for (QAction* a : owner->actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        qFatal("action %s not found", name);
        return nullptr;
    }

    // A click on a record as the view reports it; the table's current cell moves there first, as
    // the view's own click does.
    void clickRecord(const char* view, storage::RecordTable& table, int column, int row) const {
        table.setCurrentCell(column, row);
        Q_EMIT find<gui::RecordTableView>(view)->recordClicked(column, row);
    }
    // The cells of one column in the data rows (row 0 holds the captions), top to bottom.
    static QStringList dataColumn(const storage::RecordTable& table, int column) {
        QStringList cells;
        for (int row = 1; row < table.rowCount(); ++row)
            cells.append(table.cell(column, row));
        return cells;
    }

    // A small JPEG picture in the temporary folder, outside the data folder's own files.
    QString writePicture(const char* name, const QColor& colour = Qt::darkCyan) const {
        const QString file = m_dir->filePath(QLatin1String(name));
        QImage image(40, 60, QImage::Format_RGB32);
        image.fill(colour);
        image.save(file, "JPG");
        return file;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<gui::BasicShellContext> m_shell;
    std::unique_ptr<QWidget> m_main;
    QList<QUrl> m_opened;
};

} // namespace norvane::test
