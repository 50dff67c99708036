/*
 * Highlights HTML one line (block) at a time. highlightBlock paints entities first, then tags with
 * their attribute names and quoted values, then comments. Later formats overwrite earlier ones on
 * the same characters. A comment still open at the end of a block is carried to the next block
 * through the block state, so it continues from the start of the following line.
 */
#include "gui/calendar/reminders/html_syntax_highlighter.h"

#include "gui/widgets/readable_colour.h"

#include <QRegularExpression>

namespace norvane::gui {

namespace {
enum BlockState { Normal = 0, InComment = 1 };

} // namespace

HtmlSyntaxHighlighter::HtmlSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document) {
    m_tag.setFontWeight(QFont::Bold);
    m_comment.setFontItalic(true);
    setBackground(Qt::white);
}

void HtmlSyntaxHighlighter::setBackground(const QColor& background) {
    // Each colour is chosen by readableOn between a darker and a lighter option for this
    // background. rehighlight then recolours text that is already shown.
    m_tag.setForeground(readableOn({background}, QColor(0, 0, 160), QColor(130, 180, 255)));
    m_attribute.setForeground(readableOn({background}, QColor(160, 0, 0), QColor(255, 150, 140)));
    m_value.setForeground(readableOn({background}, QColor(0, 110, 0), QColor(130, 220, 130)));
    m_entity.setForeground(readableOn({background}, QColor(128, 0, 128), QColor(225, 160, 255)));
    m_comment.setForeground(readableOn({background}, QColor(105, 105, 105), QColor(175, 175, 175)));
    rehighlight();
}

void HtmlSyntaxHighlighter::highlightBlock(const QString& text) {
    // The closing `>` is optional, so a tag split across lines still colours its first part.
    static const QRegularExpression tag(QStringLiteral(R"(</?[A-Za-z][^<>]*>?)"));
    static const QRegularExpression attribute(QStringLiteral(R"(([A-Za-z_:][-\w:.]*)\s*=)"));
    static const QRegularExpression value(QStringLiteral(R"("[^"]*"|'[^']*')"));
    static const QRegularExpression entity(QStringLiteral(R"(&[#A-Za-z0-9]+;)"));

    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        setFormat(int(m.capturedStart()), int(m.capturedLength()), m_entity);
    }
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int start = int(m.capturedStart());
        const QString body = m.captured();
        setFormat(start, int(body.size()), m_tag);
        for (auto a = attribute.globalMatch(body); a.hasNext();) {
            const auto am = a.next();
            // Attribute and value offsets are measured within the tag text, so the tag's start is
            // added back.
            setFormat(start + int(am.capturedStart(1)), int(am.capturedLength(1)), m_attribute);
        }
        for (auto v = value.globalMatch(body); v.hasNext();) {
            const auto vm = v.next();
            setFormat(start + int(vm.capturedStart()), int(vm.capturedLength()), m_value);
        }
    }

    // Comments last, so they win over tags inside them.
    setCurrentBlockState(Normal);
    // Start at 0 when the previous block ended inside a comment, otherwise at the first `<!--`; -1
    // skips the loop. For example, in `a <!-- b --> c` the end is found at 9, and columns 2 to 11
    // are coloured.
    int start = previousBlockState() == InComment ? 0 : int(text.indexOf(QLatin1String("<!--")));
    while (start >= 0) {
        const int end = int(text.indexOf(QLatin1String("-->"), start));
        if (end < 0) {
            setCurrentBlockState(InComment);
            setFormat(start, int(text.size()) - start, m_comment);
            break;
        }
        setFormat(start, end + 3 - start, m_comment);
        start = int(text.indexOf(QLatin1String("<!--"), end + 3));
    }
}

} // namespace norvane::gui
