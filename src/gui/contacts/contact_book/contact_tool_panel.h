#pragma once

#include <QWidget>

namespace norvane::gui {

class ContactEditPanel;

// The tool-panel tab `AdvToolPanel_Contact` at the page's right edge, hidden at first: it holds
// the "Add Contacts" panel and a "Hide" button that slides it back.
class ContactToolPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactToolPanel(QWidget* parent = nullptr);

    ContactEditPanel* editPanel() const { return m_editPanel; }

private:
    ContactEditPanel* m_editPanel = nullptr;
};

} // namespace norvane::gui
