#include "gui/collections/movies/movie_side_panel.h"

#include <QFormLayout>
#include <QLineEdit>

namespace norvane::gui {

namespace {
const char* const kTitleCopies[] = {"Search1", "Movie_Image", "Movie_Search", "Torrent_Search",
                                    "LabeledEdit1"};
} // namespace

MovieSidePanel::MovieSidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MovieSidePanel"));
    auto* form = new QFormLayout(this);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Edit10"));
    m_search->setToolTip(QStringLiteral("Serch for your Movies in your list"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(QStringLiteral("Search:"));
    form->addRow(QStringLiteral("Search:"), m_search);
    const std::pair<const char*, const char*> fields[] = {
        {"Search1", "YouTube Trailer:"},        {"Movie_Image", "DVD Cover Search"},
        {"Movie_Search", "Movie Info Search:"}, {"Torrent_Search", "Download Movie:"},
        {"LabeledEdit1", "Search IMDb"},        {"Edit11", "IMDb Trailer Link:"}};
    for (const auto& [name, label] : fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(QLatin1String(label));
        form->addRow(QLatin1String(label), edit);
    }
}

QLineEdit* MovieSidePanel::field(const QString& objectName) const {
    return findChild<QLineEdit*>(objectName);
}

void MovieSidePanel::mirrorTitle(const QString& title) {
    for (const char* name : kTitleCopies)
        if (QLineEdit* e = field(QLatin1String(name)))
            e->setText(title);
}

void MovieSidePanel::mirrorTrailer(const QString& link) {
    if (QLineEdit* e = field(QStringLiteral("Edit11")))
        e->setText(link);
}

} // namespace norvane::gui
