#pragma once

#include <QMainWindow>

class QStackedWidget;

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

// The main window: composes the module pages and runs the start-up and shutdown sequences.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(gui::BasicShellContext& shell, QWidget* parent = nullptr);

    QStackedWidget* pages() const { return m_pages; }
    void showPage(const QString& pageName);

private:
    gui::BasicShellContext& m_shell;
    QStackedWidget* m_pages = nullptr;
};

} // namespace norvane::app
