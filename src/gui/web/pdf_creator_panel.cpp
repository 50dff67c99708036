/*
 * Builds the PDF creator panel and carries its two actions. Open File reads a chosen text file
 * into the Source_PDF editor. PDF Convert splits the editor's text into lines and writes them as a
 * PDF through collections::writeTextPdf. Both actions start from a file dialog and stop quietly
 * when it is cancelled. A read or write failure shows the IoResult message and leaves the panel as
 * it was. The file-name label shows the last file opened or written, and a successful conversion
 * emits created with the saved path.
 */
#include "gui/web/pdf_creator_panel.h"

#include "collections/browser/pdf_text_document.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "storage/file_text.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace norvane::gui {

PdfCreatorPanel::PdfCreatorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PDF_Panel"));
    m_fileName = new QLabel(QStringLiteral("File Name:"), this);
    m_fileName->setObjectName(QStringLiteral("PDF_File_Name"));
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An ignored horizontal size policy and a zero minimum width let a long path be clipped
    // instead of widening the panel.
    m_fileName->setMinimumWidth(0);
    m_fileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* open = new QPushButton(QStringLiteral("Open File"), this);
    open->setObjectName(QStringLiteral("PDF_Open_File"));
    auto* convert = new QPushButton(QStringLiteral("PDF Convert"), this);
    convert->setObjectName(QStringLiteral("PDF_Convert"));
    m_source = new QPlainTextEdit(this);
    m_source->setObjectName(QStringLiteral("Source_PDF"));
    m_source->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_source->setAccessibleName(QStringLiteral("PDF source text"));
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addWidget(convert);
    row->addWidget(m_fileName, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_source, 1);
    connect(open, &QPushButton::clicked, this, &PdfCreatorPanel::openFile);
    connect(convert, &QPushButton::clicked, this, &PdfCreatorPanel::convert);
}

void PdfCreatorPanel::openFile() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open"), QString(), QStringLiteral("Text (*.txt)"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (const storage::IoResult r = storage::readFileBytes(path, bytes); !r) {
        showError(this, r.message);
        return;
    }
    // The text and label change only after the read succeeds, so a failed read keeps the previous
    // content and file name.
    m_source->setPlainText(storage::decodeFileText(bytes));
    m_fileName->setText(QStringLiteral("File Name: ") + QFileInfo(path).absoluteFilePath());
    m_source->moveCursor(QTextCursor::Start);
}

void PdfCreatorPanel::convert() {
    QString path = askSaveFileName(this, QStringLiteral("Save As"), QString(),
                                   QStringLiteral("Acrobat Format (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name typed without an extension gets .pdf, so "notes" becomes "notes.pdf"; a name with any
    // suffix, such as "notes.txt", is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const QStringList lines =
        m_source->toPlainText().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (const storage::IoResult r = collections::writeTextPdf(path, lines); !r) {
        showError(this, r.message);
        return;
    }
    showInformation(this, QStringLiteral("Created - PDF Document"),
                    QStringLiteral("PDF document was Created successfully"));
    // The label and the created signal follow only a successful write, and show the path as the
    // dialog returned it plus any added suffix.
    m_fileName->setText(QStringLiteral("File Name: ") + path);
    Q_EMIT created(path);
}

} // namespace norvane::gui
