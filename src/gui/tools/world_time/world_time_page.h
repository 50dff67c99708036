#pragma once

#include <QWidget>

class QTableView;
class QTimer;

namespace norvane::gui {

class ShellContext;
class WorldClockModel;

// The "World Time Zones" page: a world clock drawn by the program from the system's time zone
// data, ticking every second while it is on screen. It needs no network.
class WorldTimePage : public QWidget {
    Q_OBJECT
public:
    WorldTimePage(ShellContext& shell, QWidget* parent = nullptr);

    WorldClockModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }
    QTimer* timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    WorldClockModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QTimer* m_timer = nullptr;
};

QWidget* createWorldTimePage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
