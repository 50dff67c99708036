#pragma once

#include "calendar/planner/appointment.h"
#include "gui/calendar/planner/inplace_item_editor.h"
#include "gui/calendar/planner/planner_items.h"
#include "gui/calendar/planner/planner_keys.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

// The month planner: six weeks of day cells with the month store's appointments as bars, week
// numbers on demand, a chosen first weekday and multi-day selection. Every change is written to
// the store at once.
class MonthView : public QWidget, private PlannerKeys {
    Q_OBJECT
public:
    static const QStringList& monthNames(); // "Jannuary", "February", ...
    static const QStringList& dayNames();   // "Monday" ... "Sunday"
    // Day name `index` (0 for Monday) as the column header shows it in `width`: the whole name,
    // else its first three letters, else its first letter.
    static QString dayNameText(int index, const QFontMetrics& metrics, int width);

    explicit MonthView(QWidget* parent = nullptr);

    void setStore(calendar::PlannerStore* store);
    void setClock(std::function<QDate()> today);
    void reload();
    const QVector<calendar::Appointment>& items() const { return m_items.all(); }
    const calendar::Appointment* item(const QString& key) const { return m_items.find(key); }

    // The selected day; the month shown is the one holding it.
    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    void setMonth(int year, int month);

    QDate selectionStart() const { return m_selFrom; }
    QDate selectionEnd() const { return m_selTo; }
    void selectRange(const QDate& from, const QDate& to);

    // 1 stands for Monday ... 7 for Sunday.
    int firstWeekday() const { return m_firstWeekday; }
    void setFirstWeekday(int day);
    bool showWeekNumbers() const { return m_showWeeks; }
    void setShowWeekNumbers(bool show);

    QDate firstShownDay() const;
    QRect dayRect(const QDate& day) const;
    QDate dayAt(const QPoint& pos) const;
    QRect itemRect(const QString& key) const; // first bar of the item
    QString itemAt(const QPoint& pos) const;
    QString selectedKey() const { return m_items.selectedKey(); }
    void selectItem(const QString& key);
    QString popupKey() const { return m_popupKey; }
    QString titleText() const;

    // Creates an appointment; returns its key (empty when the store refused it).
    QString createAppointment(calendar::Appointment appointment);
    bool updateAppointment(const calendar::Appointment& appointment);
    bool deleteAppointment(const QString& key);
    bool openItemEditor(const QString& key) override;
    // In-place editing of an item's caption text; Enter keeps it, Escape drops it.
    void startInplaceEdit(const QString& key) override;
    QLineEdit* inplaceEditor() const;

    void render(QPainter& painter, const QRect& target) const;

Q_SIGNALS:
    void dateSelected(const QDate& date);
    void monthChanged(int year, int month);
    void itemSelected(const norvane::calendar::Appointment& appointment);
    void popupRequested(const QPoint& globalPos);
    void storeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kDayNamesHeight = 20;
    static constexpr int kWeekColumnWidth = 30;

    struct Bar {
        int itemIndex;
        QRect rect;
        bool last; // the bar holding the item's end day
    };
    enum class DragMode { None, Select, Move, Resize };

    // Where days and bars lie (month_view.cpp).
    QRect gridRect(const QSize& size) const;
    QRect dayRect(const QSize& size, const QDate& day) const;
    QVector<Bar> bars(const QSize& size) const;
    // Whether `pos` is on the grip at the end of the item's last bar, which resizes it.
    bool onResizeGrip(const QString& key, const QPoint& pos) const;
    void layoutButtons();

    // Painting (month_view_painting.cpp).
    void paintMonth(QPainter& p, const QSize& size, bool printing) const;
    void paintTitle(QPainter& p, const QSize& size) const;
    void paintDays(QPainter& p, const QSize& size, bool printing) const;
    void paintBars(QPainter& p, const QSize& size, bool printing) const;

    // Mouse and keyboard (month_view_input.cpp).
    void pressOnItem(const QString& key, const QDate& day, const QPoint& pos,
                     Qt::MouseButton button);
    void pressOnDay(const QDate& day, Qt::KeyboardModifiers modifiers);
    void dragItemTo(const QDate& day);
    // The shared keys: a step across is a day, a step down a week.
    void insertAtSelection() override;
    void deleteFromKeyboard(const QString& key) override;
    void moveSelectedItem(Step step) override;
    void resizeSelectedItem(Step step) override;
    void moveChosenCell(Step step, bool extend) override;
    void shiftSelected(int days, bool resize);
    void userSelectsDay(const QDate& day);

    std::function<QDate()> m_today;
    PlannerItems m_items;
    QDate m_date;
    QDate m_selFrom;
    QDate m_selTo;
    int m_firstWeekday = 1;
    bool m_showWeeks = true;
    QString m_popupKey;
    DragMode m_dragMode = DragMode::None;
    QString m_dragKey;
    calendar::Appointment m_dragOriginal;
    QDate m_dragAnchor;
    InplaceItemEditor m_inplace;
    QToolButton* m_prevYear;
    QToolButton* m_prevMonth;
    QToolButton* m_nextMonth;
    QToolButton* m_nextYear;
};

} // namespace norvane::gui
