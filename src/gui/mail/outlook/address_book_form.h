#pragma once

#include "groupware/groupware_contact.h"

#include <QGroupBox>

class QLineEdit;

namespace norvane::gui {

// "Add to Outlook Address Book": sixteen edits, each beside its caption, and the add button.
class AddressBookForm : public QGroupBox {
    Q_OBJECT
public:
    explicit AddressBookForm(QWidget* parent = nullptr);

    groupware::GroupwareContact contact() const;

Q_SIGNALS:
    void addRequested();

private:
    QLineEdit* edit(const char* name) const;
};

} // namespace norvane::gui
