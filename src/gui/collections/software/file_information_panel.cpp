/*
 * A hidden-by-default frame that shows facts about one file. Its caption label holds the file's
 * path. `slideOut` shows the frame and replaces the read-only memo's text with the lines
 * `tools::fileInformationLines` gives for that path, joined by newlines. The Close button only
 * hides the frame, so the caption and memo stay until the next `slideOut`.
 */
#include "gui/collections/software/file_information_panel.h"

#include "tools/desktop/file_information.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

FileInformationPanel::FileInformationPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ExeFileInformation_Panel"));
    setFrameShape(QFrame::StyledPanel);
    m_caption = new QLabel(QStringLiteral("EXE File Information"), this);
    m_caption->setObjectName(QStringLiteral("ExeFileInformation_Caption"));
    m_caption->setWordWrap(true);
    // Plain text keeps a path with `<` or `&` from being read as rich text.
    m_caption->setTextFormat(Qt::PlainText);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("s15"));
    m_memo->setReadOnly(true);
    m_memo->setAccessibleName(QStringLiteral("File information"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("ExeFileInformation_Close"));
    close->setText(QStringLiteral("Close"));
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_memo, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    hide();
}

QString FileInformationPanel::caption() const {
    return m_caption->text();
}

void FileInformationPanel::setCaption(const QString& path) {
    m_caption->setText(path);
}

// The facts are worked out from whatever the caption holds at call time, so `setCaption` must come
// first for a new file.
void FileInformationPanel::slideOut(bool fromWindow) {
    show();
    m_memo->setPlainText(
        tools::fileInformationLines(caption(), fromWindow).join(QLatin1Char('\n')));
}

} // namespace norvane::gui
