#pragma once

#include <QWidget>

namespace norvane::gui {

// The Alt+A launcher: a frameless picture window with fifteen icons, each leading to a module.
// It only says which icon was clicked; the shell decides where that leads.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget* mainWindow);

    // Centres the launcher on the main window and shows it.
    void showCentred();

Q_SIGNALS:
    void iconActivated(const QString& iconName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate(const QString& iconName);

    QWidget* m_mainWindow;
    QPixmap m_background;
};

} // namespace norvane::gui
