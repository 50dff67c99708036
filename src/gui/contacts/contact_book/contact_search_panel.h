#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace norvane::gui {

// The expander "Search Contact", closed at first: opened, it shows the search edit `Edit14` and
// the free notes memo `Notes_Food`.
class ContactSearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactSearchPanel(QWidget* parent = nullptr);

    QLineEdit* searchEdit() const { return m_search; }
    QPlainTextEdit* notes() const { return m_notes; }

Q_SIGNALS:
    // The user opened the expander.
    void opened();

private:
    void setOpen(bool open);

    QToolButton* m_toggle = nullptr;
    QWidget* m_body = nullptr;
    QLineEdit* m_search = nullptr;
    QPlainTextEdit* m_notes = nullptr;
};

} // namespace norvane::gui
