#pragma once

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class CollectionEditPanel;
class PictureBox;

// The "Add Contacts" slide-out panel: the shared edit panel with the contact fields on its six
// tab pages ("Add 1" ... "Add 6"), plus the picture box on the first page and the Add, Edit and
// Clear buttons on the last.
class ContactEditPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ContactEditPanel(QWidget* parent = nullptr);

    // Columns 1 to 93 in order (AppendRecord's values).
    QStringList values() const;
    QString fieldText(int column) const;
    void setFieldText(int column, const QString& text);
    void loadRow(const storage::RecordTable& table, int row);
    // Empties every field; the country drop-down keeps its items.
    void clearFields();

    // A widget in the corner beside the page tabs.
    void setCornerWidget(QWidget* widget);

    // Shows a picture in `Image10`, which keeps its hint rather than the file's name.
    void showPicture(const QString& path);

    QLineEdit* pictureEdit() const { return m_pictureEdit; } // Edit12
    PictureBox* picture() const { return m_picture; }        // Image10
    QComboBox* countryList() const { return m_country; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* editButton() const { return m_edit; }
    QToolButton* clearButton() const { return m_clear; }

Q_SIGNALS:
    void pictureClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CollectionEditPanel* m_fields = nullptr;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_pictureEdit = nullptr;
    PictureBox* m_picture = nullptr;
    QComboBox* m_country = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_clear = nullptr;
};

} // namespace norvane::gui
