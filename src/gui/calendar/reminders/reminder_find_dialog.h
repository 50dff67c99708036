#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace norvane::gui {

class ReminderEditor;

// The editor's "Find" and "Find and replace" dialog (the replace row only in the second).
class ReminderFindDialog : public QDialog {
    Q_OBJECT
public:
    ReminderFindDialog(ReminderEditor* editor, bool replace, QWidget* parent = nullptr);

private:
    void report(bool found);

    ReminderEditor* m_editor;
    QLineEdit* m_find;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_case;
    QCheckBox* m_backward;
    QLabel* m_status;
};

} // namespace norvane::gui
