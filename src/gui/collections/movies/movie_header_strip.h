#pragma once

#include <QWidget>

class QLabel;

namespace norvane::gui {

// The strip above the movie list: `Adv1` at the left, the chosen title large in the middle
// (`AdvSmoothLabel1`) and `Adv2` at the right. The page decides what the side labels show.
class MovieHeaderStrip : public QWidget {
    Q_OBJECT
public:
    explicit MovieHeaderStrip(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setLeftText(const QString& text);
    void setRightText(const QString& text);

private:
    QLabel* m_left = nullptr;
    QLabel* m_centre = nullptr;
    QLabel* m_right = nullptr;
};

} // namespace norvane::gui
