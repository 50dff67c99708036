/*
 * Shows the chosen contact's picture beside "Open Image" and "Save Image" buttons whose dialogs
 * start in m_folder. Opening a file shows it at once and emits pictureChosen with its path. Saving
 * reads the shown file again, encodes it as JPEG in memory and writes it in one atomic save,
 * reporting a missing picture or a failed write in an error box. saveFinished follows every save
 * attempt, including a cancelled dialog.
 */
#include "gui/contacts/contact_book/contact_picture_panel.h"

#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "storage/file_text.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

ContactPicturePanel::ContactPicturePanel(QString folder, QWidget* parent)
    : QWidget(parent), m_folder(std::move(folder)) {
    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("Image2"));
    m_picture->setPlaceholderText(QStringLiteral("No picture"));
    m_picture->setMinimumSize(90, 100);
    // A fixed band: the height below it belongs to the detail grid.
    setFixedHeight(110);
    auto* open = new QToolButton(this);
    open->setObjectName(QStringLiteral("SpeedButton1"));
    open->setText(QStringLiteral("Open Image"));
    connect(open, &QToolButton::clicked, this, &ContactPicturePanel::choosePicture);
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("SpeedButton2"));
    save->setText(QStringLiteral("Save Image"));
    connect(save, &QToolButton::clicked, this, &ContactPicturePanel::savePicture);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_picture, 1);
    row->addLayout(buttons);
}

void ContactPicturePanel::showPicture(const QString& path) {
    m_picture->showPicture(path);
}

void ContactPicturePanel::choosePicture() {
    const QString path = askOpenFileName(this, QStringLiteral("Open Image"), m_folder,
                                         QStringLiteral("JPEG (*.jpg)"));
    // A cancelled dialog leaves the current picture and emits nothing.
    if (path.isEmpty())
        return;
    m_picture->showPicture(path);
    Q_EMIT pictureChosen(path);
}

void ContactPicturePanel::savePicture() {
    QString name = askSaveFileName(this, QStringLiteral("Save Image"), m_folder,
                                   QStringLiteral("JPEG (*.jpg)"));
    // A cancelled dialog skips straight to saveFinished.
    if (!name.isEmpty()) {
        // The picture is always written as JPEG, so the name gets that extension once.
        if (!name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            name += QStringLiteral(".jpg");
        // The picture is read from the shown file's path, not taken from what the box paints; e.g.
        // "photo" has become "photo.jpg" above, while "photo.JPG" is kept as it is.
        const QImage picture(m_picture->picturePath());
        // The placeholder or an unreadable file gives the error and writes nothing.
        if (m_picture->isShowingPlaceholder() || picture.isNull()) {
            showError(this, QStringLiteral("There is no contact picture to save."));
        } else {
            // Encoded in memory and saved whole: a failed save never leaves half a picture
            // where the user's file was.
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // If encoding fails, a failure result stands in for the save and the target file is
            // never touched.
            const bool encoded = picture.save(&buffer, "JPG");
            const storage::IoResult saved =
                encoded ? storage::saveFileAtomically(name, jpeg) : storage::IoResult::failure({});
            if (!saved)
                showError(this, QStringLiteral("The picture could not be saved as %1.").arg(name));
        }
    }
    // Emitted after cancel, error and success alike.
    Q_EMIT saveFinished();
}

} // namespace norvane::gui
