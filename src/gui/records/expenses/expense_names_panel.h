#pragma once

#include <QFrame>
#include <QPoint>
#include <QVector>

class QLineEdit;

namespace norvane::gui {

// The floating panel that names the seven "Other" lines of the expenses sheet. A click on the
// panel hides it; dragging it moves it.
class ExpenseNamesPanel : public QFrame {
    Q_OBJECT
public:
    explicit ExpenseNamesPanel(QWidget* parent = nullptr);

    // Fills the seven edits and shows the panel over the middle of its parent.
    void open(const QStringList& names);
    QStringList names() const;

Q_SIGNALS:
    void addItemsClicked(const QStringList& names);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVector<QLineEdit*> m_edits;
    QPoint m_pressOffset;
    bool m_pressed = false;
    bool m_dragged = false;
};

} // namespace norvane::gui
