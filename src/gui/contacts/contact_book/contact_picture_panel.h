#pragma once

#include <QWidget>

namespace norvane::gui {

class PictureBox;

// The chosen contact's picture `Image2` with its "Open Image" and "Save Image" buttons. Both
// dialogs start in the data folder's "Contacts" folder.
class ContactPicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactPicturePanel(QString folder, QWidget* parent = nullptr);

    PictureBox* picture() const { return m_picture; }
    // A missing or unreadable picture shows the placeholder and stops nothing.
    void showPicture(const QString& path);

Q_SIGNALS:
    // "Open Image" chose a picture, which shows already.
    void pictureChosen(const QString& path);
    // "Save Image" is over, whatever the user answered.
    void saveFinished();

private:
    void choosePicture();
    void savePicture();

    QString m_folder;
    PictureBox* m_picture = nullptr;
};

} // namespace norvane::gui
