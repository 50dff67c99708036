#pragma once

#include "calendar/planner/appointment.h"
#include "gui/calendar/planner/inplace_item_editor.h"
#include "gui/calendar/planner/planner_items.h"
#include "gui/calendar/planner/planner_keys.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QPlainTextEdit>
#include <functional>

class QMimeData;

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

struct WallSpan;

// The day/week planner: one column per shown day, rows of a few minutes, appointments of the
// day/week store drawn as rounded items that can be selected, moved, resized, edited and deleted
// with the mouse and the keyboard. Every change is written to the store at once.
class DayWeekPlanner : public QAbstractScrollArea, private PlannerKeys {
    Q_OBJECT
public:
    static constexpr int kSideBarWidth = 50;
    static constexpr int kHeaderHeight = 34;
    static constexpr int kFooterHeight = 20;
    static constexpr int kRowHeight = 22;

    // A run of selected cells in one day column.
    struct CellRange {
        int day = 0;
        int firstRow = 0;
        int lastRow = 0;
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    explicit DayWeekPlanner(QWidget* parent = nullptr);

    void setStore(calendar::PlannerStore* store);
    calendar::PlannerStore* store() const { return m_items.store(); }
    // The clock behind the current-time line and the completion footer (tests inject one).
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const { return m_clock(); }

    QDate firstDay() const { return m_firstDay; }
    void setFirstDay(const QDate& day);
    int days() const { return m_days; }
    void setDays(int days); // 1 to 14
    int slotMinutes() const { return m_slotMinutes; }
    void setSlotMinutes(int minutes);
    int rowCount() const { return 24 * 60 / m_slotMinutes; }

    // Reads the shown dates from the store again (one query).
    void reload();
    const QVector<calendar::Appointment>& items() const { return m_items.all(); }
    const calendar::Appointment* item(const QString& key) const { return m_items.find(key); }

    QDateTime cellStart(int day, int row) const;
    QRect cellRect(int day, int row) const; // viewport coordinates
    // The first visible piece of an item, in viewport coordinates (null when not shown).
    QRect itemRect(const QString& key) const;
    void scrollToRow(int row);

    const QVector<CellRange>& selections() const { return m_selections; }
    void setSelection(int day, int firstRow, int lastRow);
    void addSelection(int day, int firstRow, int lastRow);
    void clearSelections();
    CellRange currentCell() const { return m_current; }
    QString selectedKey() const { return m_items.selectedKey(); }
    void selectItem(const QString& key);

    // Creates one appointment per selected range (or at the current cell) with the given alarm;
    // returns the new keys. The selections are cleared.
    QStringList createAtSelection(const calendar::AppointmentAlarm& alarm);
    // Creates one appointment; returns its key, or an empty key when the store refused it.
    QString createAppointment(calendar::Appointment appointment);
    bool updateAppointment(const calendar::Appointment& appointment);
    // Asks "Do you want to Delete this item?" first when `ask` is set.
    bool deleteAppointment(const QString& key, bool ask = true);

    // The simple item editor; true when it closed with OK and the change was written.
    bool openItemEditor(const QString& key) override;
    void startInplaceEdit(const QString& key) override;
    QPlainTextEdit* inplaceEditor() const;
    void commitInplaceEdit();
    void cancelInplaceEdit();

    // Drag and drop with the to-do lists.
    // A day's column header in the longest form that fits `width`: "ddd,mmm,dd,yyyy", then
    // without the year, then "ddd dd", then the day number.
    static QString headerText(const QDate& day, const QFontMetrics& metrics, int width);
    static QString todoMimeType();
    static QString appointmentMimeType();
    QMimeData* mimeDataFor(const QString& key) const;
    // After a drag of an appointment ended elsewhere: a move takes it out of the planner.
    void finishExternalDrag(const QString& key, Qt::DropAction result);
    // A to-do item dropped at a viewport position becomes a one-row appointment there.
    QString dropTodoItem(const QMimeData* mime, const QPoint& viewportPos);

    // The item under the last popup request (empty when the popup opened on a free cell).
    QString popupKey() const { return m_popupKey; }
    // Paints rows firstRow..lastRow of the shown days into `target`, for printing (every row when
    // lastRow is negative).
    void render(QPainter& painter, const QRect& target, int firstRow = 0, int lastRow = -1) const;
    // The rows a printout shows: working hours, widened to every shown appointment.
    std::pair<int, int> printedRows() const;

Q_SIGNALS:
    void itemSelected(const norvane::calendar::Appointment& appointment);
    void popupRequested(const QPoint& globalPos);
    void rangeChanged();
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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Geometry {
        QSize size;
        int rowHeight = kRowHeight;
        int scroll = 0;
    };
    struct Segment {
        int itemIndex;
        int day;
        QRect rect;
    };
    enum class DragMode { None, Select, Move, ResizeStart, ResizeEnd };

    // Where cells and items lie (day_week_planner_layout.cpp).
    Geometry viewGeometry() const;
    int columnWidth(const Geometry& g) const;
    QRect cellRect(const Geometry& g, int day, int row) const;
    bool cellAt(const QPoint& pos, int* day, int* row) const;
    QVector<Segment> segments(const Geometry& g) const;
    int itemIndexAt(const QPoint& pos, QRect* rect = nullptr) const;
    void updateScrollBar();

    // Painting (day_week_planner_painting.cpp).
    void paintPlanner(QPainter& p, const Geometry& g, bool printing) const;
    void paintCells(QPainter& p, const Geometry& g, int firstRow, int lastRow, bool printing) const;
    void paintSideBar(QPainter& p, const Geometry& g, int firstRow, int lastRow,
                      const QVector<WallSpan>& spans) const;
    void paintItems(QPainter& p, const Geometry& g, bool printing) const;
    void paintTimeLine(QPainter& p, const Geometry& g, const QDateTime& current) const;
    void paintHeaders(QPainter& p, const Geometry& g, const QDate& today) const;
    void paintFooter(QPainter& p, const Geometry& g, const QDateTime& current,
                     const QVector<WallSpan>& spans) const;

    // Mouse and drag and drop (day_week_planner_mouse.cpp, day_week_planner_drag_drop.cpp).
    void pressOnItem(int index, const QRect& rect, const QPoint& pos, const QDateTime& cell);
    void pressOnCell(int day, int row, Qt::KeyboardModifiers modifiers);
    void updateHoverCursor(const QPoint& pos);
    void dragSelectionTo(int row);
    void dragItemTo(const QDateTime& cell);
    void startExternalDrag();

    // Keyboard (day_week_planner_keys.cpp): a step across is a day, a step down a row.
    void insertAtSelection() override;
    void deleteFromKeyboard(const QString& key) override;
    void moveSelectedItem(Step step) override;
    void resizeSelectedItem(Step step) override;
    void moveChosenCell(Step step, bool extend) override;
    void scrollToCurrentCell(bool upwards);

    std::function<QDateTime()> m_clock;
    QDate m_firstDay;
    int m_days = 7;
    int m_slotMinutes = 30;
    PlannerItems m_items;
    QVector<CellRange> m_selections;
    CellRange m_current;
    QString m_popupKey;

    DragMode m_dragMode = DragMode::None;
    QString m_dragKey;
    calendar::Appointment m_dragOriginal;
    QDateTime m_dragAnchor;
    QPoint m_pressPos;
    bool m_dragMoved = false;

    InplaceItemEditor m_inplace;
};

} // namespace norvane::gui
