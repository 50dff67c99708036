/*
 * Builds the "Add Movie" panel from the movie fields of MovieCollection, inside a scroll area. It
 * adds pickers for genre, rating and release date, each placed right after the field it fills
 * (Edit4, Edit7, Edit3). A read-only "Format:" row holds "DVD". The Add and Edit buttons are
 * exposed for the owner to connect, while Close slides the panel in. The panel starts hidden.
 * slideOut() shows it and widens it from 0 to 360 pixels, the range set by its minimum and maximum
 * widths.
 */
#include "gui/collections/movies/movie_edit_panel.h"

#include "collections/movies/movie_collection.h"
#include "gui/widgets/collection_edit_panel.h"
#include "storage/date_format.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::MovieCollection;

namespace {

// Index -1 leaves nothing picked, so the placeholder caption shows until the user chooses.
QComboBox* pickList(const QString& name, const QStringList& items, const QString& caption,
                    QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setPlaceholderText(caption);
    box->setToolTip(caption);
    box->setAccessibleName(caption);
    return box;
}

// Text-only tool button whose tool tip repeats its label.
QToolButton* panelButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

MovieEditPanel::MovieEditPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Add_Movie_Panel"));
    setWindowTitle(QStringLiteral("Add Movie"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(0);
    setMaximumWidth(360);

    m_fields = new CollectionEditPanel(MovieCollection::fields(), this);
    m_genres = pickList(QStringLiteral("Genres"), MovieCollection::genres(),
                        QStringLiteral("Genre:"), this);
    m_ratings = pickList(QStringLiteral("Ratings"), MovieCollection::ratings(),
                         QStringLiteral("Ratings:"), this);
    // Starts at today's date; the dateChanged connection is made later, so the Edit3 field stays
    // empty until the user changes the date.
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("Country"));
    m_date->setCalendarPopup(true);
    // Shows only the full month name and the year.
    m_date->setDisplayFormat(QStringLiteral("MMMM   yyyy"));
    m_date->setAccessibleName(QStringLiteral("Release date picker"));
    // Nothing in this file changes this field, and it is read-only, so format() returns "DVD".
    m_format = new QLineEdit(QStringLiteral("DVD"), this);
    m_format->setObjectName(QStringLiteral("Format1"));
    m_format->setReadOnly(true);

    // Each picker goes right after its field with no label of its own.
    m_fields->insertAfter(QStringLiteral("Edit3"), QString(), m_date);
    m_fields->insertAfter(QStringLiteral("Edit4"), QString(), m_genres);
    m_fields->insertAfter(QStringLiteral("Edit7"), QString(), m_ratings);
    m_fields->form()->addRow(QStringLiteral("Format:"), m_format);

    // A pick copies the item exactly as listed, colons and blanks included.
    auto* genre = static_cast<QLineEdit*>(m_fields->control(QStringLiteral("Edit4")));
    // These controls are assumed to be QLineEdit; the static_cast does no check.
    auto* rating = static_cast<QLineEdit*>(m_fields->control(QStringLiteral("Edit7")));
    auto* released = static_cast<QLineEdit*>(m_fields->control(QStringLiteral("Edit3")));
    // textActivated fires only on a user pick, not on index changes made in code.
    connect(m_genres, &QComboBox::textActivated, genre, &QLineEdit::setText);
    connect(m_ratings, &QComboBox::textActivated, rating, &QLineEdit::setText);
    // The release field gets the short date text of the picked date.
    connect(m_date, &QDateEdit::dateChanged, released,
            [released](const QDate& d) { released->setText(storage::shortDateText(d)); });

    // These two buttons are not connected here; the owner connects them through addButton() and
    // editButton().
    m_add = panelButton(QStringLiteral("AdvToolButton111a"), QStringLiteral("Add New Movie"), this);
    m_edit = panelButton(QStringLiteral("AdvToolButton111b"), QStringLiteral("Edit Movie"), this);
    auto* close = panelButton(QStringLiteral("Add_Movie_Close"), QStringLiteral("Close"), this);
    connect(close, &QToolButton::clicked, this, &MovieEditPanel::slideIn);

    auto* title = new QLabel(QStringLiteral("<b>Add Movie</b>"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addStretch(1);
    buttons->addWidget(close);
    // The field list scrolls inside the 360-pixel limit instead of stretching the panel.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_fields);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // Hidden at start so the first slideOut() passes its visibility check.
    hide();
}

QString MovieEditPanel::format() const {
    return m_format->text();
}

void MovieEditPanel::slideOut() {
    // A second call while the panel is open does not restart the animation.
    if (isVisible())
        return;
    show();
    // The animation is parented to the panel and deletes itself when it stops.
    auto* anim = new QPropertyAnimation(this, "maximumWidth", this);
    anim->setDuration(150);
    anim->setStartValue(0);
    anim->setEndValue(360);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    // Focus goes to the first movie field, which must exist in the movie description.
    m_fields->control(QStringLiteral("Edit1"))->setFocus();
}

void MovieEditPanel::slideIn() {
    // Hides at once with no animation; maximumWidth stays at 360 from the last slide-out.
    hide();
}

} // namespace norvane::gui
