/*
 * Builds a dialog on top of a ReminderEditor that forwards Find Next, Replace and Replace All to
 * the editor's findNext, replaceNext and replaceAll, then shows the outcome in a status label. The
 * replace row and its two buttons exist only when replace is true; otherwise m_replace stays null
 * and no connected code reads it.
 */
#include "gui/calendar/reminders/reminder_find_dialog.h"

#include "gui/calendar/reminders/reminder_editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

ReminderFindDialog::ReminderFindDialog(ReminderEditor* editor, bool replace, QWidget* parent)
    : QDialog(parent), m_editor(editor) {
    setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(replace ? QStringLiteral("Find and replace") : QStringLiteral("Find"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The field starts with the editor's current selection, so selecting a word and then opening
    // Find searches for it.
    m_find = new QLineEdit(editor->textCursor().selectedText(), this);
    m_find->setObjectName(QStringLiteral("FindText"));
    form->addRow(QStringLiteral("Fi&nd what:"), m_find);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("ReplaceText"));
        form->addRow(QStringLiteral("Re&place with:"), m_replace);
    }
    layout->addLayout(form);
    m_case = new QCheckBox(QStringLiteral("Match &case"), this);
    m_backward = new QCheckBox(QStringLiteral("Search &backward"), this);
    layout->addWidget(m_case);
    layout->addWidget(m_backward);
    m_status = new QLabel(this);
    layout->addWidget(m_status);

    auto* buttons = new QDialogButtonBox(this);
    // The check boxes are read at each click, not when the dialog is built, so toggling them
    // affects the next search.
    auto flags = [this] {
        QTextDocument::FindFlags f;
        if (m_case->isChecked())
            f |= QTextDocument::FindCaseSensitively;
        if (m_backward->isChecked())
            f |= QTextDocument::FindBackward;
        return f;
    };
    QPushButton* next =
        buttons->addButton(QStringLiteral("&Find Next"), QDialogButtonBox::ActionRole);
    // As the default button, it runs when Enter is pressed in a text field.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this,
            [this, flags] { report(m_editor->findNext(m_find->text(), flags())); });
    if (replace) {
        QPushButton* one =
            buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::ActionRole);
        connect(one, &QPushButton::clicked, this, [this, flags] {
            report(m_editor->replaceNext(m_find->text(), m_replace->text(), flags()));
        });
        QPushButton* all =
            buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
        // The count is shown even when it is zero, for example "0 replaced" or "3 replaced".
        connect(all, &QPushButton::clicked, this, [this, flags] {
            const int n = m_editor->replaceAll(m_find->text(), m_replace->text(), flags());
            m_status->setText(QStringLiteral("%1 replaced").arg(n));
        });
    }
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// A hit clears the status; a miss quotes the text that was searched for.
void ReminderFindDialog::report(bool found) {
    m_status->setText(found ? QString()
                            : QStringLiteral("\"%1\" was not found").arg(m_find->text()));
}

} // namespace norvane::gui
