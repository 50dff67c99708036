/*
 * Builds the calendar maker window from its parts: a picture strip with a draggable framed picture
 * over it, a bar holding month, title and year labels, a month planner above the four month
 * calendars, and a footer, all inside a painted border. The constructor builds the widgets, then
 * the menus, then calls reset(); open() calls reset() again on every showing and reports any
 * problems reading the captions. The title and footer labels are watched through eventFilter, so a
 * left click on either edits it. The calendars' dateChanged signal keeps the month and year labels
 * current, and closeEvent shows the shell's main window again if open() hid it.
 */
#include "gui/tools/calendar_maker/calendar_maker_window.h"

#include "gui/calendar/planner/month_view.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/tools/calendar_maker/four_month_calendar.h"
#include "gui/tools/calendar_maker/movable_frame.h"
#include "gui/widgets/message_boxes.h"
#include "tools/calendar_maker/calendar_texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// The fixed heights leave the stretched calendar area 848 - 293 - 40 - 48 = 467 pixels. The
// planner takes 456 of them when it is shown, leaving the four calendars an 11-pixel strip. When
// the planner is hidden, the calendars get all 467.
constexpr int kPictureHeight = 293;
constexpr int kBarHeight = 40;
constexpr int kFooterHeight = 48;
constexpr int kPlannerHeight = 456;
// The frame's starting place, in the picture label's coordinates because the frame is that label's
// child; reset() puts the frame back here each time.
const QRect kFrameGeometry(72, 56, 529, 169);

QFont serifFont() {
    QFont font(QStringLiteral("Times New Roman"), 14);
    font.setStyleHint(QFont::Serif);
    return font;
}

// The widths used for the bar (129 + 394 + 129) add up to the 652-pixel client width, so the three
// labels fill the bar exactly.
QLabel* barLabel(const char* name, int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(serifFont());
    return label;
}

} // namespace

// Qt::Window with FramelessWindowHint makes this a top-level window with no system frame.
// setFixedSize adds kBorder on each side, giving 660 x 856, and paintEvent fills that margin.
CalendarMakerWindow::CalendarMakerWindow(ShellContext& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_shell(shell) {
    setObjectName(QStringLiteral("TCalendarMakerMain"));
    setWindowTitle(QStringLiteral("  Calendar Maker"));
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    layout->setSpacing(0);
    layout->addWidget(buildPictureArea());
    layout->addWidget(buildMonthBar());
    layout->addWidget(buildCalendarArea(), 1);
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("Label3_Footer"));
    m_footer->setFixedHeight(kFooterHeight);
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setToolTip(QStringLiteral("Click here to change the footer"));
    m_footer->setFont(serifFont());
    // Left-button releases on the footer are caught in eventFilter and open the footer editor.
    m_footer->installEventFilter(this);
    layout->addWidget(m_footer);
    // The menus must exist before anything can pop them up. The list of problems that reset()
    // returns is dropped here and only reported by open().
    buildMenus();
    reset();
}

QWidget* CalendarMakerWindow::buildPictureArea() {
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image2_Cal_Maker"));
    m_picture->setFixedHeight(kPictureHeight);
    m_picture->setScaledContents(true);
    m_picture->setToolTip(QStringLiteral("Right Click Anywhere."));
    m_picture->setAutoFillBackground(true);

    // As a child of the picture label, the frame is clipped to the picture and moves with it;
    // MovableFrame keeps part of it inside this label.
    m_frame = new MovableFrame(m_picture);
    m_frame->setObjectName(QStringLiteral("Panel5"));
    m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_frame->setLineWidth(2);
    m_frame->setToolTip(QStringLiteral("Right Click"));
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    m_framePicture = new QLabel(m_frame);
    m_framePicture->setObjectName(QStringLiteral("Image1"));
    m_framePicture->setScaledContents(true);
    m_framePicture->setToolTip(QStringLiteral("Right Click"));
    // The frame takes the mouse itself: dragging anywhere on the picture moves it.
    m_framePicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    frameLayout->addWidget(m_framePicture);
    // A right click on the frame opens the frame menu, not the window menu.
    connect(m_frame, &MovableFrame::menuRequested, this,
            [this](const QPoint& at) { m_frameMenu->popup(at); });
    return m_picture;
}

QWidget* CalendarMakerWindow::buildMonthBar() {
    auto* bar = new QWidget(this);
    bar->setFixedHeight(kBarHeight);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_monthLabel = barLabel("Label1_Cal_Maker", 129, bar);
    m_titleLabel = barLabel("Label2_Cal_Maker", 394, bar);
    m_titleLabel->setToolTip(QStringLiteral("Click here to change the title"));
    m_titleLabel->installEventFilter(this);
    m_yearLabel = barLabel("TitleLabel_Cal_Maker", 129, bar);
    layout->addWidget(m_monthLabel);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_yearLabel);
    return bar;
}

QWidget* CalendarMakerWindow::buildCalendarArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_planner = new MonthView(area);
    m_planner->setObjectName(QStringLiteral("PlannerMonthView1_Cal"));
    m_planner->setFixedHeight(kPlannerHeight);
    m_planner->setFirstWeekday(7);
    m_planner->setShowWeekNumbers(false);
    // A right click in the planner opens the same window menu as a right click elsewhere on the
    // window.
    connect(m_planner, &MonthView::popupRequested, this,
            [this](const QPoint& at) { m_windowMenu->popup(at); });
    m_calendars = new FourMonthCalendar(area);
    m_calendars->setObjectName(QStringLiteral("StringsCalendar1_Cal_Maker"));
    // When the arrows or the wheel step the calendars, the month and year labels follow.
    connect(m_calendars, &FourMonthCalendar::dateChanged, this, &CalendarMakerWindow::showMonthOf);
    layout->addWidget(m_planner);
    layout->addWidget(m_calendars, 1);
    return area;
}

// The caption problems are gathered before showing, but the error box is shown after raise and
// activate, so it appears over the calendar maker. The main window is hidden only if it exists, is
// visible and is not this window, and only then is the flag set that closeEvent relies on.
void CalendarMakerWindow::open(bool hideMainWindow) {
    const QStringList problems = reset();
    show();
    raise();
    activateWindow();
    if (!problems.isEmpty())
        showError(this, problems.join(QLatin1Char('\n')));
    QWidget* main = m_shell.mainWindow();
    if (hideMainWindow && main && main != this && main->isVisible()) {
        main->hide();
        m_hidMainWindow = true;
    }
}

// close() runs closeEvent, which restores a main window hidden by open(); the check afterwards
// also shows a main window that is hidden for any other reason.
void CalendarMakerWindow::exit() {
    close();
    if (QWidget* main = m_shell.mainWindow(); main && !main->isVisible())
        main->show();
}

// Puts the frame back to its starting place before hiding it, so the next "Frame Show" shows it
// there.
QStringList CalendarMakerWindow::reset() {
    m_picture->clear();
    m_framePicture->clear();
    m_frame->setGeometry(kFrameGeometry);
    setFrameVisible(false);
    setMonthPlannerVisible(false);
    applyFont(serifFont());
    const QDate today = QDate::currentDate();
    m_calendars->setDate(today);
    m_planner->setDate(today);
    // Called directly because setDate emits nothing when the date is unchanged, for example when
    // the window is reopened on the same day.
    showMonthOf(today);
    // Centres by moving the window's own centre onto the centre of the primary screen's free area;
    // without a primary screen the window stays where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return readTexts();
}

// Reads the two captions one after another. A failure in the first does not stop the second, and
// every failure message is collected for open() to show.
QStringList CalendarMakerWindow::readTexts() {
    const storage::DataFolder& folder = m_shell.dataFolder();
    const QString starting = storage::DataFolder::startingContentDir();
    QString text;
    QStringList problems;
    storage::IoResult result = tools::readCalendarText(
        folder, QString::fromLatin1(tools::CalendarCaptionFile), starting, &text);
    m_titleLabel->setText(text);
    if (!result)
        problems << result.message;
    result = tools::readCalendarText(folder, QString::fromLatin1(tools::CalendarFooterFile),
                                     starting, &text);
    m_footer->setText(text);
    if (!result)
        problems << result.message;
    return problems;
}

// Forcing the English locale keeps month names in English whatever the system language; any day in
// March shows "March", and the year shows as four digits.
void CalendarMakerWindow::showMonthOf(const QDate& date) {
    const QLocale english(QLocale::English);
    m_monthLabel->setText(english.toString(date, QStringLiteral("MMMM")));
    m_yearLabel->setText(english.toString(date, QStringLiteral("yyyy")));
}

void CalendarMakerWindow::setMonthPlannerVisible(bool visible) {
    m_planner->setVisible(visible);
}

void CalendarMakerWindow::setFrameVisible(bool visible) {
    m_frame->setVisible(visible);
}

// Only the text widgets get the font; the two picture labels keep theirs.
void CalendarMakerWindow::applyFont(const QFont& font) {
    for (QWidget* w : {static_cast<QWidget*>(m_monthLabel), static_cast<QWidget*>(m_titleLabel),
                       static_cast<QWidget*>(m_yearLabel), static_cast<QWidget*>(m_footer),
                       static_cast<QWidget*>(m_calendars), static_cast<QWidget*>(m_planner)})
        w->setFont(font);
}

// The Dark palette colour fills the whole window, then the area inside kBorder is filled with the
// window colour, leaving a 4-pixel dark border in place of a system frame.
void CalendarMakerWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    p.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), palette().window());
}

void CalendarMakerWindow::closeEvent(QCloseEvent* event) {
    // Whichever way the calendar maker goes, the main window it hid comes back.
    QWidget* main = m_shell.mainWindow();
    if (main && m_hidMainWindow)
        main->show();
    // Cleared so that a later close does not show a main window this window never hid.
    m_hidMainWindow = false;
    event->accept();
}

// Acts on the left-button release rather than the press. Returning true keeps the label from
// handling the click as well; all other events go to QWidget's filter.
bool CalendarMakerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_titleLabel) {
            editTitle();
            return true;
        }
        if (watched == m_footer) {
            editFooter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The registered action captures the window pointer, and the QVariant it receives is read as a
// bool that decides whether the main window is hidden.
QWidget* createCalendarMakerWindow(ShellContext& shell, QWidget* parent) {
    auto* window = new CalendarMakerWindow(shell, parent);
    shell.registerAction(QString::fromLatin1(actions::OpenCalendarMaker),
                         [window](const QVariant& hideMain) { window->open(hideMain.toBool()); });
    return window;
}

} // namespace norvane::gui
