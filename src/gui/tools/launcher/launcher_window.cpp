/*
 * Shows a frameless, always-on-top, translucent window that paints a prebuilt background pixmap
 * and places one LauncherIcon button for each entry of kIcons at a fixed pixel position. A click
 * on a button passes that button's object name to activate(). activate() hides the window, emits
 * iconActivated and schedules deletion, so each instance serves a single click. Escape closes the
 * window, and WA_DeleteOnClose then deletes it. showCentred() places the window over the main
 * window, or over the screen when there is none.
 */
#include "gui/tools/launcher/launcher_window.h"

#include "gui/shell/form_styles.h"
#include "gui/shell/module_icons.h"
#include "gui/tools/launcher/launcher_pictures.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace norvane::gui {

namespace {

// One launcher button: the object name reported on click, the tooltip and accessible name, the
// module icon key, and its geometry in window coordinates.
struct IconPlace {
    const char* name;
    const char* hint;
    const char* iconKey; // the module icon shown
    QRect geometry;
};

// The geometries are absolute positions inside the fixed 394×384 window, so resizing the window or
// the background means moving these rectangles too.
const IconPlace kIcons[] = {
    {"AdvOfficeImage2", "Book Collection", "Book_Collection", {232, 272, 49, 57}},
    {"AdvOfficeImage3", "Contacts", "Contacts", {280, 56, 73, 49}},
    {"AdvOfficeImage4", "Calendar", "Calendar", {152, 16, 49, 73}},
    {"AdvOfficeImage5", "OutLook Mail/Contacts", "Outlook_Tab", {0, 192, 73, 49}},
    {"AdvOfficeImage6", "Passwords", "Passwords", {8, 128, 65, 49}},
    {"AdvOfficeImage7", "Norvane OrganiZer Home", "Shell/openHomePage", {168, 288, 57, 57}},
    {"AdvOfficeImage8", "Movie Manager", "Movie_Manager", {288, 248, 57, 57}},
    {"AdvOfficeImage9", "To Do List", "ToDoList_Main", {208, 16, 57, 73}},
    {"AdvOfficeImage10", "Movie SlideShow", "Movie_Collection", {90, 24, 55, 65}},
    {"AdvOfficeImage11", "Burn Movie", "DVD_Burn", {104, 272, 49, 57}},
    {"AdvOfficeImage12", "MP3 Tagger", "MP3_Player", {24, 248, 73, 49}},
    {"AdvOfficeImage13", "CD Collection", "Music_Collection", {304, 160, 73, 39}},
    {"AdvOfficeImage14", "Bill Tracker", "Budget", {304, 208, 73, 33}},
    {"AdvOfficeImage15", "Credit Crds", "Credit_Card", {304, 112, 73, 41}},
    {"AdvOfficeImage16", "Home Inventory", "Home_Inventory", {16, 64, 73, 57}},
};

// One clickable picture of the launcher.
class LauncherIcon : public QAbstractButton {
public:
    LauncherIcon(const IconPlace& place, QWidget* parent)
        : QAbstractButton(parent), m_icon(moduleIcon(QString::fromLatin1(place.iconKey))) {
        setObjectName(QString::fromLatin1(place.name));
        setToolTip(QString::fromUtf8(place.hint));
        setAccessibleName(toolTip());
        setGeometry(place.geometry);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintLauncherTile(p, rect(), palette(), m_icon);
        // On hover or keyboard focus, a translucent white wash is drawn over the finished tile to
        // brighten it.
        if (underMouse() || hasFocus())
            p.fillRect(rect(), QColor(255, 255, 255, 40));
    }

private:
    QIcon m_icon;
};

} // namespace

LauncherWindow::LauncherWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_mainWindow(mainWindow), m_background(launcherBackground(QSize(386, 349))) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Launcher"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(394, 384);
    // The tiles take the tool bars' colours, which the icon theme follows.
    if (mainWindow)
        setPalette(formStyleTitlePalette(mainWindow->property("formStyle").toString()));
    for (const IconPlace& place : kIcons) {
        auto* icon = new LauncherIcon(place, this);
        // The name is copied into the lambda, so the click handler reports it without reading the
        // button again.
        const QString name = icon->objectName();
        connect(icon, &QAbstractButton::clicked, this, [this, name] { activate(name); });
    }
}

void LauncherWindow::showCentred() {
    // With no main window, the frame is an empty QRect and the current screen's available area is
    // used instead. If neither exists, the window is centred on the empty rectangle at the origin.
    QRect frame = m_mainWindow ? m_mainWindow->frameGeometry() : QRect();
    if (frame.isEmpty() && screen())
        frame = screen()->availableGeometry();
    QRect mine(QPoint(0, 0), size());
    mine.moveCenter(frame.center());
    move(mine.topLeft());
    show();
    // raise and activateWindow bring the launcher to the front and give it keyboard focus, which
    // the Escape handling below needs.
    raise();
    activateWindow();
}

void LauncherWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Only the background is painted here; each button paints its own tile as a child widget.
void LauncherWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

void LauncherWindow::activate(const QString& iconName) {
    // The window is hidden before the signal, so the stay-on-top launcher no longer covers
    // whatever the receiver shows.
    hide();
    Q_EMIT iconActivated(iconName);
    // Every Alt+A makes a new launcher; one that did its job is not kept around.
    deleteLater();
}

} // namespace norvane::gui
