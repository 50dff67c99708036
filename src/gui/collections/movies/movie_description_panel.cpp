/*
 * Builds a group box with a read-only memo showing a movie description, plus Print and Close
 * buttons. setDescription() turns CR LF pairs into single newlines before showing the text.
 * print() splits the memo text at each newline and passes the lines, the memo font and the titles
 * to printPlainText.
 */
#include "gui/collections/movies/movie_description_panel.h"

#include "gui/widgets/message_boxes.h"
#include "gui/widgets/plain_text_printing.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

MovieDescriptionPanel::MovieDescriptionPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Movie Description Print"), parent) {
    setObjectName(QStringLiteral("Movie_Description_Print"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1a"));
    m_memo->setReadOnly(true);
    m_memo->setDocumentTitle(QStringLiteral("Movie Description"));
    auto* print = new QToolButton(this);
    print->setObjectName(QStringLiteral("Movie_Print1"));
    print->setText(QStringLiteral("&Print"));
    // The lambda calls print() with no arguments, so the null printer default applies; clicked's
    // bool never reaches the printer parameter.
    connect(print, &QToolButton::clicked, this, [this] { this->print(); });
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("Close"));
    // Close only hides the panel; its text stays for the next showing.
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
}

void MovieDescriptionPanel::setDescription(const QString& text) {
    // Copied because QString::replace changes its string in place and `text` is const; "a\r\nb"
    // becomes "a\nb".
    QString shown = text;
    m_memo->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString MovieDescriptionPanel::description() const {
    return m_memo->toPlainText();
}

void MovieDescriptionPanel::print(QPrinter* printer) {
    // The split yields one entry per memo line; an empty memo still gives a single empty line.
    printPlainText(this, printer,
                   {QStringLiteral("Movie Description"), QStringLiteral("Movie Description"),
                    m_memo->toPlainText().split(QLatin1Char('\n')), m_memo->font(), true});
}

} // namespace norvane::gui
