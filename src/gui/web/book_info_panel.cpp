/*
 * Builds a book form whose eight line edits and synopsis box send every change to the book page
 * through the SetBookField action as a (column, text) pair. A cover can be chosen from a file; its
 * path is shown in the picture box and mirrored as the CoverPath column. "Add" triggers
 * AddBookFromBrowser and emits added() only when that call returns true; otherwise an error box
 * appears.
 */
#include "gui/web/book_info_panel.h"

#include "collections/books/book_collection.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::BookCollection;

BookInfoPanel::BookInfoPanel(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("AdvToolPanel19"));
    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // labels and columns are parallel arrays in which entry i of each describes the same edit.
    // Both must keep the same order and the length of 8 that the loop below assumes.
    const std::pair<const char*, const char*> labels[] = {
        {"Edit53", "TITLE:"},     {"Edit51", "AUTHOR:"},       {"Edit48", "SUBJECT:"},
        {"Edit49", "PUBLISHER:"}, {"Edit50", "RELEASE DATE:"}, {"Edit46", "PAGES:"},
        {"Edit45", "PRICE:"},     {"Edit43", "BINDING:"}};
    const int columns[] = {BookCollection::Title,       BookCollection::Author,
                           BookCollection::Subject,     BookCollection::Publisher,
                           BookCollection::ReleaseDate, BookCollection::Pages,
                           BookCollection::Price,       BookCollection::Binding};
    for (int i = 0; i < 8; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(labels[i].first));
        edit->setAccessibleName(QLatin1String(labels[i].second));
        form->addRow(QLatin1String(labels[i].second), edit);
        const int column = columns[i];
        // column is a fresh local on each pass, so each lambda captures the column for its own
        // edit.
        connect(edit, &QLineEdit::textChanged, this,
                [this, column](const QString& text) { mirror(column, text); });
    }
    auto* synopsis = new QPlainTextEdit(this);
    synopsis->setObjectName(QStringLiteral("Memo6"));
    synopsis->setAccessibleName(QStringLiteral("SYNOPSIS:"));
    // The synopsis box is capped at 90 px tall.
    synopsis->setMaximumHeight(90);
    form->addRow(QStringLiteral("SYNOPSIS:"), synopsis);
    // QPlainTextEdit::textChanged carries no text, so the lambda reads the full plain text from
    // the widget on every change.
    connect(synopsis, &QPlainTextEdit::textChanged, this,
            [this, synopsis] { mirror(BookCollection::Synopsis, synopsis->toPlainText()); });
    m_cover = new PictureBox(this);
    m_cover->setObjectName(QStringLiteral("Image11"));
    m_cover->setPlaceholderText(QStringLiteral("No cover"));
    m_cover->setFixedSize(110, 140);

    auto* load = new QPushButton(QStringLiteral("Load Book Cover"), this);
    load->setObjectName(QStringLiteral("Load_Book_Cover_Browser"));
    connect(load, &QPushButton::clicked, this, &BookInfoPanel::loadCover);
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    add->setObjectName(QStringLiteral("Add_Book_Browser"));
    connect(add, &QPushButton::clicked, this, &BookInfoPanel::addBook);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(add);
    buttons->addStretch();
    auto* coverRow = new QHBoxLayout;
    coverRow->addWidget(m_cover);
    coverRow->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(coverRow);
    layout->addStretch();
}

void BookInfoPanel::mirror(int column, const QString& text) {
    m_shell.triggerAction(QString::fromLatin1(actions::SetBookField), QVariantList{column, text});
}

void BookInfoPanel::loadCover() {
    // The book page's cover loader: the same dialog, and the path goes into its cover field.
    const storage::RecordField* f =
        BookCollection::fields().fieldForColumn(BookCollection::CoverPath);
    const QString path = askOpenFileName(this, QStringLiteral("Load Book Cover"),
                                         m_shell.dataFolder().path(f ? f->startFolder : QString()),
                                         f ? f->format : QString());
    // An empty path means the dialog was cancelled, so neither the picture nor the book page
    // changes.
    if (path.isEmpty())
        return;
    m_cover->showPicture(path);
    mirror(BookCollection::CoverPath, path);
}

void BookInfoPanel::addBook() {
    if (!m_shell.triggerAction(QString::fromLatin1(actions::AddBookFromBrowser))) {
        showError(this, QStringLiteral("The Book Collection is not available."));
        return;
    }
    // MovieBrowserPage listens for this signal and switches its side tabs back to the Add Movie
    // Info panel.
    Q_EMIT added();
}

} // namespace norvane::gui
