#pragma once

#include <QObject>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace norvane::gui {

// The expander "Search Contact", closed at first: its button, and below it the part that opens
// with the search edit `Edit14` and the free notes memo `Notes_Food`. Both are widgets of the
// parent, so that the parent's layout sizes the open part on its own, beside the contact views.
class ContactSearchExpander : public QObject {
    Q_OBJECT
public:
    explicit ContactSearchExpander(QWidget* parent);

    QToolButton* button() const { return m_toggle; }
    QWidget* body() const { return m_body; }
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
