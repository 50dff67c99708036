#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace norvane::records {
class SecureTableStore;
}

namespace norvane::gui {

// The floating password panel of the vault and of the credit cards: entry mode asks for the
// password and unlocks the store, change mode chooses or changes it. Each module names its
// controls; the panel itself is the same.
class SecurePasswordPanel : public QFrame {
    Q_OBJECT
public:
    struct Names {
        const char* panel;
        const char* caption;
        const char* entryLabel;
        const char* entryField;
        const char* entryOk;
        const char* changeLabel;
        const char* changeLabelText;
        const char* newField;
        const char* confirmLabel;
        const char* confirmField;
        const char* changeOk;
        const char* changeCancel;
    };

    SecurePasswordPanel(const Names& names, records::SecureTableStore& store, QWidget* parent);

    // Entry mode at `position`; change mode instead while no password has been chosen yet.
    void openAt(const QPoint& position);
    void showEntryMode(const QPoint& position);
    void showChangeMode(const QPoint& position);
    bool isChangeMode() const { return m_changeMode; }

    void acceptEntry();  // entry OK
    void acceptChange(); // change OK
    void cancel();

Q_SIGNALS:
    void unlocked();
    void passwordChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setMode(bool change);
    void placeAt(const QPoint& position);
    void clearFields();

    records::SecureTableStore& m_store;
    QLabel* m_entryLabel;
    QLineEdit* m_entry;
    QPushButton* m_entryOk;
    QLabel* m_changeLabel;
    QLineEdit* m_newPassword;
    QLabel* m_confirmLabel;
    QLineEdit* m_confirm;
    QPushButton* m_changeOk;
    QPushButton* m_cancel;
    QLabel* m_note;
    bool m_changeMode = false;
};

} // namespace norvane::gui
