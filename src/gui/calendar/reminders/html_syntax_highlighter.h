#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace norvane::gui {

// Colours HTML in plain text: tags, attribute names and values, entities and comments (which may
// span lines).
class HtmlSyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit HtmlSyntaxHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_tag;
    QTextCharFormat m_attribute;
    QTextCharFormat m_value;
    QTextCharFormat m_entity;
    QTextCharFormat m_comment;
};

} // namespace norvane::gui
