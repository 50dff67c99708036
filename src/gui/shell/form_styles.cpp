/*
 * Holds a fixed table of named colour schemes and turns one, looked up by name, into Qt palettes
 * for ordinary widgets and for title bars, then applies it to one window or to the whole
 * application. Each entry also names a matching card style. formStyles builds the table once, on
 * first use, so pointers from findFormStyle stay valid for the program's life. Unknown names are
 * tolerated throughout: palettes fall back to a default QPalette, cardStyleFor returns an empty
 * string and the apply functions do nothing. contrastRatio and readableTextOn use WCAG relative
 * luminance to choose black or white text.
 */
#include "gui/shell/form_styles.h"

#include <QApplication>
#include <QStyle>
#include <QToolTip>
#include <QVector>
#include <QWidget>
#include <cmath>

namespace norvane::gui {

namespace {

// Parses a "#RRGGBB" string; a malformed string gives an invalid QColor.
QColor c(const char* hex) {
    return QColor(QString::fromLatin1(hex));
}

// Packs one table row into a FormStyleColours in the struct's field order; the single text
// argument fills both windowText and text, so within a style they always match.
FormStyleColours style(const char* name, const char* card, const char* window, const char* text,
                       const char* base, const char* button, const char* buttonText,
                       const char* highlight, const char* highlightedText, const char* title,
                       const char* titleText) {
    return {name,     card,        c(window),     c(text),      c(base),
            c(text),  c(button),   c(buttonText), c(highlight), c(highlightedText),
            c(title), c(titleText)};
}

// Converts one 0..255 sRGB channel to linear light as the WCAG formula does: low values scale
// linearly, the rest follow the 2.4 power curve. Example: 255 gives 1.0, 0 gives 0, 128 gives
// about 0.216.
double channel(double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Weighted sum of the linear channels, from 0 for black to 1 for white, with green weighing most.
double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

} // namespace

// Built on the first call and kept for the program's life, so references and pointers into it stay
// valid; names must differ, since findFormStyle returns the first match.
const QVector<FormStyleColours>& formStyles() {
    // name, card style, window, text, base, button, button text, highlight, highlighted text,
    // title bar, title text
    static const QVector<FormStyleColours> styles = {
        style("tsOffice2003Blue", "clsOffice2003", "#D5E4F7", "#0B1F3A", "#FFFFFF", "#BFD6F5",
              "#0B1F3A", "#2A5CAA", "#FFFFFF", "#2E5AA8", "#FFFFFF"),
        style("tsOffice2003Silver", "clsOffice2007Silver", "#E4E4EC", "#1E1E28", "#FFFFFF",
              "#D0D0DC", "#1E1E28", "#5A5A78", "#FFFFFF", "#5C5C7A", "#FFFFFF"),
        style("tsOffice2003Olive", "clsOffice2003", "#E6EBD0", "#2A2F12", "#FFFFFF", "#D3DCB0",
              "#2A2F12", "#5B6B2E", "#FFFFFF", "#4F5E24", "#FFFFFF"),
        style("tsOffice2003Classic", "clsXPBlue", "#ECE9D8", "#000000", "#FFFFFF", "#D4D0C8",
              "#000000", "#0A246A", "#FFFFFF", "#0A246A", "#FFFFFF"),
        style("tsOffice2007Luna", "clsOffice2007Luna", "#DCE8F6", "#15428B", "#FFFFFF", "#C4DAF3",
              "#15428B", "#15428B", "#FFFFFF", "#2B5797", "#FFFFFF"),
        style("tsOffice2007Obsidian", "clsOffice2007Obsidian", "#3B3B3B", "#F0F0F0", "#2B2B2B",
              "#4A4A4A", "#FFFFFF", "#E8A33D", "#000000", "#1F1F1F", "#F0F0F0"),
        style("tsOffice2007Silver", "clsOffice2007Silver", "#EDEFF3", "#1F2430", "#FFFFFF",
              "#DADFE7", "#1F2430", "#4C5A73", "#FFFFFF", "#56627A", "#FFFFFF"),
        style("tsWindowsXP", "clsWindowsVista", "#ECE9D8", "#000000", "#FFFFFF", "#F0EFE6",
              "#000000", "#2458B5", "#FFFFFF", "#0047C2", "#FFFFFF"),
        style("tsWhidbey", "clsWhidbey", "#EFEEE6", "#1E1E1E", "#FFFFFF", "#E0DFD3", "#1E1E1E",
              "#3D5A8A", "#FFFFFF", "#3D5A8A", "#FFFFFF"),
        style("tsWindowsVista", "clsWindowsVista", "#E8EEF4", "#0F1E2E", "#FFFFFF", "#D7E2EC",
              "#0F1E2E", "#2A6099", "#FFFFFF", "#1B3F66", "#FFFFFF"),
        style("tsWindows7", "clsWindows7", "#DFE9F5", "#102030", "#FFFFFF", "#CDDCEE", "#102030",
              "#1E5FA8", "#FFFFFF", "#1E4C80", "#FFFFFF"),
        style("tsTerminal", "clsTerminal", "#101010", "#33FF66", "#000000", "#1C1C1C", "#33FF66",
              "#33FF66", "#000000", "#000000", "#33FF66"),
        style("tsOffice2010Blue", "clsOffice2010Blue", "#CFDDEE", "#1A2B44", "#FFFFFF", "#BCD0E8",
              "#1A2B44", "#2C5A96", "#FFFFFF", "#2C5A96", "#FFFFFF"),
        style("tsOffice2010Silver", "clsOffice2010Silver", "#E9ECF0", "#25282C", "#FFFFFF",
              "#D8DCE2", "#25282C", "#505A66", "#FFFFFF", "#505A66", "#FFFFFF"),
        style("tsOffice2010Black", "clsOffice2010Black", "#4A4A4A", "#F2F2F2", "#2E2E2E", "#5A5A5A",
              "#FFFFFF", "#F5C342", "#111111", "#262626", "#F2F2F2"),
    };
    return styles;
}

// Case-sensitive exact match, scanning in table order; returns a pointer into the static table.
const FormStyleColours* findFormStyle(const QString& name) {
    for (const FormStyleColours& s : formStyles())
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

QPalette formStylePalette(const QString& name) {
    const FormStyleColours* s = findFormStyle(name);
    // An unknown name yields a default palette rather than a partly coloured one.
    if (!s)
        return QPalette();
    QPalette p;
    p.setColor(QPalette::Window, s->window);
    p.setColor(QPalette::WindowText, s->windowText);
    p.setColor(QPalette::Base, s->base);
    p.setColor(QPalette::AlternateBase, s->button);
    p.setColor(QPalette::Text, s->text);
    p.setColor(QPalette::PlaceholderText, s->text);
    p.setColor(QPalette::Button, s->button);
    p.setColor(QPalette::ButtonText, s->buttonText);
    p.setColor(QPalette::Highlight, s->highlight);
    p.setColor(QPalette::HighlightedText, s->highlightedText);
    p.setColor(QPalette::ToolTipBase, s->base);
    p.setColor(QPalette::ToolTipText, s->text);
    p.setColor(QPalette::Link, s->windowText);
    p.setColor(QPalette::BrightText, s->titleText);
    p.setColor(QPalette::Light, s->base);
    // darker(130) divides the button's value by 1.3 and darker(160) by 1.6, so a button of value
    // 200 gives Mid about 154 and Dark 125.
    p.setColor(QPalette::Mid, s->button.darker(130));
    p.setColor(QPalette::Dark, s->button.darker(160));
    // Disabled labels, edits and buttons use the text colour at 55% opacity; only these three
    // calls target the Disabled group, while the calls above set every group.
    QColor disabled = s->text;
    disabled.setAlphaF(0.55f);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

QPalette formStyleTitlePalette(const QString& name) {
    // Starts from the full style palette and swaps the window and button roles to the title
    // colours. For an unknown name the second lookup fails and the default palette comes back
    // unchanged. Setting a role without a group changes every group, so disabled text here uses
    // the opaque title colour.
    QPalette p = formStylePalette(name);
    if (const FormStyleColours* s = findFormStyle(name)) {
        p.setColor(QPalette::Window, s->titleBar);
        p.setColor(QPalette::WindowText, s->titleText);
        p.setColor(QPalette::Button, s->titleBar);
        p.setColor(QPalette::ButtonText, s->titleText);
    }
    return p;
}

QString cardStyleFor(const QString& formStyle) {
    const FormStyleColours* s = findFormStyle(formStyle);
    return s ? QString::fromLatin1(s->cardStyle) : QString();
}

void applyFormStyle(QWidget* window, const QString& name) {
    // A null window or an unknown style leaves the window as it was.
    if (!window || !findFormStyle(name))
        return;
    window->setPalette(formStylePalette(name));
    // Without auto-fill the window would not paint its Window colour behind its children.
    window->setAutoFillBackground(true);
    window->setProperty("formStyle", name);
}

void applyFormStyleToApplication(const QString& name) {
    if (!findFormStyle(name))
        return;
    const QPalette palette = formStylePalette(name);
    QApplication::setPalette(palette);
    // Tool tips keep a palette of their own, so the application palette alone would leave them in
    // the old colours.
    QToolTip::setPalette(palette);
    // A widget with a style sheet keeps the palette it had when the sheet was applied; polishing
    // it again gives it the new one.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->testAttribute(Qt::WA_StyleSheet)) {
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
        }
}

double contrastRatio(const QColor& a, const QColor& b) {
    double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top keeps the ratio at 1 or more whatever the argument order;
    // black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QColor readableTextOn(const QColor& background) {
    const QColor black(Qt::black), white(Qt::white);
    // Black wins ties. On grey 128,128,128 (luminance about 0.216), black gives about 5.3 and
    // white about 3.9, so black is chosen.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

} // namespace norvane::gui
