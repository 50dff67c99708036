#pragma once

#include <QChartView>
#include <QVector>

class QBarSet;
class QValueAxis;

namespace norvane::gui {

// Bar chart of the sheet's twelve month totals, redrawn whenever the totals change.
class ExpenseMonthChart : public QChartView {
    Q_OBJECT
public:
    explicit ExpenseMonthChart(QWidget* parent = nullptr);

    void setMonthTotals(const QVector<double>& totals);
    QVector<double> monthTotals() const;

private:
    QBarSet* m_bars;
    QValueAxis* m_values;
};

} // namespace norvane::gui
