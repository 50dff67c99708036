#pragma once

#include <QDialog>

class QRadioButton;

namespace norvane::gui {

// Asks how the contacts go out as vCard: version 3.0 or 4.0, the chosen contacts or all.
class ContactVCardDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        QString version = QStringLiteral("3.0");
        bool chosenOnly = false;
    };

    ContactVCardDialog(int chosen, int all, const Choice& start, QWidget* parent = nullptr);
    Choice choice() const;

    // Shows the dialog; false when the user cancelled. With NORVANE_SKIP_DIALOGS=1 it accepts
    // `choice` at once (tests).
    static bool ask(QWidget* parent, int chosen, int all, Choice& choice);

private:
    QRadioButton* m_version4 = nullptr;
    QRadioButton* m_chosen = nullptr;
};

} // namespace norvane::gui
