// The calendar maker's menus and the work of their items.
#include "gui/calendar/planner/month_view.h"
#include "gui/shell/shell_context.h"
#include "gui/tools/calendar_maker/calendar_maker_window.h"
#include "gui/tools/calendar_maker/calendar_page_output.h"
#include "gui/tools/calendar_maker/four_month_calendar.h"
#include "gui/tools/calendar_maker/movable_frame.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "tools/calendar_maker/calendar_texts.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace norvane::gui {

namespace {

// The picture types are listed first; "All files" still lets any file be chosen, and QImageReader
// then decides whether it can be read.
const char kPictureFilter[] =
    "Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp);;All files (*)";

// The menu is the connection's context object, so the connection ends when the menu is destroyed.
// Captions are read as Latin-1.
void addItem(QMenu* menu, const char* caption, std::function<void()> work) {
    QObject::connect(menu->addAction(QString::fromLatin1(caption)), &QAction::triggered, menu,
                     std::move(work));
}

// Adds the suffix only to a non-empty path that has none. For example, ".../may" with "pdf"
// becomes ".../may.pdf", while ".../may.png" is left as it is. An empty path stays empty, so the
// caller's cancel check still works.
QString withSuffix(QString path, const QString& suffix) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

} // namespace

// Both menus are parented to the window and destroyed with it. The window menu pops up from
// contextMenuEvent and from the planner's popupRequested; the frame menu pops up from the frame's
// menuRequested.
void CalendarMakerWindow::buildMenus() {
    m_windowMenu = new QMenu(this);
    m_windowMenu->setObjectName(QStringLiteral("CalendarMakerMenu"));
    // false loads into the large background picture; the frame menu's item passes true to load
    // into the framed picture.
    addItem(m_windowMenu, "Open Image", [this] { openPicture(false); });
    addItem(m_windowMenu, "Fonts", [this] { chooseFonts(); });
    addItem(m_windowMenu, "Month Calendar Show", [this] { setMonthPlannerVisible(true); });
    addItem(m_windowMenu, "Month Calendar Hide", [this] { setMonthPlannerVisible(false); });
    addItem(m_windowMenu, "Frame Show", [this] { setFrameVisible(true); });
    addItem(m_windowMenu, "Frame Hide", [this] { setFrameVisible(false); });
    addItem(m_windowMenu, "Print", [this] { print(); });
    addItem(m_windowMenu, "Save as PDF", [this] { saveAsPdf(); });
    addItem(m_windowMenu, "Save as PNG", [this] { saveAsPng(); });
    addItem(m_windowMenu, "Exit", [this] { exit(); });

    m_frameMenu = new QMenu(this);
    m_frameMenu->setObjectName(QStringLiteral("FrameMenu"));
    addItem(m_frameMenu, "Open Image", [this] { openPicture(true); });
    // Each edge item hands control to the frame, which grabs the mouse until a click, Enter,
    // Return or Escape ends the resize.
    addItem(m_frameMenu, "Left Side Size", [this] { m_frame->startEdgeResize(Qt::LeftEdge); });
    addItem(m_frameMenu, "Right Side Size", [this] { m_frame->startEdgeResize(Qt::RightEdge); });
    addItem(m_frameMenu, "Top Side Size", [this] { m_frame->startEdgeResize(Qt::TopEdge); });
    addItem(m_frameMenu, "Bottom Side Size", [this] { m_frame->startEdgeResize(Qt::BottomEdge); });
}

// Right clicks that no child consumes reach here and open the window menu where the pointer is.
void CalendarMakerWindow::contextMenuEvent(QContextMenuEvent* event) {
    m_windowMenu->popup(event->globalPos());
}

// The dialog starts in the Cal_Maker data subfolder; a cancelled dialog returns an empty path and
// nothing changes.
void CalendarMakerWindow::openPicture(bool framed) {
    const QString path =
        askOpenFileName(this, QStringLiteral("Open Image"), m_shell.dataFolder().path(u"Cal_Maker"),
                        QString::fromLatin1(kPictureFilter));
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    // Applies the image's orientation metadata, so photos taken on their side show upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // When the read fails, the old picture stays. The message gives the native path and the
    // reader's own reason.
    if (image.isNull()) {
        showError(this, QStringLiteral("\"%1\" is not a picture that can be opened (%2). The "
                                       "picture was left as it was.")
                            .arg(QDir::toNativeSeparators(path), reader.errorString()));
        return;
    }
    (framed ? m_framePicture : m_picture)->setPixmap(QPixmap::fromImage(image));
}

// The dialog starts from the planner's current font. The choice goes to every text widget only
// when the dialog is accepted, and Qt's own dialog is used rather than the platform's.
void CalendarMakerWindow::chooseFonts() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_planner->font(), this, QStringLiteral("Font"),
                                            QFontDialog::DontUseNativeDialog);
    if (ok)
        applyFont(font);
}

// Returns an empty string both when the dialog is cancelled and when the text is cleared. Callers
// treat both as "leave as is", so a caption cannot be emptied this way.
QString CalendarMakerWindow::askCaption(const QString& title) {
    return QInputDialog::getText(this, title,
                                 QStringLiteral("What Title Caption would you like to add"));
}

void CalendarMakerWindow::editTitle() {
    const QString text = askCaption(QStringLiteral("Add Title Caption"));
    if (text.isEmpty())
        return;
    // The label changes before the write. If saving fails, the new text still shows for this
    // opening and an error is shown.
    m_titleLabel->setText(text);
    const storage::IoResult result = tools::writeCalendarText(
        m_shell.dataFolder(), QString::fromLatin1(tools::CalendarCaptionFile), text);
    if (!result)
        showError(this, result.message);
}

void CalendarMakerWindow::editFooter() {
    const QString text = askCaption(QStringLiteral("Add Footer Caption"));
    if (text.isEmpty())
        return;
    m_footer->setText(text);
    const storage::IoResult result = tools::writeCalendarText(
        m_shell.dataFolder(), QString::fromLatin1(tools::CalendarFooterFile), text);
    if (!result)
        showError(this, result.message);
}

// The same Cal_Maker subfolder that openPicture starts in, used as the start folder for the save
// dialogs.
QString CalendarMakerWindow::outputFolder() const {
    return m_shell.dataFolder().path(u"Cal_Maker");
}

void CalendarMakerWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // A cancelled print dialog prints nothing and shows no error.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printCalendarPage(this, &printer))
        showError(this, QStringLiteral("The calendar could not be printed."));
}

void CalendarMakerWindow::saveAsPdf() {
    // The suffix is added after the dialog, so a name typed without ".pdf" still gets it.
    const QString path =
        withSuffix(askSaveFileName(this, QStringLiteral("Save as PDF"), outputFolder(),
                                   QStringLiteral("PDF documents (*.pdf)")),
                   QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    if (!saveCalendarPdf(this, path))
        showError(this, QStringLiteral("The calendar could not be saved as \"%1\".")
                            .arg(QDir::toNativeSeparators(path)));
}

void CalendarMakerWindow::saveAsPng() {
    const QString path =
        withSuffix(askSaveFileName(this, QStringLiteral("Save as PNG"), outputFolder(),
                                   QStringLiteral("PNG pictures (*.png)")),
                   QStringLiteral("png"));
    if (path.isEmpty())
        return;
    // The window is rendered at its own pixel size and saved explicitly as PNG, whatever suffix
    // the name has.
    if (!calendarPageImage(this).save(path, "PNG"))
        showError(this, QStringLiteral("The calendar could not be saved as \"%1\".")
                            .arg(QDir::toNativeSeparators(path)));
}

} // namespace norvane::gui
