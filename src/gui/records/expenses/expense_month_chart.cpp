/*
 * Draws a bar chart of twelve monthly values with one bar set, English short month names along the
 * bottom and a value axis on the left. The bar set holds twelve bars from construction on:
 * setMonthTotals overwrites them in place and rescales the value axis, and monthTotals reads them
 * back. Colours come from the widget palette at construction and again at each palette change.
 */
#include "gui/records/expenses/expense_month_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace norvane::gui {

ExpenseMonthChart::ExpenseMonthChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("ExpensesChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Monthly Grand Total"));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));

    m_bars = new QBarSet(QStringLiteral("Monthly Grand Total"));
    // Twelve zero bars are made up front, so replace(i) in setMonthTotals always has a slot to
    // overwrite.
    for (int i = 0; i < 12; ++i)
        m_bars->append(0.0);
    auto* series = new QBarSeries;
    series->append(m_bars);
    chart->addSeries(series);

    QStringList months;
    // Month names are always English short names, whatever the system locale.
    const QLocale english(QLocale::English);
    for (int m = 1; m <= 12; ++m)
        months.append(english.monthName(m, QLocale::ShortFormat));
    m_months = new QBarCategoryAxis;
    m_months->append(months);
    chart->addAxis(m_months, Qt::AlignBottom);
    series->attachAxis(m_months);
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%.0f"));
    // The starting range matches the one setMonthTotals falls back to when all totals are equal.
    m_values->setRange(0, 100);
    chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(m_values);
    setChart(chart);
    followPalette();
}

void ExpenseMonthChart::changeEvent(QEvent* event) {
    // The base handler runs first; after a palette change the chart takes the new colours.
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

// The chart draws with its own theme colours unless told; a dark style would get a white chart.
void ExpenseMonthChart::followPalette() {
    const QPalette p = palette();
    QChart* c = chart();
    c->setBackgroundBrush(p.base());
    c->setBackgroundPen(QPen(p.mid().color()));
    c->setTitleBrush(p.text());
    setBackgroundBrush(p.window());
    m_bars->setColor(p.highlight().color());
    m_bars->setBorderColor(p.highlight().color());
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_months), static_cast<QAbstractAxis*>(m_values)}) {
        axis->setLabelsBrush(p.text());
        axis->setLinePenColor(p.mid().color());
        axis->setGridLineColor(p.mid().color());
    }
}

// Totals past the twelfth are ignored and missing months count as 0. low and high start at 0, so
// the range always includes zero: totals of -40 and 250 give -40 to 250 before nice numbers. All
// zeros give 0 to 100.
void ExpenseMonthChart::setMonthTotals(const QVector<double>& totals) {
    double low = 0, high = 0;
    for (int i = 0; i < 12; ++i) {
        const double v = i < totals.size() ? totals[i] : 0.0;
        m_bars->replace(i, v);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (high - low < 1)
        high = low + 100;
    m_values->setRange(low, high);
    m_values->applyNiceNumbers();
}

QVector<double> ExpenseMonthChart::monthTotals() const {
    // Reads back however many bars the set holds, which is twelve from construction on.
    QVector<double> out;
    for (int i = 0; i < m_bars->count(); ++i)
        out.append(m_bars->at(i));
    return out;
}

} // namespace norvane::gui
