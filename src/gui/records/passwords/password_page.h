#pragma once

#include "gui/records/locked_page/locked_page.h"
#include "records/passwords/password_vault.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QToolBox;

namespace norvane::gui {

class PasswordGeneratorPanel;
class RecordTableView;

// The page `Passwords`: the login table behind the vault password, the add panel, the
// information memo and the generator. Locked, it shows only a note; the panel `Password_Enter`
// (a floating panel of the main window) unlocks it.
class PasswordPage : public LockedPage {
    Q_OBJECT
public:
    PasswordPage(ShellContext& shell, QWidget* parent,
                 records::KdfLimits limits = records::KdfLimits::interactive());

    records::PasswordVault& vault() { return *m_vault; }

    void addClicked();    // Pass_NewClick
    void editClicked();   // Pass_editClick
    void deleteClicked(); // Pass_deleteClick
    void hidePassword();  // Pass_hideClick
    void addLogin();      // Pass_Add1Click
    void editLogin();     // Pass_edit1Click
    void launchUrl();     // Pass_LaunchClick
    void tableClicked(int column, int row);

private:
    QWidget* buildContent();
    QWidget* buildAddPanel();
    records::PasswordVault::Login fieldsLogin() const;
    void clearFields();
    void clearShownRecord() override;
    void cellsChanged();

    std::unique_ptr<records::PasswordVault> m_vault;
    RecordTableView* m_view = nullptr;
    QToolBox* m_toolPanels = nullptr;
    QWidget* m_addPanel = nullptr;
    QWidget* m_addHolder = nullptr; // the tool panel "Add Passwords" around it
    QWidget* m_infoPanel = nullptr;
    QLineEdit* m_fields[5] = {};
    QPlainTextEdit* m_comments = nullptr;
    QPlainTextEdit* m_information = nullptr;
    PasswordGeneratorPanel* m_generator = nullptr;
};

// The module registry's factory for page 8.
QWidget* createPasswordPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
