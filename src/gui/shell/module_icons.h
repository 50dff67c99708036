#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace norvane::gui {

// The icon theme used for icons the desktop's own theme lacks (the whole set when the desktop
// names no theme, as under a bare X session or offscreen).
inline constexpr char kFallbackIconTheme[] = "breeze";
inline constexpr char kFallbackIconThemeDark[] = "breeze-dark";

// Lets QIcon::fromTheme find the installed icon themes and falls back to Breeze. Needs the
// application object; later calls do nothing.
void setUpIconThemes();
// Breeze's monochrome icons are drawn for light backgrounds and Breeze Dark's for dark ones: the
// fallback follows the background the form style paints behind the icons.
void followIconBackground(const QColor& background);
// The theme name fallback icons come from now.
QString fallbackIconTheme();

// The freedesktop icon name showing a module page ("Movie_Manager"), a secondary window
// ("TPrint_Pr") or a shell hook ("Shell/quickNotes"); empty for keys without one.
QString moduleIconName(const QString& key);
// Every key moduleIconName knows.
QStringList moduleIconKeys();
// The theme icon for the key; null when the key has none or no theme provides it.
QIcon moduleIcon(const QString& key);

} // namespace norvane::gui
