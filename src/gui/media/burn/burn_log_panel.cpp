/*
 * Shows the burned-titles list kept by a BurnLog in a plain-text memo that the user may edit by
 * hand. The memo is the working copy: save and addTitle first call takeMemo to copy its lines into
 * the log, so hand edits are kept, and load and addTitle write the log's lines back into the memo.
 * The add button only emits addClicked; the page supplies the title and the file path.
 */
#include "gui/media/burn/burn_log_panel.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

BurnLogPanel::BurnLogPanel(QWidget* parent) : QWidget(parent) {
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("Burn_4"));
    m_add->setToolTip(QStringLiteral("Add Movies That You Burned Below"));
    m_add->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Burn_Memo"));
    // Without wrapping, each title stays on one visual line, matching one entry in the log.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    layout->addWidget(m_memo, 1);
    connect(m_add, &QToolButton::clicked, this, &BurnLogPanel::addClicked);
}

storage::IoResult BurnLogPanel::load(const QString& path) {
    storage::IoResult result = m_log.load(path);
    // A failed load leaves the memo as it was.
    if (result)
        m_memo->setPlainText(m_log.lines().join(QLatin1Char('\n')));
    return result;
}

storage::IoResult BurnLogPanel::save(const QString& path) {
    takeMemo();
    return m_log.save(path);
}

storage::IoResult BurnLogPanel::addTitle(const QString& title, const QString& path) {
    takeMemo();
    storage::IoResult result = m_log.addTitle(title, path);
    // The memo shows the new line even when the file could not be written; closing retries.
    m_memo->setPlainText(m_log.lines().join(QLatin1Char('\n')));
    return result;
}

QStringList BurnLogPanel::lines() const {
    const QString text = m_memo->toPlainText();
    // An empty memo gives an empty list, not the one empty line that split would return.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void BurnLogPanel::takeMemo() {
    m_log.setLines(lines());
}

} // namespace norvane::gui
