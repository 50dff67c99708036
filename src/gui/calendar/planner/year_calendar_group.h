#pragma once

#include <QDate>
#include <QWidget>

class QBoxLayout;
class QCalendarWidget;

namespace norvane::gui {

// Two month calendars, the second a month after the first: side by side in the year view of the
// calendar page while it has the width for both (one above the other when not), always one above
// the other in the narrow side panel.
class YearCalendarGroup : public QWidget {
    Q_OBJECT
public:
    YearCalendarGroup(const QString& objectName, Qt::Orientation orientation,
                      QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    // Moves both calendars so the left one shows `date`'s month, with `date` selected.
    void setDate(const QDate& date);
    QCalendarWidget* leftCalendar() const { return m_left; }
    QCalendarWidget* rightCalendar() const { return m_right; }
    bool sideBySide() const;

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

Q_SIGNALS:
    void dateSelected(const QDate& date);
    void monthChanged(const QDate& date);

private:
    void showMonths(int year, int month);

    QBoxLayout* m_layout;
    bool m_canStandSideBySide;
    QCalendarWidget* m_left;
    QCalendarWidget* m_right;
    QDate m_date;
    bool m_syncing = false;
};

} // namespace norvane::gui
