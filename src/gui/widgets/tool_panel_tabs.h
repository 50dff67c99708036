#pragma once

#include <QFrame>
#include <QVector>

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace norvane::gui {

// Slide-out panels at the right edge of a page: a column of tab buttons, each sliding its panel
// out beside the column; a click on the open panel's tab slides it in again. Only one panel is
// out at a time.
class ToolPanelTabs : public QFrame {
    Q_OBJECT
public:
    explicit ToolPanelTabs(QWidget* parent = nullptr);

    // Adds a tab of that object name and caption; the panel gets a title line with the caption.
    // Returns the tab's index.
    int addPanel(const QString& tabName, const QString& caption, QWidget* panel);
    QToolButton* tabButton(int index) const { return m_tabs.value(index); }

    void slideOut(int index);
    void slideIn();
    // The open panel, or -1 when all are in.
    int openPanel() const { return m_open; }

Q_SIGNALS:
    void slidOut(int index);
    void slidIn(int index);

private:
    QStackedWidget* m_stack;
    QVBoxLayout* m_tabColumn;
    QVector<QToolButton*> m_tabs;
    int m_open = -1;
};

} // namespace norvane::gui
