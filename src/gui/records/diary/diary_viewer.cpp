/*
 * Builds the diary's viewer: a row of icon-only tool buttons over a read-only plain-text memo.
 * New, Open and Save are only passed on as signals for the owning page to handle. Cut, Copy,
 * Paste, Undo and Redo go straight to the memo's own slots. Find, Replace, Print and the two HTML
 * actions are handled here, and all of them use the memo's current text.
 */
#include "gui/records/diary/diary_viewer.h"

#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/memo_find_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/plain_text_printing.h"
#include "storage/file_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QIcon>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

// The bar's layout is set up before any addTool call, because addTool appends each button through
// m_bar->layout().
DiaryViewer::DiaryViewer(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("DiaryViewerToolBar"));
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    column->addWidget(m_bar);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("AdvMemo1"));
    // Read-only: text reaches the memo through showLines or through the page setting it directly.
    m_memo->setReadOnly(true);
    column->addWidget(m_memo, 1);

    connect(addTool("spbNew1", QStringLiteral("New"), "document-new"), &QToolButton::clicked, this,
            &DiaryViewer::newClicked);
    connect(addTool("spbOpen1", QStringLiteral("Open"), "document-open"), &QToolButton::clicked,
            this, &DiaryViewer::openClicked);
    connect(addTool("spbSave1", QStringLiteral("Save"), "document-save"), &QToolButton::clicked,
            this, &DiaryViewer::saveClicked);
    connect(addTool("spbCut1", QStringLiteral("Cut"), "edit-cut"), &QToolButton::clicked, m_memo,
            &QPlainTextEdit::cut);
    connect(addTool("spbCopy1", QStringLiteral("Copy"), "edit-copy"), &QToolButton::clicked, m_memo,
            &QPlainTextEdit::copy);
    connect(addTool("spbPaste1", QStringLiteral("Paste"), "edit-paste"), &QToolButton::clicked,
            m_memo, &QPlainTextEdit::paste);
    connect(addTool("spbUndo1", QStringLiteral("Undo"), "edit-undo"), &QToolButton::clicked, m_memo,
            &QPlainTextEdit::undo);
    connect(addTool("spbRedo1", QStringLiteral("Redo"), "edit-redo"), &QToolButton::clicked, m_memo,
            &QPlainTextEdit::redo);
    connect(addTool("SpeedButton3a", QStringLiteral("Find"), "edit-find"), &QToolButton::clicked,
            this, &DiaryViewer::openFind);
    connect(addTool("SpeedButton7a", QStringLiteral("Find and replace"), "edit-find-replace"),
            &QToolButton::clicked, this, &DiaryViewer::openReplace);
    // A lambda is needed because clicked's bool argument cannot be passed as a QPrinter pointer.
    // With the default null printer, print asks for one first.
    connect(addTool("SpeedButton8a", QStringLiteral("Print"), "document-print"),
            &QToolButton::clicked, this, [this] { print(); });
    connect(addTool("SpeedButton9a", QStringLiteral("Export to HTML"), "text-html"),
            &QToolButton::clicked, this, &DiaryViewer::exportHtml);
    connect(addTool("SpeedButton12a", QStringLiteral("Copy as HTML to clipboard"), "edit-copy"),
            &QToolButton::clicked, this, &DiaryViewer::copyHtml);
    // The stretch keeps the buttons packed at the left end of the bar.
    row->addStretch(1);
}

// The hint is the tooltip, the accessible name and the button text; the button still shows only
// its icon.
QToolButton* DiaryViewer::addTool(const char* name, const QString& hint, const char* icon) {
    auto* button = new QToolButton(m_bar);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setText(hint);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    m_bar->layout()->addWidget(button);
    return button;
}

void DiaryViewer::showLines(const QStringList& lines) {
    // Joining with newlines reverses the split that print and the page's memoLines perform.
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
}

QString DiaryViewer::html() const {
    // QTextDocument::toHtml gives a complete HTML document of the memo.
    return m_memo->document()->toHtml();
}

void DiaryViewer::copyHtml() {
    // The clipboard takes ownership of the mime data. The plain-text format gets the same HTML
    // markup, so a plain paste inserts the markup.
    auto* data = new QMimeData;
    data->setHtml(html());
    data->setText(html());
    QApplication::clipboard()->setMimeData(data);
}

void DiaryViewer::exportHtml() {
    const QString path =
        askSaveFileName(this, QStringLiteral("Export to HTML"), QString(),
                        QStringLiteral("HTML files (*.html *.htm);;All files (*)"));
    // A cancelled dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // The HTML is written as UTF-8 through saveFileAtomically. A failure's message is shown;
    // success is silent.
    if (const storage::IoResult r = storage::saveFileAtomically(path, html().toUtf8()); !r)
        showError(this, r.message);
}

void DiaryViewer::openFind() {
    // Each click makes a new non-modal dialog that deletes itself when closed, so several may be
    // open over the same memo.
    auto* dialog = new MemoFindDialog(
        m_memo, MemoFindDialog::Mode::Find,
        QStringLiteral("Finished searching the document. The search item was not found."), this);
    dialog->setObjectName(QStringLiteral("DiaryFindDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void DiaryViewer::openReplace() {
    auto* dialog = new MemoFindDialog(m_memo, MemoFindDialog::Mode::Replace,
                                      QStringLiteral("Text not found"), this);
    dialog->setObjectName(QStringLiteral("DiaryReplaceDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void DiaryViewer::print(QPrinter* printer) {
    PlainTextPrintJob job;
    job.dialogTitle = QStringLiteral("Print");
    job.documentName = QStringLiteral("Diary");
    // The print job gets one entry per memo line and the memo's font.
    job.lines = m_memo->toPlainText().split(QLatin1Char('\n'));
    job.font = m_memo->font();
    printPlainText(this, printer, job);
}

} // namespace norvane::gui
