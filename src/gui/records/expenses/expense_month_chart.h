#pragma once

#include <QChartView>
#include <QVector>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

namespace norvane::gui {

// Bar chart of the sheet's twelve month totals, redrawn whenever the totals change, in the
// colours of the window's form style.
class ExpenseMonthChart : public QChartView {
    Q_OBJECT
public:
    explicit ExpenseMonthChart(QWidget* parent = nullptr);

    void setMonthTotals(const QVector<double>& totals);
    QVector<double> monthTotals() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void followPalette();

    QBarSet* m_bars;
    QBarCategoryAxis* m_months;
    QValueAxis* m_values;
};

} // namespace norvane::gui
