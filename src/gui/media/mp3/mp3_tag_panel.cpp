/*
 * Shows an ID3v1 tag in editable fields and builds a tag back from them. showTag fills every edit
 * and the genre list from a tag read from disk, editedTag reads the edits back through the id3v1
 * helpers, and the save button only re-emits saveClicked, leaving the page to decide what is
 * written and where.
 */
#include "gui/media/mp3/mp3_tag_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace norvane::gui {

namespace {

QLineEdit* edit(QWidget* parent, const char* name, bool readOnly = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

} // namespace

Mp3TagPanel::Mp3TagPanel(QWidget* parent) : QGroupBox(QStringLiteral("Tagger"), parent) {
    setObjectName(QStringLiteral("Tagger"));
    m_title = edit(this, "TitleEdit");
    m_artist = edit(this, "ArtistEdit");
    m_album = edit(this, "AlbumEdit");
    m_year = edit(this, "YearEdit");
    m_track = edit(this, "TrackEdit");
    m_comment = edit(this, "CommentEdit");
    m_genre = new QComboBox(this);
    m_genre->setObjectName(QStringLiteral("ComboBox3"));
    // The leading empty entry is the no-genre choice, so each genre name sits one position later
    // than in the name list; id3v1ListEntryOfGenre and id3v1GenreOfListEntry map between the two.
    m_genre->addItem(QString());
    m_genre->addItems(media::id3v1GenreNames());
    m_exists = edit(this, "TagExistsValue", true);
    m_version = edit(this, "TagVersionValue", true);
    auto* save = new QPushButton(QStringLiteral("&Chang MP3 Tag"), this);
    save->setObjectName(QStringLiteral("MP3_Delete"));
    save->setToolTip(QStringLiteral("Change MP3 Tag"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Title:"), m_title);
    form->addRow(QStringLiteral("Artist:"), m_artist);
    form->addRow(QStringLiteral("Album:"), m_album);
    form->addRow(QStringLiteral("Year:"), m_year);
    form->addRow(QStringLiteral("Track:"), m_track);
    form->addRow(QStringLiteral("Comment:"), m_comment);
    form->addRow(QStringLiteral("Genre:"), m_genre);
    form->addRow(QStringLiteral("Tag Exists:"), m_exists);
    form->addRow(QStringLiteral("Tag Version:"), m_version);
    form->addRow(save);
    connect(save, &QPushButton::clicked, this, &Mp3TagPanel::saveClicked);
}

void Mp3TagPanel::showTag(const media::Id3v1Tag& tag) {
    // Set to Yes because showTag is given only tags read from a file; nothing in this panel sets
    // the field back.
    m_exists->setText(QStringLiteral("Yes"));
    m_version->setText(tag.versionText());
    m_title->setText(tag.title);
    m_artist->setText(tag.artist);
    m_album->setText(tag.album);
    m_year->setText(tag.year);
    m_track->setText(QString::number(tag.track));
    m_comment->setText(tag.comment);
    m_genre->setCurrentIndex(media::id3v1ListEntryOfGenre(tag.genre));
}

media::Id3v1Tag Mp3TagPanel::editedTag() const {
    // Starts from a default-constructed tag, so any field not read from the edits below keeps the
    // default Id3v1Tag gives it.
    media::Id3v1Tag tag;
    tag.title = m_title->text();
    tag.artist = m_artist->text();
    tag.album = m_album->text();
    tag.year = m_year->text();
    tag.comment = m_comment->text();
    tag.track = media::id3v1TrackFromText(m_track->text());
    tag.genre = media::id3v1GenreOfListEntry(m_genre->currentIndex());
    return tag;
}

} // namespace norvane::gui
