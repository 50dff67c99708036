#pragma once

#include "contacts/vcard_creator/vcard_record.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace norvane::gui {

// The vCard Creator's form: one control per field of a card, and the copies between the form
// and a card record. Attribute check boxes are found by their token's name.
class VCardForm : public QWidget {
    Q_OBJECT
public:
    explicit VCardForm(QWidget* parent = nullptr);

    contacts::VCardRecord record() const;
    void setRecord(const contacts::VCardRecord& record);

Q_SIGNALS:
    // A flag's check box could not be found by its token (the token's text).
    void checkBoxMissing(const QString& token);

private:
    QLineEdit* addEdit(QGroupBox* group, QGridLayout* grid, int row, int column, const char* name,
                       const QString& label);
    QGroupBox* nameGroups();
    QGroupBox* addressGroup(int number);
    QGroupBox* phoneGroup(int number);
    QGroupBox* emailGroup(int number);
    QGroupBox* singleEditGroup(const QString& title, const char* name);
    QLineEdit* edit(const QString& name) const;
    QCheckBox* flagBox(const QString& name) const;
    QComboBox* emailCombo(int number) const;
    template <std::size_t N>
    void readFlags(const QStringList& tokens, const QString& prefix, const QString& suffix,
                   std::array<bool, N>& flags) const;
    template <std::size_t N>
    void showFlags(const QStringList& tokens, const QString& prefix, const QString& suffix,
                   const std::array<bool, N>& flags);

    QPlainTextEdit* m_comments;
};

} // namespace norvane::gui
