#include "app/main_window.h"

#include "app/module_registry.h"
#include "gui/shell/basic_shell_context.h"

#include <QLabel>
#include <QStackedWidget>

namespace norvane::app {

MainWindow::MainWindow(gui::BasicShellContext& shell, QWidget* parent)
    : QMainWindow(parent), m_shell(shell) {
    setObjectName(QStringLiteral("TNorvane_OrganiZer"));
    setWindowTitle(QStringLiteral("Norvane OrganiZer"));
    resize(1100, 790);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("AdvPageControl1"));
    setCentralWidget(m_pages);
    shell.setMainWindow(this);
    for (const ModulePageEntry& entry : modulePages()) {
        QWidget* page = entry.factory ? entry.factory(shell, m_pages) : nullptr;
        if (!page) {
            auto* placeholder = new QLabel(QString::fromUtf8(entry.caption), m_pages);
            placeholder->setAlignment(Qt::AlignCenter);
            page = placeholder;
        }
        page->setObjectName(QString::fromLatin1(entry.objectName));
        page->setWindowTitle(QString::fromUtf8(entry.caption));
        m_pages->addWidget(page);
    }
    connect(&shell, &gui::BasicShellContext::pageRequested, this, &MainWindow::showPage);
}

void MainWindow::showPage(const QString& pageName) {
    if (QWidget* page = m_pages->findChild<QWidget*>(pageName, Qt::FindDirectChildrenOnly))
        m_pages->setCurrentWidget(page);
}

} // namespace norvane::app
