#pragma once

#include <QString>

class QStackedWidget;
class QWidget;

namespace norvane::gui {

// The two faces of a page behind a password: a notice while locked (index 0) and the content
// once unlocked (index 1), filling the page.
QStackedWidget* buildLockedPageStack(QWidget* page, const QString& notice,
                                     const QString& noticeName, QWidget* content);

} // namespace norvane::gui
