#pragma once

#include <QFrame>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

namespace norvane::gui {

class CollectionEditPanel;

// The "Add Movie" slide-out panel: the movie fields built from the movie description, the
// genre, rating and release-date pickers that fill their read-only fields, the "Format:" field
// and the "Add New Movie" and "Edit Movie" buttons.
class MovieEditPanel : public QFrame {
    Q_OBJECT
public:
    explicit MovieEditPanel(QWidget* parent = nullptr);

    CollectionEditPanel* fields() const { return m_fields; }
    QString format() const;
    QToolButton* addButton() const { return m_add; }
    QToolButton* editButton() const { return m_edit; }

    // Slides the panel out (shows it) and back in.
    void slideOut();
    void slideIn();

private:
    CollectionEditPanel* m_fields = nullptr;
    QComboBox* m_genres = nullptr;
    QComboBox* m_ratings = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_format = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
};

} // namespace norvane::gui
