/*
 * Builds the navigation bar's panel, a compact calendar above a small calculator, in a vertical
 * layout whose trailing stretch keeps both packed at the top. The calculator passes each key,
 * whether from a button or the keyboard, to a calendar::Calculator and copies that object's
 * display text into a read-only line edit after each key. takeBackCalendar puts the calendar back
 * at the head of the layout once it has been used somewhere else.
 */
#include "gui/calendar/planner/navigation_calendar_panel.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

NavigationCalendar::NavigationCalendar(QWidget* parent) : TodayCalendar(parent) {
    setObjectName(QStringLiteral("MonthCalendar1"));
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // One-letter day names keep all seven columns inside the narrow navigation bar.
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The bar is too narrow for a second line in a cell; the tooltip says "Today".
    setShowsStatusText(false);
}

SmallCalculator::SmallCalculator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Calculator"));
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    m_display = new QLineEdit(QStringLiteral("0"), this);
    m_display->setObjectName(QStringLiteral("CalculatorDisplay"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    grid->addWidget(m_display, 0, 0, 1, 4);
    // Each row of the table is one grid row; the null last slot leaves room for "=" to span two
    // columns.
    const char* keys[5][4] = {{"C", "<", "+/-", "/"},
                              {"7", "8", "9", "*"},
                              {"4", "5", "6", "-"},
                              {"1", "2", "3", "+"},
                              {"0", ".", "=", nullptr}};
    // Key rows start at grid row 1, because row 0 holds the display.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!keys[r][c])
                continue;
            const QString key = QString::fromLatin1(keys[r][c]);
            // Tool buttons, unlike push buttons, have no style-imposed minimum width, so the
            // four keys of a row share the narrow navigation bar.
            auto* b = new QToolButton(this);
            b->setText(key);
            b->setObjectName(QStringLiteral("CalculatorKey_") + key);
            // Buttons take no focus, so after a click the calculator keeps the focus and
            // keyPressEvent still receives typed keys.
            b->setFocusPolicy(Qt::NoFocus);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            b->setMinimumWidth(24);
            // The key is captured by value, so each button presses its own label.
            connect(b, &QToolButton::clicked, this, [this, key] { press(key); });
            // Only "=" spans two columns, filling the last row's columns 2 and 3.
            grid->addWidget(b, r + 1, c, 1, key == QLatin1String("=") ? 2 : 1);
        }
}

QString SmallCalculator::display() const {
    return m_display->text();
}

// All arithmetic state lives in m_calculator; the line edit only mirrors its display after each
// key.
void SmallCalculator::press(const QString& key) {
    m_calculator.press(key);
    m_display->setText(m_calculator.display());
}

// Return or Enter presses "=", Backspace presses "<", and Escape presses "C". A single character
// from the allowed set is pressed as typed, so typing "7" presses "7". Any other key goes to
// QWidget's default handling.
void SmallCalculator::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        press(QStringLiteral("="));
    else if (event->key() == Qt::Key_Backspace)
        press(QStringLiteral("<"));
    else if (event->key() == Qt::Key_Escape)
        press(QStringLiteral("C"));
    else if (text.size() == 1 && QStringLiteral("0123456789.+-*/=").contains(text))
        press(text);
    else
        QWidget::keyPressEvent(event);
}

NavigationCalendarPanel::NavigationCalendarPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NavigationCalendarPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_calendar = new NavigationCalendar(this);
    m_calculator = new SmallCalculator(this);
    layout->addWidget(m_calendar);
    layout->addWidget(m_calculator);
    layout->addStretch(1);
}

// The static_cast relies on the QVBoxLayout set in the constructor. setParent leaves a widget
// hidden, so show() is needed. Inserting at index 0 puts the calendar back above the calculator.
void NavigationCalendarPanel::takeBackCalendar(const QRect& geometry) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    m_calendar->setParent(this);
    layout->insertWidget(0, m_calendar);
    m_calendar->setGeometry(geometry);
    m_calendar->show();
}

} // namespace norvane::gui
