#include "gui/mail/outlook/email_checker_panel.h"

#include "gui/mail/pop3/mail_web_view.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

EmailCheckerPanel::EmailCheckerPanel(QWidget* parent) : QWidget(parent) {
    m_pager = new QTabWidget(this);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager5"));
    m_memo = new QPlainTextEdit(m_pager);
    m_memo->setObjectName(QStringLiteral("AdvMemo5"));
    m_memo->setToolTip(QStringLiteral("Right Click to Search"));
    m_web = new MailWebView(m_pager);
    m_web->setObjectName(QStringLiteral("z1amail"));
    m_pager->addTab(m_memo, QStringLiteral("Plain"));
    m_pager->addTab(m_web, QStringLiteral("HTML"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    connect(m_pager, &QTabWidget::currentChanged, this, &EmailCheckerPanel::pageChanged);
}

void EmailCheckerPanel::showEntries(const QVector<groupware::MaildirEntry>& entries) {
    if (entries.isEmpty())
        return;
    QStringList lines;
    for (const groupware::MaildirEntry& entry : entries)
        lines << entry.subject + QLatin1Char('=') + entry.text;
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
}

QString EmailCheckerPanel::memoText() const {
    return m_memo->toPlainText();
}

QByteArray emailCheckerHtml(const QString& memoText) {
    QString body = memoText.toHtmlEscaped();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Mail</title></head>\n"
           "<body><pre style=\"white-space: pre-wrap\">" +
           body.toUtf8() + "</pre></body></html>\n";
}

} // namespace norvane::gui
