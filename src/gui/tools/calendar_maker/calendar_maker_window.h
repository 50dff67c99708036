#pragma once

#include <QWidget>

class QLabel;
class QMenu;

namespace norvane::gui {

class FourMonthCalendar;
class MonthView;
class MovableFrame;
class ShellContext;

// "  Calendar Maker": a borderless window in which the user lays out one printable calendar
// page (a picture, an optional framed picture over it, month and year with a title, four month
// calendars or a month planner, a footer) and prints it or saves it as PDF or PNG. The title and
// footer are kept in the data folder; everything else lasts as long as one opening.
class CalendarMakerWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 652;
    static constexpr int kClientHeight = 848;
    static constexpr int kBorder = 4;

    CalendarMakerWindow(ShellContext& shell, QWidget* parent = nullptr);

    // Starts a new calendar page (as a new window would: no pictures, frame and month planner
    // hidden, today's months, the stored title and footer) and shows it centred on the screen;
    // `hideMainWindow` hides the main window until the calendar maker is closed.
    void open(bool hideMainWindow);
    // "Exit": closes the window and brings the main window back.
    void exit();

    // The menu items' work.
    void openPicture(bool framed);
    void chooseFonts();
    void applyFont(const QFont& font);
    void setMonthPlannerVisible(bool visible);
    void setFrameVisible(bool visible);
    void editTitle();
    void editFooter();
    void print();
    void saveAsPdf();
    void saveAsPng();

    QMenu* windowMenu() const { return m_windowMenu; }
    QMenu* frameMenu() const { return m_frameMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both return the problems met reading the title and footer.
    QStringList reset();
    QWidget* buildPictureArea();
    QWidget* buildMonthBar();
    QWidget* buildCalendarArea();
    void buildMenus();
    QStringList readTexts();
    void showMonthOf(const QDate& date);
    QString askCaption(const QString& title);
    QString outputFolder() const;

    ShellContext& m_shell;
    QLabel* m_picture = nullptr;
    MovableFrame* m_frame = nullptr;
    QLabel* m_framePicture = nullptr;
    QLabel* m_monthLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_yearLabel = nullptr;
    MonthView* m_planner = nullptr;
    FourMonthCalendar* m_calendars = nullptr;
    QLabel* m_footer = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_frameMenu = nullptr;
    bool m_hidMainWindow = false;
};

// The factory the shell lists among its secondary windows ("TCalendarMakerMain"); it also
// registers the action that opens the window.
QWidget* createCalendarMakerWindow(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
