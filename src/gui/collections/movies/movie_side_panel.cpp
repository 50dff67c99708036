/*
 * Builds the side bar's movie panel as a form of a list search box followed by six web-search
 * rows. Each row pairs a line edit with a "Go" button, and either clicking the button or pressing
 * Enter in the edit emits searchRequested with the button's name and the edit's current text. The
 * page pushes the chosen movie's title into five of the edits and its trailer link into the sixth.
 */
#include "gui/collections/movies/movie_side_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace norvane::gui {

namespace {
// "Edit11" is left out because it holds the trailer link, which mirrorTrailer fills.
const char* const kTitleCopies[] = {"Search1", "Movie_Image", "Movie_Search", "Torrent_Search",
                                    "LabeledEdit1"};
} // namespace

MovieSidePanel::MovieSidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MovieSidePanel"));
    auto* form = new QFormLayout(this);
    // WrapAllRows puts each label above its field in the narrow side bar.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The list search box emits no searchRequested; the page attaches it to the kit's filter.
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Edit10"));
    m_search->setToolTip(QStringLiteral("Serch for your Movies in your list"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(QStringLiteral("Search:"));
    form->addRow(QStringLiteral("Search:"), m_search);
    struct SearchField {
        const char* name;
        const char* label;
        const char* button;
        const char* hint;
    };
    // "Download Movie:" searches a film archive of public-domain films.
    const SearchField fields[] = {
        {"Search1", "YouTube Trailer:", "m1", "Viw the Trailer on YouTube"},
        {"Movie_Image", "DVD Cover Search", "m2", "Search for a DVD Cover for your Movie"},
        {"Movie_Search", "Movie Info Search:", "m3", "Search for your Movie"},
        {"Torrent_Search", "Download Movie:", "m4",
         "Search a film archive of public-domain movies for your Movie"},
        {"LabeledEdit1", "Search IMDb", "m5m6", "Search for information from IMDb"},
        {"Edit11", "IMDb Trailer Link:", "m55", "Click Here to View a Trailer from IMDb"}};
    for (const SearchField& f : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(f.name));
        edit->setAccessibleName(QLatin1String(f.label));
        auto* go = new QToolButton(this);
        go->setObjectName(QLatin1String(f.button));
        go->setText(QStringLiteral("Go"));
        go->setToolTip(QLatin1String(f.hint));
        go->setAccessibleName(QLatin1String(f.hint));
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(go);
        form->addRow(QLatin1String(f.label), row);
        // Copied into a QString so the lambda owns it. The edit's text is read at click time, not
        // when the row is built.
        const QString button = QLatin1String(f.button);
        connect(go, &QToolButton::clicked, this,
                [this, button, edit] { Q_EMIT searchRequested(button, edit->text()); });
        // Pressing Enter goes through the button's click, so both paths emit the same signal.
        connect(edit, &QLineEdit::returnPressed, go, &QToolButton::click);
    }
}

QLineEdit* MovieSidePanel::field(const QString& objectName) const {
    // findChild searches all descendants and returns null when no QLineEdit has that name.
    return findChild<QLineEdit*>(objectName);
}

void MovieSidePanel::mirrorTitle(const QString& title) {
    // Names with no matching edit are skipped.
    for (const char* name : kTitleCopies)
        if (QLineEdit* e = field(QLatin1String(name)))
            e->setText(title);
}

void MovieSidePanel::mirrorTrailer(const QString& link) {
    if (QLineEdit* e = field(QStringLiteral("Edit11")))
        e->setText(link);
}

} // namespace norvane::gui
