/*
 * Builds the credit card page as a LockedPage. The page owns a CreditCardBook, which supplies the
 * store that lockBehind puts behind the password and the table that the view shows. Values flow
 * through a single list: fieldValues gathers the entry fields and the comments for add and edit,
 * and setFieldValues puts a list back for table clicks, search hits, deletions and clearing. The
 * card preview follows four of the line edits as they are typed in, and it slides in when the
 * entry area is pressed.
 */
#include "gui/records/credit_cards/credit_card_page.h"

#include "gui/records/credit_cards/credit_card_preview.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/page_commands.h"
#include "gui/widgets/record_table_view.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace norvane::gui {

using records::CreditCardBook;

namespace {

constexpr auto Row = CommandPlace::ButtonRow;

// Field 8 is built as an editable drop-down instead of a line edit. Field 10's text is what "Copy
// Card Number" copies. Labels longer than 20 characters take their own row.
constexpr int kCardType = 8;
constexpr int kCardNumber = 10;
constexpr int kLongLabel = 20; // characters

// The LockedPage description: the page's name and its locked name, the note shown while locked, a
// list of control names, two floating panels, the action that opens the panel, and the book's
// password and table file names.
const LockedPageDescription kDescription = {
    "Credit_Card",
    "Credit_Card_Locked",
    "The credit cards are locked. Open them with \"Credit Card Manager\".",
    {"Credit_Password", "Credit Card Password", "Label74", "Credit_PAss", "Button6", "Label76",
     "Change your password", "Memo2a", "Label75", "Memo3a", "Button2a", "Button4a"},
    FloatingPanel::CreditCardPassword,
    FloatingPanel::VaultPassword,
    actions::OpenCreditCardPanel,
    CreditCardBook::kPasswordFile,
    CreditCardBook::kTableFile};

} // namespace

// The book is created from the data folder with the given key-derivation limits. Search looks only
// at columns 0 and 7. A hit makes column 0 of that row current and then loads it just as a click
// on that cell would.
CreditCardPage::CreditCardPage(ShellContext& shell, QWidget* parent, records::KdfLimits limits)
    : LockedPage(shell, kDescription, parent),
      m_book(std::make_unique<CreditCardBook>(shell.dataFolder(), limits)) {
    lockBehind(m_book->store(), buildContent());
    // The name and the bank: never the number, the date or the codes.
    joinSearch(m_book->table(), QStringLiteral("Credit Cards"), {0, 7}, [this](int row) {
        m_book->table().setCurrentCell(0, row);
        tableClicked(0, row);
    });
}

QWidget* CreditCardPage::buildContent() {
    auto* content = new QWidget(this);
    auto* toolbar =
        commandRow(content, {{Row, "Credit1", QStringLiteral("Add"), QStringLiteral("New Password"),
                              [this] { addCard(); }},
                             {Row, "Credit2", QStringLiteral("Edit"),
                              QStringLiteral("Edit Password"), [this] { editCard(); }},
                             {Row, "Credit3", QStringLiteral("Delete"),
                              QStringLiteral("Delete Password"), [this] { deleteCard(); }},
                             {Row, "Credit_Copy", QStringLiteral("Copy Card Number"),
                              QStringLiteral("Copy the card number; the clipboard forgets it "
                                             "after 30 seconds"),
                              [this] { copySecret(m_fields[kCardNumber]->text()); }},
                             {Row, "Credit4", QStringLiteral("Save as HTML"),
                              QStringLiteral("Save as HTML Page"), [this] { saveAsHtml(); }},
                             {Row, "Credit5", QStringLiteral("Change Password"),
                              QStringLiteral("Change Password"), [this] { changePassword(); }}});
    toolbar->addStretch();

    m_view = new RecordTableView(content);
    m_view->setObjectName(QStringLiteral("Credit_Stringgrid"));
    m_view->setRecordTable(&m_book->table());

    // The table over the fields at the left, the card picture over the comments at the right:
    // each part gets the page's whole height, and the fields scroll as a whole when the page
    // is too small for them.
    m_preview = new CreditCardPreview(content);
    auto* entry = new QScrollArea(content);
    entry->setWidget(buildEntryArea());
    entry->setWidgetResizable(true);
    entry->setFrameShape(QFrame::NoFrame);
    // The table gives way first: at the window's own size every field shows.
    // (A line more for the long label, which the hint counts as one line.)
    entry->setMinimumHeight(entry->widget()->sizeHint().height() +
                            entry->fontMetrics().lineSpacing());
    auto* split = new QSplitter(Qt::Vertical, content);
    split->addWidget(m_view);
    split->addWidget(entry);
    // All extra height goes to the table. Neither part can be collapsed, so the fields keep at
    // least their minimum height.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);

    m_comments = new QPlainTextEdit(content);
    m_comments->setObjectName(QStringLiteral("CrediMemo"));
    auto* commentsLabel = new QLabel(QStringLiteral("Comments:"), content);
    commentsLabel->setBuddy(m_comments);
    auto* side = new QVBoxLayout;
    side->addWidget(m_preview);
    side->addWidget(commentsLabel);
    side->addWidget(m_comments, 1);

    auto* body = new QHBoxLayout;
    // The splitter takes the spare width, and the preview and comments column keeps its natural
    // width.
    body->addWidget(split, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(toolbar);
    layout->addLayout(body, 1);

    connect(m_view, &RecordTableView::recordClicked, this, &CreditCardPage::tableClicked);
    return content;
}

// Lays out the columns before the comments column as label and field pairs. A press anywhere on
// this area reaches eventFilter.
QWidget* CreditCardPage::buildEntryArea() {
    m_entryArea = new QWidget(this);
    m_entryArea->setObjectName(QStringLiteral("AdvSmoothPanel43"));
    m_entryArea->installEventFilter(this);
    auto* grid = new QGridLayout(m_entryArea);
    grid->setContentsMargins(4, 4, 4, 4);
    // Next free grid row for each pair of columns: index 0 for fields 0 to 6, index 1 for fields 7
    // to 13.
    int rows[2] = {0, 0};
    for (int c = 0; c < CreditCardBook::kCommentsColumn; ++c) {
        const storage::RecordField& column = CreditCardBook::fields().fields[c];
        QWidget* field = nullptr;
        if (c == kCardType) {
            m_cardType = new QComboBox(m_entryArea);
            m_cardType->setEditable(true);
            m_cardType->addItems(CreditCardBook::cardTypes());
            // No card type is preselected, and the editable text starts empty.
            m_cardType->setCurrentIndex(-1);
            m_cardType->setEditText(QString());
            field = m_cardType;
        } else {
            m_fields[c] = new QLineEdit(m_entryArea);
            if (column.maxLength > 0)
                m_fields[c]->setMaxLength(column.maxLength);
            // Room for the longest text the field takes (an address for as much as a name).
            const int characters = std::max(column.maxLength > 0 ? column.maxLength : 20, 10);
            m_fields[c]->setMinimumWidth(
                m_fields[c]->fontMetrics().averageCharWidth() * characters + 10);
            field = m_fields[c];
        }
        field->setObjectName(column.control);
        auto* label = new QLabel(column.label(), m_entryArea);
        label->setBuddy(field);
        // Two columns of seven fields. A long label ("Credit Card Financial Company Name:")
        // sits above its field rather than taking the fields' width.
        const int pair = c / 7;
        int& row = rows[pair];
        // A label over 20 characters spans both columns of its pair, and the label and the field
        // each use a row.
        if (column.label().size() > kLongLabel) {
            // Two lines at most, never the width of the whole text.
            label->setWordWrap(true);
            // About half the text's width plus eight characters, so the label wraps onto two
            // lines.
            label->setMaximumWidth(label->fontMetrics().horizontalAdvance(column.label()) / 2 +
                                   label->fontMetrics().averageCharWidth() * 8);
            // The grid does not ask a label spanning two columns for its height at its width.
            label->setMinimumHeight(label->heightForWidth(label->maximumWidth()));
            grid->addWidget(label, row++, pair * 2, 1, 2);
            grid->addWidget(field, row++, pair * 2, 1, 2);
        } else {
            grid->addWidget(label, row, pair * 2);
            grid->addWidget(field, row++, pair * 2 + 1);
        }
    }
    // The field columns take the spare width, and the label columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The stretch goes on the first row after the longer of the two columns, so every field stays
    // packed at the top.
    grid->setRowStretch(std::max(rows[0], rows[1]), 1);

    // The card type at index 8 is a drop-down and is not connected, so the preview shows only the
    // bank, holder, number and expiry.
    connect(m_fields[7], &QLineEdit::textChanged, m_preview, &CreditCardPreview::setBankName);
    connect(m_fields[9], &QLineEdit::textChanged, m_preview, &CreditCardPreview::setHolder);
    connect(m_fields[10], &QLineEdit::textChanged, m_preview, &CreditCardPreview::setCardNumber);
    connect(m_fields[11], &QLineEdit::textChanged, m_preview, &CreditCardPreview::setExpiry);
    return m_entryArea;
}

// The press is only observed, not consumed, so the clicked field still gets it.
bool CreditCardPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_entryArea && event->type() == QEvent::MouseButtonPress)
        m_preview->slideIn();
    return QWidget::eventFilter(watched, event);
}

// Returns one value for each column before the comments, followed by the comments, so the list has
// kCommentsColumn + 1 entries.
QStringList CreditCardPage::fieldValues() const {
    QStringList values;
    for (int c = 0; c < CreditCardBook::kCommentsColumn; ++c)
        values.append(c == kCardType ? m_cardType->currentText() : m_fields[c]->text());
    // The memo's whole text, with the line breaks of the Windows program.
    values.append(m_comments->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    return values;
}

// Missing entries read as empty strings, so an empty list clears every field and the comments.
void CreditCardPage::setFieldValues(const QStringList& values) {
    for (int c = 0; c < CreditCardBook::kCommentsColumn; ++c) {
        if (c == kCardType)
            m_cardType->setEditText(values.value(c));
        else
            m_fields[c]->setText(values.value(c));
    }
    m_comments->setPlainText(values.value(CreditCardBook::kCommentsColumn));
}

void CreditCardPage::clearShownRecord() {
    setFieldValues({});
}

void CreditCardPage::addCard() {
    report(m_book->addCard(fieldValues()));
}

void CreditCardPage::editCard() {
    report(m_book->editCurrentCard(fieldValues()));
}

// The fields are cleared whether or not the delete succeeded, and the outcome is reported
// afterwards.
void CreditCardPage::deleteCard() {
    const auto change = m_book->deleteCurrentCard();
    setFieldValues({});
    report(change);
}

void CreditCardPage::saveAsHtml() {
    storage::HtmlSettings settings;
    settings.title = QStringLiteral("Credit Cards");
    // The page is written whether or not the settings were confirmed.
    HtmlSettingsDialog::ask(this, settings);
    QString path;
    // exportHtml fills in path, and the page is opened on the desktop only when the export
    // succeeded.
    const auto change = m_book->exportHtml(settings, &path);
    report(change);
    if (change.ok())
        openFileWithDesktop(path);
}

// When cardAtClick gives no values, the fields keep what they showed.
void CreditCardPage::tableClicked(int column, int row) {
    if (const auto values = m_book->cardAtClick(column, row))
        setFieldValues(*values);
}

// The registry's factory uses the default interactive key-derivation limits.
QWidget* createCreditCardPage(ShellContext& shell, QWidget* parent) {
    return new CreditCardPage(shell, parent);
}

} // namespace norvane::gui
