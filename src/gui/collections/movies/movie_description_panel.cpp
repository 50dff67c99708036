#include "gui/collections/movies/movie_description_panel.h"

#include "gui/widgets/message_boxes.h"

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
    connect(print, &QToolButton::clicked, this, [this] { this->print(); });
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("Close"));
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
    QString shown = text;
    m_memo->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString MovieDescriptionPanel::description() const {
    return m_memo->toPlainText();
}

void MovieDescriptionPanel::print(QPrinter* printer) {
    QPrinter ownPrinter;
    if (!printer) {
        QPrintDialog dialog(&ownPrinter, this);
        dialog.setWindowTitle(QStringLiteral("Movie Description"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        printer = &ownPrinter;
    }
    printer->setDocName(QStringLiteral("Movie Description"));
    QPainter painter;
    if (!painter.begin(printer)) {
        showError(this, QStringLiteral("The printer could not be started."));
        return;
    }
    // One plain text line per memo line, in the memo's font, with a new page when one is full.
    painter.setFont(QFont(m_memo->font(), printer));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const QString& line : m_memo->toPlainText().split(QLatin1Char('\n'))) {
        if (y > page.height()) {
            printer->newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, metrics.elidedText(line, Qt::ElideRight, page.width()));
        y += metrics.lineSpacing();
    }
    painter.end();
}

} // namespace norvane::gui
