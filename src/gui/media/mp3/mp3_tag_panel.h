#pragma once

#include "media/mp3/id3v1_tag.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace norvane::gui {

// The "Tagger" panel: the ID3v1 fields of the selected file as edits, the genre list, whether
// the file has a tag and its version, and the button that saves the edits.
class Mp3TagPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit Mp3TagPanel(QWidget* parent = nullptr);

    // Shows a tag read from a file.
    void showTag(const media::Id3v1Tag& tag);
    // The tag the edits describe: fields as typed (cut to width when written), the track only
    // when it is a whole number from 1 to 255, the empty genre entry as no genre.
    media::Id3v1Tag editedTag() const;

Q_SIGNALS:
    void saveClicked();

private:
    QLineEdit* m_title;
    QLineEdit* m_artist;
    QLineEdit* m_album;
    QLineEdit* m_year;
    QLineEdit* m_track;
    QLineEdit* m_comment;
    QComboBox* m_genre;
    QLineEdit* m_exists;
    QLineEdit* m_version;
};

} // namespace norvane::gui
