/*
 * Adds the movie-only input widgets to the kit's edit panel: genre and rating drop-downs, a
 * release-date picker and a read-only "Format:" field. Each picker sits after the read-only field
 * it fills and writes into that field only when it changes. The Format field is returned so the
 * page can read it.
 */
#include "gui/collections/movies/movie_pickers.h"

#include "collections/movies/movie_collection.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/combo_box_fitting.h"
#include "storage/date_format.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace norvane::gui {

using collections::MovieCollection;

namespace {

QComboBox* pickList(const QString& name, const QStringList& items, const QString& caption,
                    QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // With no current item, the placeholder caption shows until the user picks.
    box->setCurrentIndex(-1);
    box->setPlaceholderText(caption);
    box->setToolTip(caption);
    box->setAccessibleName(caption);
    // The ratings run to sixty characters; the panel is far narrower.
    fitComboBoxToNarrowSpace(box);
    return box;
}

} // namespace

QLineEdit* addMoviePickers(CollectionEditPanel* fields) {
    auto* genres = pickList(QStringLiteral("Genres"), MovieCollection::genres(),
                            QStringLiteral("Genre:"), fields);
    auto* ratings = pickList(QStringLiteral("Ratings"), MovieCollection::ratings(),
                             QStringLiteral("Ratings:"), fields);
    // The picker starts at today, shown as a full month name and a year.
    auto* date = new QDateEdit(QDate::currentDate(), fields);
    date->setObjectName(QStringLiteral("Country"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("MMMM   yyyy"));
    date->setAccessibleName(QStringLiteral("Release date picker"));
    auto* format = new QLineEdit(QStringLiteral("DVD"), fields);
    format->setObjectName(QStringLiteral("Format1"));
    format->setReadOnly(true);

    // The Edit3, Edit4 and Edit7 controls must already exist in the panel when these rows are
    // inserted after them.
    fields->insertAfter(QStringLiteral("Edit3"), QString(), date);
    fields->insertAfter(QStringLiteral("Edit4"), QString(), genres);
    fields->insertAfter(QStringLiteral("Edit7"), QString(), ratings);
    fields->form()->addRow(QStringLiteral("Format:"), format);

    // A pick copies the item exactly as listed, colons and blanks included.
    auto* genre = static_cast<QLineEdit*>(fields->control(QStringLiteral("Edit4")));
    auto* rating = static_cast<QLineEdit*>(fields->control(QStringLiteral("Edit7")));
    auto* released = static_cast<QLineEdit*>(fields->control(QStringLiteral("Edit3")));
    // textActivated fires only on a user's pick, even a repeat of the same item, and never on a
    // programmatic change.
    QObject::connect(genres, &QComboBox::textActivated, genre, &QLineEdit::setText);
    QObject::connect(ratings, &QComboBox::textActivated, rating, &QLineEdit::setText);
    // dateChanged fires on any change, so the release field gets the short date text whenever the
    // picker moves.
    QObject::connect(date, &QDateEdit::dateChanged, released,
                     [released](const QDate& d) { released->setText(storage::shortDateText(d)); });
    return format;
}

} // namespace norvane::gui
