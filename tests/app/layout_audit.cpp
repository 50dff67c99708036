/*
 * Inspects a visible widget tree for text that needs more room than it has, widgets reaching
 * outside their parents, scroll areas that scroll sideways, tool bars hiding buttons, and text and
 * background colours below a contrast ratio of 4.5, recording each as a line of text. check walks
 * the tree and hands each widget to checkWidget, which runs one type-specific size test, then the
 * geometry and contrast tests, and passes every non-empty result to add. add prefixes the result
 * with the widget's path and drops repeats. visitStates calls a caller's look function on the
 * current state, then switches tab widgets, stacks, tool boxes and hidden panels through their
 * other choices, calling look after each switch and restoring the starting choice. Widgets in
 * m_skipped are left out of both the checks and the state walk.
 */
#include "layout_audit.h"

#include "gui/shell/form_styles.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

namespace norvane::test {

namespace {

constexpr int kSlack = 1;        // rounding between a size hint and the laid-out size
constexpr int kMaxSections = 60; // header sections and rows looked at per view
// Lowest ratio from gui::contrastRatio that passes; any text and background pair under it is
// reported with the ratio to two decimals.
constexpr double kMinContrast = 4.5;

// A widget whose object name begins with qt_ counts as internal: widgetPath leaves its name out,
// and checkWidget skips it unless it is an item view.
bool isInternal(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// Folds runs of whitespace into one space and cuts anything over 40 characters to its first 37
// plus three dots, so a 50-character title prints as 40 characters inside the quotes.
QString describe(const QString& text) {
    QString shown = text.simplified();
    if (shown.size() > 40)
        shown = shown.left(37) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Measures with mnemonic handling, so the ampersand that marks a shortcut is not counted as a
// drawn character.
QSize textSize(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).size(Qt::TextShowMnemonic, text);
}

// Elided on purpose: the shown text ends in an ellipsis (or the widget says it elides) and the
// tool tip carries the whole text.
bool elidedWithTooltip(const QWidget* w, const QString& shown) {
    // The elidesText property lets a widget that elides while painting, without changing its text,
    // claim the exemption; either sign only counts when a tool tip is set.
    const bool elides = shown.contains(QChar(0x2026)) || w->property("elidesText").toBool();
    return elides && !w->toolTip().isEmpty();
}

// The colour behind a widget: the nearest widget, itself included, that paints its background.
// A widget that paints a picture of its own (a card, a chart) tells the colour its text sits on
// with the dynamic property "backgroundColour".
QColor backgroundBehind(const QWidget* w) {
    // At each level the backgroundColour property is read before the palette, so the nearest
    // widget that either declares or paints a colour decides.
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        if (const QColor own = at->property("backgroundColour").value<QColor>(); own.isValid())
            return own;
        // A style sheet counts as painting when it merely mentions background anywhere; this is a
        // plain text search, not a parse.
        const bool paints = at->autoFillBackground() || at->isWindow() ||
                            at->styleSheet().contains(QLatin1String("background"));
        if (!paints || at->backgroundRole() == QPalette::NoRole)
            continue;
        const QColor colour = at->palette().color(at->backgroundRole());
        // A fully transparent palette colour is looked through, and the walk moves on to the
        // parent.
        if (colour.alpha() > 0)
            return colour;
        // The walk stops at the window, so a dialog never takes its colour from the window that
        // owns it.
        if (at->isWindow())
            break;
    }
    // When nothing on the way paints an opaque colour, the window's Window colour is used.
    return w->window()->palette().color(QPalette::Window);
}

// A model's colour role may hold a brush or a colour; a brush with no fill or an invalid colour
// gives the fallback, which is the view's own colour.
QColor brushColour(const QVariant& value, const QColor& fallback) {
    if (value.canConvert<QBrush>() && value.value<QBrush>().style() != Qt::NoBrush)
        return value.value<QBrush>().color();
    if (value.canConvert<QColor>() && value.value<QColor>().isValid())
        return value.value<QColor>();
    return fallback;
}

} // namespace

// Builds a short slash-separated locator from named ancestors up to the window. A widget with no
// usable name of its own ends the path with its class name; a named one has its class added in
// parentheses.
QString widgetPath(const QWidget* w) {
    QStringList parts;
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        // Unnamed and internal ancestors add nothing, so the path only holds names a reader can
        // search the code for.
        if (!at->objectName().isEmpty() && !isInternal(at))
            parts.prepend(at->objectName());
        else if (at == w)
            parts.prepend(QString::fromLatin1(at->metaObject()->className()));
        if (at->isWindow())
            break;
    }
    // The last few names say where the widget is; the whole chain is too long to read.
    while (parts.size() > 4)
        parts.removeAt(1);
    // The trimming keeps the outermost name and the three nearest, so window/a/b/c/d becomes
    // window/b/c/d; a widget without a usable name already ends in its class name, so nothing is
    // appended.
    if (w->objectName().isEmpty() || isInternal(w))
        return parts.join(QLatin1Char('/'));
    return parts.join(QLatin1Char('/')) + QStringLiteral(" (") +
           QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

// Each distinct line is kept once, so a widget checked again in another visited state does not
// repeat its finding; m_findings keeps the order of first appearance.
void LayoutAudit::add(QWidget* w, const QString& what) {
    const QString line = widgetPath(w) + QStringLiteral(": ") + what;
    if (!m_findings.contains(line))
        m_findings << line;
}

// Depth-first over child widgets in the order children() lists them. A hidden widget or one in
// m_skipped cuts off its whole subtree, and child windows such as dialogs are not entered.
void LayoutAudit::check(QWidget* root) {
    if (!root || !root->isVisible() || m_skipped.contains(root))
        return;
    checkWidget(root);
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow())
            check(w);
    }
}

namespace {

// Text of a label that needs more room than the label has.
QString clippedLabel(const QLabel* label) {
    // Labels showing a pixmap or a movie, and labels with no text, have nothing to clip.
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->movie())
        return {};
    if (elidedWithTooltip(label, label->text()))
        return {};
    const QRect inside = label->contentsRect();
    // Wrapping text always fits the width, so only height is compared: heightForWidth at the
    // current width, say 54 px for a 40 px label, is reported.
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + kSlack)
            return QStringLiteral("label text %1 needs %2 px of height, has %3")
                .arg(describe(label->text()))
                .arg(needed)
                .arg(label->height());
        return {};
    }
    // Without wrapping, the label's minimum size hint is taken as what the text needs, and both
    // dimensions are compared within kSlack.
    const QSize needed = label->minimumSizeHint();
    if (needed.width() > label->width() + kSlack || needed.height() > label->height() + kSlack)
        return QStringLiteral("label text %1 needs %2x%3 px, has %4x%5")
            .arg(describe(label->text()))
            .arg(needed.width())
            .arg(needed.height())
            .arg(label->width())
            .arg(label->height());
    Q_UNUSED(inside);
    return {};
}

// Width the style reserves for a menu arrow: a button with a menu or in MenuButtonPopup mode gets
// one unless its mode is DelayedPopup.
int menuIndicator(const QToolButton* b) {
    const bool arrow = (b->menu() || b->popupMode() == QToolButton::MenuButtonPopup) &&
                       b->popupMode() != QToolButton::DelayedPopup;
    return arrow ? b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b) : 0;
}

// The room a button gives its text, or an empty size when it shows no text.
QSize textRoom(const QAbstractButton* b) {
    const QSize icon = b->icon().isNull() ? QSize() : b->iconSize();
    if (auto* tool = qobject_cast<const QToolButton*>(b)) {
        const Qt::ToolButtonStyle style = tool->toolButtonStyle();
        // Text counts as shown in the three text styles and whenever the icon is missing;
        // FollowStyle with an icon is treated as showing no text.
        const bool textShown = style == Qt::ToolButtonTextOnly ||
                               style == Qt::ToolButtonTextBesideIcon ||
                               style == Qt::ToolButtonTextUnderIcon || icon.isEmpty();
        if (!textShown)
            return {};
        // Fixed 4 px across and 2 px down are taken for the frame. Text beside an icon also loses
        // the icon width plus 2; for example, an 80x30 button with a 16 px arrow and a 24x24 icon
        // leaves 80-4-16-26 = 34 px.
        int w = tool->width() - 4 - menuIndicator(tool);
        int h = tool->height() - 2;
        if (style == Qt::ToolButtonTextBesideIcon)
            w -= icon.width() + 2;
        if (style == Qt::ToolButtonTextUnderIcon)
            h -= icon.height();
        return {w, h};
    }
    // Other buttons ask the style for their contents rectangle, with an option filled from the
    // button's own text, icon, flat state and menu.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // Check boxes and radio buttons use their own contents sub-element, which covers the label
    // area beside the indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    if (auto* push = qobject_cast<const QPushButton*>(b)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
    }
    QRect room = b->style()->subElementRect(contents, &opt, b);
    int w = room.width();
    // The icon width plus a 4 px gap comes off the width, and a push button with a menu also loses
    // the menu indicator width.
    if (!icon.isEmpty())
        w -= icon.width() + 4;
    if (contents == QStyle::SE_PushButtonContents && (opt.features & QStyleOptionButton::HasMenu))
        w -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
    return {w, room.height()};
}

// Compares the text size, mnemonic excluded, with textRoom. An invalid room is the empty size
// textRoom returns when no text is drawn, so that button is skipped.
QString clippedButton(const QAbstractButton* b) {
    if (b->text().isEmpty() || elidedWithTooltip(b, b->text()))
        return {};
    const QSize room = textRoom(b);
    if (!room.isValid()) // the button shows no text
        return {};
    const QSize needed = textSize(b, b->text());
    if (needed.width() > room.width() + kSlack || needed.height() > room.height() + kSlack)
        return QStringLiteral("button text %1 needs %2x%3 px, has %4x%5")
            .arg(describe(b->text()))
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

QStringList clippedTabs(const QTabBar* bar) {
    QStringList found;
    // West and east shapes stack tabs down the side, so there the length a tab has for its text is
    // its height.
    const bool vertical =
        bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
        bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        // An eliding bar is accepted for tabs that carry a tool tip, the same rule
        // elidedWithTooltip applies to other widgets.
        if (bar->elideMode() != Qt::ElideNone && !bar->tabToolTip(i).isEmpty())
            continue;
        // Needed length is the text width plus 8, plus the icon width and 4 when there is an icon,
        // plus any button placed on either side. For example, 60 px of text, a 16 px icon and a 14
        // px button need 102 px.
        int needed = textSize(bar, bar->tabText(i)).width() + 8;
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        for (auto side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget* extra = bar->tabButton(i, side))
                needed += vertical ? extra->height() : extra->width();
        const QRect tab = bar->tabRect(i);
        const int has = vertical ? tab.height() : tab.width();
        if (needed > has + kSlack)
            found << QStringLiteral("tab %1 needs %2 px, has %3")
                         .arg(describe(bar->tabText(i)))
                         .arg(needed)
                         .arg(has);
    }
    return found;
}

QStringList clippedToolBoxItems(const QToolBox* box) {
    QStringList found;
    for (int i = 0; i < box->count(); ++i) {
        // Each item needs its text width plus 16, plus 20 with an icon, measured against the whole
        // tool box width; an item with a tool tip is excused.
        int needed = textSize(box, box->itemText(i)).width() + 16;
        if (!box->itemIcon(i).isNull())
            needed += 20;
        if (needed > box->width() + kSlack && box->itemToolTip(i).isEmpty())
            found << QStringLiteral("tool box item %1 needs %2 px, has %3")
                         .arg(describe(box->itemText(i)))
                         .arg(needed)
                         .arg(box->width());
    }
    return found;
}

QStringList clippedHeader(const QHeaderView* header) {
    QStringList found;
    const QAbstractItemModel* model = header->model();
    if (!model)
        return found;
    const Qt::Orientation o = header->orientation();
    // The style's header margin is doubled because it applies on both sides of the text.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Walks visual order up to kMaxSections and maps each position to its logical index, because
    // hidden state, section size and header data are all keyed by logical index.
    const int count = qMin(header->count(), kMaxSections);
    for (int visual = 0; visual < count; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        const QString text = model->headerData(logical, o, Qt::DisplayRole).toString();
        if (text.isEmpty() || !model->headerData(logical, o, Qt::ToolTipRole).toString().isEmpty())
            continue;
        // A font from the model's FontRole replaces the header font, so a bold title is measured
        // bold.
        QFont font = header->font();
        const QVariant own = model->headerData(logical, o, Qt::FontRole);
        if (own.canConvert<QFont>())
            font = own.value<QFont>();
        const QSize needed = QFontMetrics(font).size(0, text) + QSize(margin, 0);
        const int has = header->sectionSize(logical);
        // Along the orientation, the section size is the room; across it, the header's own
        // thickness. So a horizontal header compares width with the section and height with the
        // header height.
        const bool clipped =
            o == Qt::Horizontal
                ? needed.width() > has + kSlack || needed.height() > header->height() + kSlack
                : needed.height() > has + kSlack || needed.width() > header->width() + kSlack;
        if (clipped)
            found << QStringLiteral("header %1 needs %2x%3 px, has %4x%5")
                         .arg(describe(text))
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(o == Qt::Horizontal ? has : header->width())
                         .arg(o == Qt::Horizontal ? header->height() : has);
    }
    return found;
}

// Reports a line edit too small for ten average characters, or for its maxLength if that is lower,
// after the frame on both sides, 4 px and the text margins come off.
QString narrowLineEdit(const QLineEdit* edit) {
    // Spin boxes and combo boxes size their own editors to what they hold.
    const QWidget* owner = edit->parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner))
        return {};
    // Only a maxLength below 32767 lowers the count: a 4-character field needs room for 4, and a
    // 50-character one still needs room for 10.
    const int chars = edit->maxLength() < 32767 ? qMin(edit->maxLength(), 10) : 10;
    const QFontMetrics fm(edit->font());
    const int frame = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                          : 0;
    const QMargins margins = edit->textMargins();
    // For example, 100 px wide with a 2 px frame and no margins leaves 92 px: enough for ten 8 px
    // characters, but not for ten 10 px ones.
    const int roomW = edit->width() - 2 * frame - 4 - margins.left() - margins.right();
    const int roomH = edit->height() - 2 * frame - margins.top() - margins.bottom();
    const int neededW = fm.averageCharWidth() * chars;
    if (neededW > roomW + kSlack || fm.height() > roomH + kSlack)
        return QStringLiteral("line edit holding %1 characters needs %2x%3 px of text room, has "
                              "%4x%5")
            .arg(chars)
            .arg(neededW)
            .arg(fm.height())
            .arg(roomW)
            .arg(roomH);
    return {};
}

// A scroll area that scrolls sideways cuts its panel: panels give their fields the width they
// have and scroll only up and down. Tables and text scroll sideways on purpose.
QString scrollsSideways(const QWidget* w) {
    // Only a QScrollArea holding a widget is checked, and a visible horizontal scroll bar is taken
    // as the sign that the contents are wider than the viewport.
    auto* area = qobject_cast<const QScrollArea*>(w);
    if (!area || !area->widget() || !area->horizontalScrollBar()->isVisible())
        return {};
    return QStringLiteral("scrolls sideways: its contents need %1 px, it shows %2")
        .arg(area->widget()->width())
        .arg(area->viewport()->width());
}

// A tool bar too narrow for its buttons hides the last ones behind its extension arrow.
QString hidesButtons(const QWidget* w) {
    auto* bar = qobject_cast<const QToolBar*>(w);
    if (!bar)
        return {};
    // The extension arrow is found by its object name; if it is visible, some actions did not fit.
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!extension || !extension->isVisible())
        return {};
    QStringList hidden;
    for (QAction* action : bar->actions()) {
        QWidget* shown = bar->widgetForAction(action);
        // An action is listed when it is meant to show, is not a separator, and its widget in the
        // bar is hidden.
        if (!shown || shown->isVisible() || !action->isVisible() || action->isSeparator())
            continue;
        // The name is the first non-empty of the action text, the button text, the widget's object
        // name and the action tool tip.
        QString name = action->text();
        if (auto* button = qobject_cast<QAbstractButton*>(shown); name.isEmpty() && button)
            name = button->text();
        for (const QString& other : {shown->objectName(), action->toolTip()})
            if (name.isEmpty())
                name = other;
        hidden << (name.isEmpty() ? QStringLiteral("a button") : name);
    }
    // A visible arrow with no hidden action found still gives a finding, worded as buttons in
    // general.
    return QStringLiteral("tool bar hides %1 behind its extension arrow")
        .arg(hidden.isEmpty() ? QStringLiteral("buttons") : hidden.join(QStringLiteral(", ")));
}

QString outsideParent(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow())
        return {};
    // Scrolled contents are bigger than their viewport on purpose.
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
        if (area->viewport() == parent)
            return {};
    // Geometry is in parent coordinates. The parent rect is widened by kSlack on every side, so a
    // child 1 px over the edge passes and one 2 px over is reported.
    const QRect inside = parent->rect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    if (inside.contains(w->geometry()))
        return {};
    const QRect g = w->geometry();
    return QStringLiteral("reaches outside its parent %1 (%2,%3 %4x%5 in %6x%7)")
        .arg(widgetPath(parent))
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(parent->width())
        .arg(parent->height());
}

// One text and background colour couple; what names the drawn part in the finding text.
struct ColourPair {
    const char* what;
    QColor text, background;
};

// The text and background colours a widget draws with, as the style paints it from the palette.
QVector<ColourPair> colourPairs(const QWidget* w) {
    const QPalette& p = w->palette();
    QVector<ColourPair> pairs;
    // Branch order matters: QHeaderView is tested before QAbstractItemView, because a header is an
    // item view and would otherwise be read as cells.
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->text().isEmpty())
            pairs.append({"label", p.color(w->foregroundRole()), backgroundBehind(w)});
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        // Check and radio boxes are checked even when they have no text.
        pairs.append({"box text", p.color(w->foregroundRole()), backgroundBehind(w)});
    } else if (auto* tool = qobject_cast<const QToolButton*>(w)) {
        // Auto-raise tool buttons and flat push buttons draw no button face at rest, so their text
        // is compared with whatever is behind them.
        if (!tool->text().isEmpty())
            pairs.append({"button", p.color(QPalette::ButtonText),
                          tool->autoRaise() ? backgroundBehind(w) : p.color(QPalette::Button)});
    } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
        if (!push->text().isEmpty())
            pairs.append({"button", p.color(QPalette::ButtonText),
                          push->isFlat() ? backgroundBehind(w) : p.color(QPalette::Button)});
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (!group->title().isEmpty())
            pairs.append({"group title", p.color(QPalette::WindowText), backgroundBehind(w)});
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
        // Editors are checked in both normal and selected colours, whether or not they hold text.
        pairs.append({"edit text", p.color(QPalette::Text), p.color(QPalette::Base)});
        pairs.append(
            {"selected text", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)});
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (combo->isEditable())
            pairs.append({"edit text", p.color(QPalette::Text), p.color(QPalette::Base)});
        else
            pairs.append({"drop-down", p.color(QPalette::ButtonText), p.color(QPalette::Button)});
    } else if (qobject_cast<const QHeaderView*>(w)) {
        pairs.append({"header", p.color(QPalette::ButtonText), p.color(QPalette::Button)});
    } else if (auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        pairs.append({"cell", p.color(QPalette::Text), p.color(QPalette::Base)});
        // Alternate rows are compared only when the view turns them on.
        if (view->alternatingRowColors())
            pairs.append(
                {"alternate row", p.color(QPalette::Text), p.color(QPalette::AlternateBase)});
        pairs.append(
            {"selected cell", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)});
    } else if (qobject_cast<const QTabBar*>(w)) {
        pairs.append({"tab", p.color(QPalette::WindowText), backgroundBehind(w)});
    }
    return pairs;
}

// Colours a model writes into its cells, against the view's own for the other half of the pair.
QStringList unreadableCells(const QAbstractItemView* view) {
    QStringList found;
    const QAbstractItemModel* model = view->model();
    // Headers are item views too, but their titles are tested by clippedHeader and colourPairs,
    // not as cells.
    if (!model || qobject_cast<const QHeaderView*>(view))
        return found;
    const QPalette& p = view->palette();
    // Only rows and columns directly under the root index are read, up to kMaxSections each, so at
    // most 3600 cells per view.
    const int rows = qMin(model->rowCount(view->rootIndex()), kMaxSections);
    const int columns = qMin(model->columnCount(view->rootIndex()), kMaxSections);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c, view->rootIndex());
            const QVariant fg = index.data(Qt::ForegroundRole);
            const QVariant bg = index.data(Qt::BackgroundRole);
            // Cells that set neither colour role draw with the view palette, which colourPairs
            // already tests; empty cells draw no text.
            if ((!fg.isValid() && !bg.isValid()) || index.data().toString().isEmpty())
                continue;
            // Odd rows use AlternateBase when the view alternates, matching the alternate row
            // pair; a background colour from the model overrides this either way.
            const QColor base = view->alternatingRowColors() && r % 2
                                    ? p.color(QPalette::AlternateBase)
                                    : p.color(QPalette::Base);
            const QColor text = brushColour(fg, p.color(QPalette::Text));
            const QColor back = brushColour(bg, base);
            const double ratio = gui::contrastRatio(text, back);
            if (ratio < kMinContrast)
                found << QStringLiteral("cell %1,%2 %3 draws %4 on %5 (contrast %6)")
                             .arg(r)
                             .arg(c)
                             .arg(describe(index.data().toString()))
                             .arg(text.name(), back.name())
                             .arg(ratio, 0, 'f', 2);
        }
    return found;
}

} // namespace

// The internal-name skip spares item views, so a view is still checked even when its object name
// marks it as internal.
void LayoutAudit::checkWidget(QWidget* w) {
    if (isInternal(w) && !qobject_cast<QAbstractItemView*>(w))
        return;
    QStringList found;
    // At most one size test runs, chosen by the first class that matches in this order.
    if (auto* label = qobject_cast<QLabel*>(w))
        found << clippedLabel(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        found << clippedButton(button);
    else if (auto* bar = qobject_cast<QTabBar*>(w))
        found << clippedTabs(bar);
    else if (auto* header = qobject_cast<QHeaderView*>(w))
        found << clippedHeader(header);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        found << narrowLineEdit(edit);
    else if (auto* box = qobject_cast<QToolBox*>(w))
        found << clippedToolBoxItems(box);
    // Geometry, scrolling and tool bar tests run for every widget; each returns an empty string
    // when it does not apply.
    found << outsideParent(w) << scrollsSideways(w) << hidesButtons(w);
    // Disabled widgets are left out of the contrast tests, their cells included.
    if (w->isEnabled()) {
        for (const ColourPair& pair : colourPairs(w)) {
            const double ratio = gui::contrastRatio(pair.text, pair.background);
            if (ratio < kMinContrast)
                found << QStringLiteral("%1 draws %2 on %3 (contrast %4)")
                             .arg(QString::fromLatin1(pair.what), pair.text.name(),
                                  pair.background.name())
                             .arg(ratio, 0, 'f', 2);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            found << unreadableCells(view);
    }
    // An empty string from any test means no finding, so it is dropped here.
    for (const QString& what : found)
        if (!what.isEmpty())
            add(w, what);
}

namespace {

// One control that shows one of several alternatives at a time.
struct Alternatives {
    // A guarded pointer that turns null if a switch deletes the control; visit checks it before
    // each use.
    QPointer<QWidget> widget;
    int count = 0;
    // current and select read and set the chosen index; a panel maps hidden to 0 and shown to 1.
    std::function<int()> current;
    std::function<void(int)> select;
};

// A two-state panel is a child with a layout that was hidden itself, not a window, menu or
// internal widget, and not a page of a stack, tool box or scroll area.
bool isPanel(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // isHidden rather than isVisible, so a child hidden only because an ancestor is hidden does
    // not count.
    if (!parent || w->isWindow() || !w->isHidden() || isInternal(w) || !w->layout())
        return false;
    // Pages of stacks and tool boxes are visited through their owner.
    if (qobject_cast<const QStackedWidget*>(parent) || qobject_cast<const QToolBox*>(parent) ||
        qobject_cast<const QAbstractScrollArea*>(parent))
        return false;
    return !qobject_cast<const QMenu*>(w);
}

// Gathers switchable controls below root in tree order. Panels are recorded without descending
// into them, and hidden widgets are passed over with their subtrees, so only what the current
// state shows is collected.
void collect(QWidget* root, const QSet<QWidget*>& skipped, QVector<Alternatives>& out) {
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || skipped.contains(w))
            continue;
        if (isPanel(w)) {
            out.append({w, 2, [w] { return w->isVisible() ? 1 : 0; },
                        [w](int on) { w->setVisible(on == 1); }});
            continue;
        }
        if (!w->isVisible())
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            out.append({tabs, tabs->count(), [tabs] { return tabs->currentIndex(); },
                        [tabs](int i) { tabs->setCurrentIndex(i); }});
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w);
                   stack && !qobject_cast<QTabWidget*>(stack->parentWidget())) {
            out.append({stack, stack->count(), [stack] { return stack->currentIndex(); },
                        [stack](int i) { stack->setCurrentIndex(i); }});
        } else if (auto* box = qobject_cast<QToolBox*>(w)) {
            out.append({box, box->count(), [box] { return box->currentIndex(); },
                        [box](int i) { box->setCurrentIndex(i); }});
        }
        // Recursion also continues below tab widgets, stacks and tool boxes, but only through
        // their visible pages.
        collect(w, skipped, out);
    }
}

// Each round runs what is posted so far, so events posted by events posted by a switch still run
// before look.
void settle() {
    // Layouts and the widgets' own reactions to being shown run from posted events.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void visit(QWidget* root, const std::function<void()>& look, int depth,
           const QSet<QWidget*>& skipped, QSet<QPair<QWidget*, int>>& seen) {
    QVector<Alternatives> all;
    // Controls are collected once before any switching; controls that appear only after a switch
    // are reached through the nested visit instead.
    collect(root, skipped, all);
    for (const Alternatives& alt : all) {
        if (!alt.widget)
            continue;
        // The starting choice is recorded so it can be restored after the other choices are tried.
        const int original = alt.current();
        for (int i = 0; i < alt.count; ++i) {
            // seen is shared across the whole walk, so a control reached again through a nested
            // visit is not switched to the same choice twice.
            if (i == original || seen.contains({alt.widget.data(), i}))
                continue;
            seen.insert({alt.widget.data(), i});
            alt.select(i);
            settle();
            look();
            // With depth above zero, the controls inside this control's new choice are walked the
            // same way with one less depth; visitStates starts at 1, so only the top-level walk
            // nests.
            if (depth > 0 && alt.widget)
                visit(alt.widget, look, depth - 1, skipped, seen);
            // If the switch or look deleted the control, its remaining choices are dropped.
            if (!alt.widget)
                break;
        }
        if (alt.widget) {
            alt.select(original);
            settle();
        }
    }
}

} // namespace

// look runs once on the untouched state after pending events settle, then once per state the walk
// reaches; each control that still exists ends on its starting choice.
void LayoutAudit::visitStates(QWidget* root, const std::function<void()>& look) const {
    settle();
    look();
    QSet<QPair<QWidget*, int>> seen;
    visit(root, look, 1, m_skipped, seen);
}

} // namespace norvane::test
