#pragma once

#include "contacts/cards/card_fields.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace norvane::gui {

// The floating card editor `AdvSmoothPanel4`: the database file, the record count, the sort
// drop-down, the thirteen card fields, "ADD" and a record navigator. The user drags it anywhere
// by any free spot on it.
class CardEditorPanel : public QFrame {
    Q_OBJECT
public:
    explicit CardEditorPanel(QWidget* parent = nullptr);

    // The path edit `AdvFileNameEdit1`.
    QLineEdit* pathEdit() const { return m_path; }
    QComboBox* sortBox() const { return m_sort; }
    QLineEdit* fieldEdit(contacts::CardField field) const;

    contacts::CardRecord fields() const;
    void setFields(const contacts::CardRecord& card);
    void clearFields();
    void setRecordCount(int count);

Q_SIGNALS:
    void addClicked();
    void closeClicked();
    void browseDatabaseClicked();
    // The navigator's buttons: "first", "prior", "next", "last", "insert", "delete".
    void navigate(const QString& button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* buildNavigator();
    void browsePicture();

    QLineEdit* m_path;
    QComboBox* m_sort;
    QLabel* m_count;
    QLineEdit* m_fields[contacts::CardFieldCount];
    QPoint m_dragOffset;
};

} // namespace norvane::gui
