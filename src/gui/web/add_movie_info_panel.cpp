/*
 * Builds a form of line edits, two pick lists and a month-and-year date picker. Each line edit
 * pushes its text, as it changes, to the movie page through the SetMovieField shell action as a
 * (column, text) pair. The pick lists and the date picker only fill their companion line edits,
 * whose textChanged then does the mirroring. "Add Movie" triggers AddMovieFromBrowser and shows an
 * error when that call returns false.
 */
#include "gui/web/add_movie_info_panel.h"

#include "collections/movies/movie_collection.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/combo_box_fitting.h"
#include "gui/widgets/message_boxes.h"
#include "storage/date_format.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::MovieCollection;

namespace {

// Builds a combo box with no current item, so its placeholder caption shows until the user picks,
// and narrows it with fitComboBoxToNarrowSpace.
QComboBox* pickList(const char* name, const QStringList& items, const QString& caption,
                    QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setPlaceholderText(caption);
    box->setAccessibleName(caption);
    fitComboBoxToNarrowSpace(box);
    return box;
}

} // namespace

AddMovieInfoPanel::AddMovieInfoPanel(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("Browser_Panel"));
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Adds a labelled line edit. A negative column leaves the edit out of mirroring.
    const auto field = [this, form](const char* name, const char* label, int column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(QLatin1String(label));
        form->addRow(QLatin1String(label), edit);
        if (column >= 0)
            connect(edit, &QLineEdit::textChanged, this,
                    [this, column](const QString& text) { mirror(column, text); });
        return edit;
    };
    field("Edit13", "Title:", MovieCollection::Title);
    // setText runs after field() has connected textChanged, so the default "USA" is sent to the
    // movie page during construction.
    field("Edit22", "Country:", MovieCollection::Country)->setText(QStringLiteral("USA"));
    auto* genres = pickList("Genres11", MovieCollection::genres(), QStringLiteral("Genre:"), this);
    // The empty label gives the genre list a row of its own above the Genre edit.
    form->addRow(QString(), genres);
    QLineEdit* genre = field("Edit44", "Genre:", MovieCollection::Genre);
    field("Edit88", "Duration:", MovieCollection::Duration);
    auto* picker = new QDateEdit(QDate::currentDate(), this);
    picker->setObjectName(QStringLiteral("Country11"));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MMMM   yyyy"));
    picker->setAccessibleName(QStringLiteral("Release date picker"));
    form->addRow(QStringLiteral("Release Date:"), picker);
    // This edit has an empty label, so it sits under the date picker row and holds the short-form
    // date that the picker sends it.
    QLineEdit* released = field("Edit33", "", MovieCollection::ReleaseDate);
    auto* ratings =
        pickList("Ratings11", MovieCollection::ratings(), QStringLiteral("Ratings:"), this);
    form->addRow(QStringLiteral("Ratings:"), ratings);
    QLineEdit* rating = field("Edit77", "", MovieCollection::Rating);
    field("Edit66", "Cast:", MovieCollection::Cast);
    field("Edit55", "Director:", MovieCollection::Director);
    // With column -1, the Format edit starts as "DVD" but is never mirrored.
    field("Format11", "Format:", -1)->setText(QStringLiteral("DVD")); // not the movie page's
    field("Studio1", "Studio:", MovieCollection::Studio);
    field("Edit99", "Synopsis:", MovieCollection::Synopsis);
    // textActivated fires only on user choices, so the companion edits change only when the user
    // picks from a list.
    connect(genres, &QComboBox::textActivated, genre, &QLineEdit::setText);
    connect(ratings, &QComboBox::textActivated, rating, &QLineEdit::setText);
    // The picker starts on today's date and dateChanged fires only on a change, so Edit33 stays
    // empty until the user moves the picker.
    connect(picker, &QDateEdit::dateChanged, released,
            [released](const QDate& d) { released->setText(storage::shortDateText(d)); });

    auto* add = new QPushButton(QStringLiteral("Add Movie"), this);
    add->setObjectName(QStringLiteral("Add_Movie_Browser"));
    connect(add, &QPushButton::clicked, this, &AddMovieInfoPanel::addMovie);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(add);
    layout->addStretch();
}

void AddMovieInfoPanel::mirror(int column, const QString& text) {
    m_shell.triggerAction(QString::fromLatin1(actions::SetMovieField), QVariantList{column, text});
}

void AddMovieInfoPanel::addMovie() {
    // The error appears whenever triggerAction returns false for AddMovieFromBrowser.
    if (!m_shell.triggerAction(QString::fromLatin1(actions::AddMovieFromBrowser)))
        showError(this, QStringLiteral("The Movie Manager is not available."));
}

} // namespace norvane::gui
