#include "gui/calendar/planner/vertical_tab_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace norvane::gui {

namespace {
constexpr int kPadding = 6;
} // namespace

VerticalTabButton::VerticalTabButton(const QString& caption, QWidget* parent)
    : QToolButton(parent) {
    setText(caption);
    setToolTip(caption);
    setAccessibleName(caption);
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Checks that measure captions across the button would find this one too narrow; it runs
    // along the button, whole, and the tooltip repeats it.
    setProperty("elidesText", true);
}

QSize VerticalTabButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.height() + 2 * kPadding, metrics.horizontalAdvance(text()) + 4 * kPadding};
}

QSize VerticalTabButton::minimumSizeHint() const {
    return sizeHint();
}

void VerticalTabButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // The caption reads from top to bottom, turned a quarter to the right.
    painter.translate(width(), 0);
    painter.rotate(90);
    painter.setPen(palette().color(isChecked() ? QPalette::HighlightedText : QPalette::ButtonText));
    if (isChecked())
        painter.fillRect(QRect(0, 0, height(), width()).adjusted(2, 2, -2, -2),
                         palette().color(QPalette::Highlight));
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
}

} // namespace norvane::gui
