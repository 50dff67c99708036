/*
 * A tool window that stays on top and lists this computer's applications, reloading the list off
 * the GUI thread each time it is shown. Clicks and buttons reach the Software Manager page through
 * `m_shell.service<SoftwarePage>()`, and they do nothing when no such page is provided.
 * Uninstalling builds a plan, asks Yes/No, and runs the plan through `m_runner`. The runner's
 * callback reports the result, emits `uninstallFinished` and reloads. `m_runner` starts as the
 * owned process runner, while `setCommandRunner` points it elsewhere without taking ownership.
 */
#include "gui/collections/software/installed_software_window.h"

#include "gui/collections/software/installed_apps_model.h"
#include "gui/collections/software/software_page.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "tools/desktop/desktop_entry.h"
#include "tools/desktop/uninstall_plan.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The default source lists the desktop entries of the application folders in the message locale,
// then passes the list to `findDebianPackages` before returning it.
QVector<tools::InstalledApplication> applicationsOfThisComputer() {
    auto apps =
        tools::listInstalledApplications(tools::applicationFolders(), tools::messageLocale());
    tools::findDebianPackages(apps);
    return apps;
}

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// `m_ownRunner` is declared before `m_runner`, so `m_ownRunner.get()` is already valid when
// `m_runner` is initialised.
InstalledSoftwareWindow::InstalledSoftwareWindow(ShellContext& shell, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_shell(shell),
      m_source(applicationsOfThisComputer),
      m_ownRunner(std::make_unique<tools::ProcessCommandRunner>()), m_runner(m_ownRunner.get()) {
    setObjectName(QStringLiteral("TSoftware"));
    setWindowTitle(QStringLiteral("Software Installed"));
    m_model = new InstalledAppsModel(this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("ListView1_software"));
    m_list->setToolTip(QStringLiteral("Double Click on FileName to Open EXE File"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setModel(m_model);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(m_list, &QTreeView::clicked, this, &InstalledSoftwareWindow::itemClicked);
    connect(m_list, &QTreeView::doubleClicked, this, &InstalledSoftwareWindow::itemDoubleClicked);

    auto* load = button("Button_LoadSoftware", "Load Software", this);
    auto* uninstall = button("Button_Uninstall", "Uninstall Selected Program", this);
    auto* info = button("Button_FileInformation", "Get EXE File Information", this);
    auto* close = button("Button_Close", "Close", this);
    connect(load, &QPushButton::clicked, this, &InstalledSoftwareWindow::reload);
    connect(uninstall, &QPushButton::clicked, this, &InstalledSoftwareWindow::uninstallSelected);
    connect(info, &QPushButton::clicked, this, &InstalledSoftwareWindow::showFileInformation);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {load, uninstall, info, close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

InstalledSoftwareWindow::~InstalledSoftwareWindow() = default;

void InstalledSoftwareWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reload();
}

void InstalledSoftwareWindow::reload() {
    // `m_loading` allows one load at a time. A call that comes while a worker runs, such as Load
    // Software during the show-time load, returns at once.
    if (m_loading)
        return;
    m_loading = true;
    // The list is emptied at once so that no stale row can be selected or uninstalled during the
    // load.
    m_model->setApplications({});
    // Reading the entries and the package database touches many files: off the window's thread.
    auto result = std::make_shared<QVector<tools::InstalledApplication>>();
    // The worker gets a copy of the source, so a later `setApplicationSource` does not touch a
    // running load. The result sits in a shared vector that both the worker and the finished
    // handler hold.
    QThread* worker = QThread::create([result, source = m_source] { *result = source(); });
    // `self` becomes null if the window is destroyed before the thread ends; the handler then does
    // nothing.
    QPointer<InstalledSoftwareWindow> self(this);
    // The thread object deletes itself once it has finished.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With `this` as context, the handler runs on the window's thread, so the model is filled and
    // `m_loading` cleared there.
    connect(worker, &QThread::finished, this, [self, result] {
        if (!self)
            return;
        self->m_loading = false;
        self->m_model->setApplications(std::move(*result));
        Q_EMIT self->listLoaded();
    });
    worker->start();
}

const tools::InstalledApplication* InstalledSoftwareWindow::selected() const {
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? m_model->application(current.row()) : nullptr;
}

// A clicked program's name starts a new title on the Software Manager page, but only when both the
// page and the row exist.
void InstalledSoftwareWindow::itemClicked(const QModelIndex& index) {
    const tools::InstalledApplication* app = m_model->application(index.row());
    if (auto* page = m_shell.service<SoftwarePage>(); page && app)
        page->startTitle(app->name);
}

void InstalledSoftwareWindow::itemDoubleClicked(const QModelIndex&) {
    // The clicked row is not used. An empty path means the user cancelled.
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), QString(), QStringLiteral("All files (*)"));
    if (path.isEmpty())
        return;
    if (auto* page = m_shell.service<SoftwarePage>())
        page->describeFile(path);
}

void InstalledSoftwareWindow::showFileInformation() {
    // `true` marks the request as coming from this window's button.
    if (auto* page = m_shell.service<SoftwarePage>())
        page->describeCaptionFile(true);
}

// No selection does nothing. A plan that cannot run shows its message as an error. Otherwise the
// plan's message is the Yes/No question, and only Yes runs it.
void InstalledSoftwareWindow::uninstallSelected() {
    const tools::InstalledApplication* app = selected();
    if (!app)
        return;
    const tools::UninstallPlan plan = tools::planUninstall(*app);
    if (!plan.canRun()) {
        showError(this, plan.message);
        return;
    }
    if (!askYesNo(this, QStringLiteral("Uninstall Selected Program"), plan.message))
        return;
    QPointer<InstalledSoftwareWindow> self(this);
    // The callback may arrive after the window is gone, and the QPointer makes it skip the report
    // then.
    m_runner->run(plan.program, plan.arguments, [self](const tools::CommandResult& result) {
        if (self)
            self->reportUninstall(result);
    });
}

void InstalledSoftwareWindow::reportUninstall(const tools::CommandResult& result) {
    if (result.succeeded())
        showConfirmation(this, result.report());
    else
        showError(this, result.report());
    Q_EMIT uninstallFinished(result);
    // The reload makes a removed package drop out of the list. It is skipped if a load is still
    // running.
    reload();
}

QWidget* createInstalledSoftwareWindow(ShellContext& shell, QWidget* parent) {
    return new InstalledSoftwareWindow(shell, parent);
}

} // namespace norvane::gui
