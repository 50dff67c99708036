/*
 * Lays out an opened message as eight selectable header labels, a pager holding a read-only plain
 * text memo and a web view, and an attachment panel that stays hidden unless the message has
 * attachments. showMessage keeps a copy of the message, so message(), memoIsHtml() and the indexes
 * emitted for the attachment list all refer to that copy. The two clear methods reset the widgets
 * and the copy together, so what is shown and what is saved cannot drift apart.
 */
#include "gui/mail/pop3/message_view.h"

#include "gui/mail/pop3/mail_web_view.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Object names of the value labels, in the same order as captions and as the indexes showMessage
// writes, from sender at 0 to priority at 7.
const char* const valueNames[8] = {"From_Mail",         "Recipients_Mail", "Cc_Mail",
                                   "Subject_Mail",      "Date_Mail",       "Receipt_Mail",
                                   "Organization_Mail", "Priority_Mail"};
const char* const captions[8] = {
    "From:", "To:", "Cc:", "Subject:", "Date:", "Receipt:", "Organization:", "Priority:"};

} // namespace

MessageView::MessageView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QGridLayout;
    // Two caption and value pairs per grid row: for i = 5 the caption goes to row 2, column 2 and
    // the value to row 2, column 3, so eight pairs fill four rows and columns 0 to 3.
    for (int i = 0; i < 8; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        m_values[i] = new QLabel(this);
        m_values[i]->setObjectName(QString::fromLatin1(valueNames[i]));
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Header text from a message is shown as plain text, never as rich text markup.
        m_values[i]->setTextFormat(Qt::PlainText);
        caption->setBuddy(m_values[i]);
        fields->addWidget(caption, i / 2, (i % 2) * 2);
        fields->addWidget(m_values[i], i / 2, (i % 2) * 2 + 1);
    }
    // Only the value columns 1 and 3 take spare width, so the caption columns keep their natural
    // size.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);

    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1_Mail"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("AdvMemo1_Mail"));
    m_memo->setReadOnly(true);
    m_pager->addTab(m_memo, QStringLiteral("Email Text"));
    m_web = new MailWebView(this);
    m_pager->addTab(m_web, QStringLiteral("Web"));
    connect(m_pager, &QTabWidget::currentChanged, this, &MessageView::pagerChanged);
    // Stretch 1 gives the pager all spare height; the header grid and attachment panel keep their
    // own size.
    layout->addWidget(m_pager, 1);

    m_attachments = new QWidget(this);
    m_attachments->setObjectName(QStringLiteral("pnlAttachments"));
    auto* attachmentLayout = new QVBoxLayout(m_attachments);
    attachmentLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_save = new QPushButton(QStringLiteral("Save Attachments"), m_attachments);
    m_save->setObjectName(QStringLiteral("Atach1"));
    m_count = new QLabel(QStringLiteral("Attachments:"), m_attachments);
    m_count->setObjectName(QStringLiteral("Label1_Mail"));
    row->addWidget(m_save);
    row->addWidget(m_count);
    row->addStretch(1);
    attachmentLayout->addLayout(row);
    m_parts = new QTreeWidget(m_attachments);
    m_parts->setObjectName(QStringLiteral("lvMessageParts"));
    m_parts->setHeaderLabels({QStringLiteral("Fille Name"), QStringLiteral("Content Type")});
    m_parts->setRootIsDecorated(false);
    // Several rows can be selected at once, which chosenAttachments turns into several saves.
    m_parts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_parts->setMaximumHeight(110);
    m_parts->header()->resizeSection(0, 260);
    attachmentLayout->addWidget(m_parts);
    // The row index equals the index into m_message.attachments, because showMessage adds one
    // top-level item per attachment in the same order.
    connect(m_parts, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        Q_EMIT attachmentActivated(m_parts->indexOfTopLevelItem(item));
    });
    m_attachments->hide();
    layout->addWidget(m_attachments);
}

// The header labels and the other fields of m_message keep their values; afterwards memoIsHtml
// reads false and the list and attachments are empty.
void MessageView::clearTextAndAttachments() {
    m_memo->clear();
    m_parts->clear();
    m_message.text.clear();
    m_message.textIsHtml = false;
    m_message.attachments.clear();
}

void MessageView::clearMessage() {
    clearTextAndAttachments();
    // Resetting the whole copy after the partial clear makes every field default, not only text
    // and attachments.
    m_message = {};
    for (QLabel* label : m_values)
        label->clear();
    m_attachments->hide();
}

void MessageView::showMessage(const mail::MailMessage& message) {
    // Clearing first removes the previous message's attachment items; otherwise they would stay in
    // front of the new ones and shift every emitted index.
    clearMessage();
    m_message = message;
    m_values[0]->setText(message.from);
    m_values[1]->setText(message.to.join(QStringLiteral(", ")));
    m_values[2]->setText(message.cc.join(QStringLiteral(", ")));
    m_values[3]->setText(message.subject);
    // An invalid date leaves the label empty; a valid one is shown in local time.
    m_values[4]->setText(message.date.isValid() ? message.date.toLocalTime().toString(
                                                      QStringLiteral("dd MMM yyyy hh:mm:ss"))
                                                : QString());
    m_values[5]->setText(message.receipt);
    m_values[6]->setText(message.organization);
    // The priority is always written as a number, including 0.
    m_values[7]->setText(QString::number(message.priority));
    m_memo->setPlainText(message.text);
    for (const mail::MailAttachment& attachment : message.attachments) {
        auto* item = new QTreeWidgetItem(m_parts, {attachment.fileName, attachment.contentType});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    // The panel is hidden when there are no attachments, but the count label is still set, to "0"
    // in that case.
    m_attachments->setVisible(!message.attachments.isEmpty());
    m_count->setText(QString::number(message.attachments.size()));
}

QString MessageView::memoText() const {
    return m_memo->toPlainText();
}

// First pass collects the selected rows in list order; only when that finds none does the second
// pass take every row. With three items and none selected the result is {0, 1, 2}; with only the
// third selected it is {2}; an empty list gives an empty vector.
QVector<int> MessageView::chosenAttachments() const {
    QVector<int> chosen;
    for (int i = 0; i < m_parts->topLevelItemCount(); ++i)
        if (m_parts->topLevelItem(i)->isSelected())
            chosen << i;
    if (chosen.isEmpty())
        for (int i = 0; i < m_parts->topLevelItemCount(); ++i)
            chosen << i;
    return chosen;
}

// If the web tab was not already current, the switch emits currentChanged and so pagerChanged.
void MessageView::showWebPage() {
    m_pager->setCurrentWidget(m_web);
}

} // namespace norvane::gui
