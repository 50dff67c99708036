#pragma once

#include <QWidget>

class QToolButton;

namespace norvane::mail {
class MailAccountBook;
}

namespace norvane::gui {

class MailAccountPanel;

// The tool-panel tab `AdvToolPanelTab1_Mail` at the page's side: its "Check POP Mail" button
// slides the account panel out and back in.
class MailAccountTab : public QWidget {
    Q_OBJECT
public:
    MailAccountTab(mail::MailAccountBook& book, QWidget* parent = nullptr);

    MailAccountPanel* panel() const { return m_panel; }
    // The tab's button follows without reporting it.
    void setPanelShown(bool shown);

private:
    QToolButton* m_button = nullptr;
    MailAccountPanel* m_panel = nullptr;
};

} // namespace norvane::gui
