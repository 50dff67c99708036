#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace norvane::gui {

// Colours HTML in plain text: tags, attribute names and values, entities and comments (which may
// span lines). The colours follow the background they are drawn on, each at least 4.5:1 against
// it, so the notes stay readable in dark styles too.
class HtmlSyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit HtmlSyntaxHighlighter(QTextDocument* document);

    // Picks the colours for text drawn on `background` and colours the document again.
    void setBackground(const QColor& background);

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
