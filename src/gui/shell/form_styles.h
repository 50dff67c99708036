#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace norvane::gui {

// The colours of one named form style ("tsOffice2010Black"); the shell's chrome uses the title
// colours, every other control the palette built from the rest.
struct FormStyleColours {
    const char* name;
    const char* cardStyle; // the matching card style of the contact card list ("clsOffice2003")
    QColor window, windowText, base, text, button, buttonText, highlight, highlightedText;
    QColor titleBar, titleText;
};

// The fifteen form styles, in the order of the theme panel's boxes.
const QVector<FormStyleColours>& formStyles();
// Null when the name is unknown.
const FormStyleColours* findFormStyle(const QString& name);
QPalette formStylePalette(const QString& name);
// The palette of title bars and tool bars: window/button in the title colour.
QPalette formStyleTitlePalette(const QString& name);
// "tsOffice2007Luna" -> "clsOffice2007Luna"; empty for an unknown style.
QString cardStyleFor(const QString& formStyle);

// Colours a window (and its children) in a form style; windows created after start-up call this
// with ShellContext::formStyle() and follow ShellContext::formStyleChanged.
void applyFormStyle(QWidget* window, const QString& name);
// Makes a form style the program's default palette, so that windows nobody colours by hand
// (message boxes, dialogs, menus, drop-down lists, tool tips) follow it too.
void applyFormStyleToApplication(const QString& name);

// WCAG contrast ratio of two colours (1..21).
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on a colour the user chose.
QColor readableTextOn(const QColor& background);

} // namespace norvane::gui
