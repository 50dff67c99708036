#include "gui/tools/launcher/launcher_window.h"

#include "gui/tools/launcher/launcher_pictures.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace norvane::gui {

namespace {

struct IconPlace {
    const char* name;
    const char* hint;
    const char* symbol;
    QRect geometry;
};

const IconPlace kIcons[] = {
    {"AdvOfficeImage2", "Book Collection", "Bk", {232, 272, 49, 57}},
    {"AdvOfficeImage3", "Contacts", "Ct", {280, 56, 73, 49}},
    {"AdvOfficeImage4", "Calendar", "Ca", {152, 16, 49, 73}},
    {"AdvOfficeImage5", "OutLook Mail/Contacts", "@", {0, 192, 73, 49}},
    {"AdvOfficeImage6", "Passwords", "Pw", {8, 128, 65, 49}},
    {"AdvOfficeImage7", "Norvane OrganiZer Home", "N", {168, 288, 57, 57}},
    {"AdvOfficeImage8", "Movie Manager", "Mv", {288, 248, 57, 57}},
    {"AdvOfficeImage9", "To Do List", "To", {208, 16, 57, 73}},
    {"AdvOfficeImage10", "Movie SlideShow", "Ss", {90, 24, 55, 65}},
    {"AdvOfficeImage11", "Burn Movie", "Bn", {104, 272, 49, 57}},
    {"AdvOfficeImage12", "MP3 Tagger", "\u266b", {24, 248, 73, 49}},
    {"AdvOfficeImage13", "CD Collection", "CD", {304, 160, 73, 39}},
    {"AdvOfficeImage14", "Bill Tracker", "$", {304, 208, 73, 33}},
    {"AdvOfficeImage15", "Credit Crds", "Cc", {304, 112, 73, 41}},
    {"AdvOfficeImage16", "Home Inventory", "Hm", {16, 64, 73, 57}},
};

// One clickable picture of the launcher.
class LauncherIcon : public QAbstractButton {
public:
    LauncherIcon(const IconPlace& place, int number, QWidget* parent)
        : QAbstractButton(parent),
          m_picture(launcherIcon(place.geometry.size(), number, QString::fromUtf8(place.symbol))) {
        setObjectName(QString::fromLatin1(place.name));
        setToolTip(QString::fromUtf8(place.hint));
        setAccessibleName(toolTip());
        setGeometry(place.geometry);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
        if (underMouse() || hasFocus())
            p.fillRect(rect(), QColor(255, 255, 255, 40));
    }

private:
    QPixmap m_picture;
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
    int number = 0;
    for (const IconPlace& place : kIcons) {
        auto* icon = new LauncherIcon(place, ++number, this);
        const QString name = icon->objectName();
        connect(icon, &QAbstractButton::clicked, this, [this, name] { activate(name); });
    }
}

void LauncherWindow::showCentred() {
    QRect frame = m_mainWindow ? m_mainWindow->frameGeometry() : QRect();
    if (frame.isEmpty() && screen())
        frame = screen()->availableGeometry();
    QRect mine(QPoint(0, 0), size());
    mine.moveCenter(frame.center());
    move(mine.topLeft());
    show();
    raise();
    activateWindow();
}

void LauncherWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void LauncherWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

void LauncherWindow::activate(const QString& iconName) {
    hide();
    Q_EMIT iconActivated(iconName);
    // Every Alt+A makes a new launcher; one that did its job is not kept around.
    deleteLater();
}

} // namespace norvane::gui
