#include "gui/calendar/planner/month_view.h"

#include "calendar/planner/planner_store.h"
#include "gui/calendar/planner/item_editor_dialog.h"
#include "gui/widgets/message_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <qdrawutil.h>

namespace norvane::gui {

using calendar::Appointment;

namespace {

constexpr int kHeaderHeight = 30;
constexpr int kDayNamesHeight = 20;
constexpr int kWeekColumnWidth = 30;
constexpr int kBarHeight = 16;
constexpr int kDayNumberHeight = 18;

QDate lastDayOf(const Appointment& a) {
    QDate last = a.end.date();
    if (a.end.time() == QTime(0, 0) && last > a.start.date())
        last = last.addDays(-1);
    return qMax(last, a.start.date());
}

} // namespace

const QStringList& MonthView::monthNames() {
    static const QStringList names = {
        QStringLiteral("Jannuary"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),    QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),     QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"),  QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

const QStringList& MonthView::dayNames() {
    static const QStringList names = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                      QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                      QStringLiteral("Sunday")};
    return names;
}

MonthView::MonthView(QWidget* parent)
    : QWidget(parent), m_today([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("DBPlannerMonthView1"));
    setToolTip(QStringLiteral("To add task, click on Insert on keyboard or Right Click"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(300, 240);
    auto button = [this](const char* name, const char* text, const char* hint, int years,
                         int months) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(text));
        b->setToolTip(QString::fromLatin1(hint));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, years, months] {
            const QDate d = m_date.addYears(years).addMonths(months);
            setDate(d);
            Q_EMIT dateSelected(d);
        });
        return b;
    };
    m_prevYear = button("PreviousYear", "<<", "Previous Year", -1, 0);
    m_prevMonth = button("PreviousMonth", "<", "Previous Month", 0, -1);
    m_nextMonth = button("NextMonth", ">", "Next Month", 0, 1);
    m_nextYear = button("NextYear", ">>", "Next Year", 1, 0);
    m_date = m_today();
    m_selFrom = m_selTo = m_date;
}

void MonthView::setStore(calendar::PlannerStore* store) {
    m_store = store;
    reload();
}

void MonthView::setClock(std::function<QDate()> today) {
    m_today = std::move(today);
    update();
}

void MonthView::reload() {
    m_items.clear();
    if (m_store && m_store->isOpen()) {
        storage::IoResult result;
        const QDate first = firstShownDay();
        // A day earlier so items ending at midnight of the first shown day are still seen.
        m_items = m_store->between(QDateTime(first.addDays(-1), QTime(0, 0)),
                                   QDateTime(first.addDays(42), QTime(0, 0)), &result);
        if (!result)
            showError(this, result.message);
    }
    if (!m_selectedKey.isEmpty() && !item(m_selectedKey))
        m_selectedKey.clear();
    update();
}

const Appointment* MonthView::item(const QString& key) const {
    for (const Appointment& a : m_items)
        if (a.key == key)
            return &a;
    return nullptr;
}

void MonthView::setDate(const QDate& date) {
    if (!date.isValid())
        return;
    const bool monthChange = date.year() != m_date.year() || date.month() != m_date.month();
    m_date = date;
    m_selFrom = m_selTo = date;
    if (monthChange) {
        reload();
        Q_EMIT monthChanged(date.year(), date.month());
    }
    update();
}

void MonthView::setMonth(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    setDate(QDate(year, month, qMin(m_date.day(), first.daysInMonth())));
}

void MonthView::selectRange(const QDate& from, const QDate& to) {
    m_selFrom = qMin(from, to);
    m_selTo = qMax(from, to);
    update();
}

void MonthView::setFirstWeekday(int day) {
    day = qBound(1, day, 7);
    if (day == m_firstWeekday)
        return;
    m_firstWeekday = day;
    reload();
}

void MonthView::setShowWeekNumbers(bool show) {
    m_showWeeks = show;
    update();
}

QDate MonthView::firstShownDay() const {
    const QDate first(m_date.year(), m_date.month(), 1);
    const int offset = (first.dayOfWeek() - m_firstWeekday + 7) % 7;
    return first.addDays(-offset);
}

QString MonthView::titleText() const {
    return monthNames().at(m_date.month() - 1) + QLatin1Char(' ') + QString::number(m_date.year());
}

QRect MonthView::gridRect(const QSize& size) const {
    const int left = m_showWeeks ? kWeekColumnWidth : 0;
    return QRect(left, kHeaderHeight + kDayNamesHeight, size.width() - left,
                 size.height() - kHeaderHeight - kDayNamesHeight);
}

QRect MonthView::dayRect(const QSize& size, const QDate& day) const {
    const int index = firstShownDay().daysTo(day);
    if (index < 0 || index >= 42)
        return {};
    const QRect grid = gridRect(size);
    const int col = index % 7, row = index / 7;
    const int x0 = grid.left() + grid.width() * col / 7,
              x1 = grid.left() + grid.width() * (col + 1) / 7;
    const int y0 = grid.top() + grid.height() * row / 6,
              y1 = grid.top() + grid.height() * (row + 1) / 6;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect MonthView::dayRect(const QDate& day) const {
    return dayRect(size(), day);
}

QDate MonthView::dayAt(const QPoint& pos) const {
    const QRect grid = gridRect(size());
    if (!grid.contains(pos))
        return {};
    const int col = qBound(0, (pos.x() - grid.left()) * 7 / grid.width(), 6);
    const int row = qBound(0, (pos.y() - grid.top()) * 6 / grid.height(), 5);
    return firstShownDay().addDays(row * 7 + col);
}

QVector<MonthView::Bar> MonthView::bars(const QSize& size) const {
    QVector<Bar> out;
    const QDate first = firstShownDay();
    for (int row = 0; row < 6; ++row) {
        const QDate rowStart = first.addDays(row * 7);
        const QDate rowEnd = rowStart.addDays(6);
        QVector<QVector<bool>> used; // lanes x 7 days
        const QRect firstCell = dayRect(size, rowStart);
        const int lanes = qMax(0, (firstCell.height() - kDayNumberHeight - 2) / kBarHeight);
        for (int i = 0; i < m_items.size(); ++i) {
            const Appointment& a = m_items[i];
            const QDate from = qMax(a.start.date(), rowStart);
            const QDate to = qMin(lastDayOf(a), rowEnd);
            if (from > to)
                continue;
            const int c0 = rowStart.daysTo(from), c1 = rowStart.daysTo(to);
            int lane = 0;
            for (;; ++lane) {
                if (lane == used.size())
                    used.append(QVector<bool>(7, false));
                bool free = true;
                for (int c = c0; c <= c1; ++c)
                    free &= !used[lane][c];
                if (free)
                    break;
            }
            for (int c = c0; c <= c1; ++c)
                used[lane][c] = true;
            if (lane >= lanes)
                continue;
            const QRect r0 = dayRect(size, from), r1 = dayRect(size, to);
            const QRect bar(r0.left() + 2, r0.top() + kDayNumberHeight + lane * kBarHeight,
                            r1.right() - r0.left() - 3, kBarHeight - 2);
            out.append({i, bar, to == lastDayOf(a)});
        }
    }
    return out;
}

QRect MonthView::itemRect(const QString& key) const {
    for (const Bar& b : bars(size()))
        if (m_items[b.itemIndex].key == key)
            return b.rect;
    return {};
}

QString MonthView::itemAt(const QPoint& pos) const {
    for (const Bar& b : bars(size()))
        if (b.rect.contains(pos))
            return m_items[b.itemIndex].key;
    return {};
}

void MonthView::layoutButtons() {
    const int h = kHeaderHeight - 4;
    m_prevYear->setGeometry(2, 2, 30, h);
    m_prevMonth->setGeometry(34, 2, 30, h);
    m_nextMonth->setGeometry(width() - 64, 2, 30, h);
    m_nextYear->setGeometry(width() - 32, 2, 30, h);
}

void MonthView::resizeEvent(QResizeEvent*) {
    layoutButtons();
}

void MonthView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintMonth(p, size(), false);
}

void MonthView::render(QPainter& painter, const QRect& target) const {
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), target.size()));
    paintMonth(painter, target.size(), true);
    painter.restore();
}

void MonthView::paintMonth(QPainter& p, const QSize& size, bool printing) const {
    const QDate today = m_today();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // Title and day names.
    p.fillRect(QRect(0, 0, size.width(), kHeaderHeight), QColor(208, 222, 242));
    QFont title = p.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, size.width(), kHeaderHeight), Qt::AlignCenter, titleText());
    p.setFont(QFont());
    const QRect grid = gridRect(size);
    p.fillRect(QRect(0, kHeaderHeight, size.width(), kDayNamesHeight), QColor(232, 238, 247));
    for (int c = 0; c < 7; ++c) {
        const QRect r(grid.left() + grid.width() * c / 7, kHeaderHeight, grid.width() / 7,
                      kDayNamesHeight);
        const QString name = dayNames().at((m_firstWeekday - 1 + c) % 7);
        p.drawText(r, Qt::AlignCenter,
                   p.fontMetrics().elidedText(name, Qt::ElideRight, r.width() - 2));
    }
    if (m_showWeeks)
        p.drawText(QRect(0, kHeaderHeight, kWeekColumnWidth, kDayNamesHeight), Qt::AlignCenter,
                   QStringLiteral("Wk"));

    const QDate first = firstShownDay();
    for (int i = 0; i < 42; ++i) {
        const QDate day = first.addDays(i);
        const QRect r = dayRect(size, day);
        const bool inMonth = day.month() == m_date.month();
        QColor fill = inMonth ? QColor(255, 255, 255) : QColor(240, 240, 240);
        if (!printing && day >= m_selFrom && day <= m_selTo)
            fill = QColor(182, 206, 240);
        p.fillRect(r, fill);
        if (day == today) {
            // Today is raised.
            qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), palette(), false, 2);
        }
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(inMonth ? Qt::black : Qt::gray);
        QFont f = p.font();
        f.setBold(day == today);
        p.setFont(f);
        p.drawText(r.adjusted(3, 1, -3, 0), Qt::AlignRight | Qt::AlignTop,
                   QString::number(day.day()));
        p.setFont(QFont());
        if (m_showWeeks && i % 7 == 0) {
            const QRect wr(0, r.top(), kWeekColumnWidth, r.height());
            p.fillRect(wr, QColor(232, 238, 247));
            p.setPen(QColor(90, 90, 120));
            p.drawText(wr, Qt::AlignCenter, QString::number(day.addDays(3).weekNumber()));
        }
    }
    for (const Bar& b : bars(size)) {
        const Appointment& a = m_items[b.itemIndex];
        const bool selected = !printing && a.key == m_selectedKey;
        const QColor base = a.color.isValid() ? a.color : QColor(190, 210, 240);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(selected ? QColor(200, 120, 0) : base.darker(150), selected ? 2 : 1));
        p.setBrush(base);
        p.drawRoundedRect(b.rect, 4, 4);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(base.lightness() < 110 ? Qt::white : Qt::black);
        p.drawText(b.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(a.subject.isEmpty() ? a.notes : a.subject,
                                              Qt::ElideRight, b.rect.width() - 8));
    }
    p.setBrush(Qt::NoBrush);
}

// --- changes ---------------------------------------------------------------------------------

QString MonthView::createAppointment(Appointment appointment) {
    if (!m_store || !m_store->isOpen())
        return {};
    const storage::IoResult result = m_store->insert(appointment);
    if (!result)
        showError(this, result.message);
    reload();
    if (!result)
        return {};
    Q_EMIT storeChanged();
    return appointment.key;
}

bool MonthView::writeUpdate(const Appointment& appointment) {
    if (!m_store)
        return false;
    const storage::IoResult result = m_store->update(appointment);
    if (!result)
        showError(this, result.message);
    reload();
    if (result) {
        Q_EMIT storeChanged();
        if (appointment.key == m_selectedKey)
            if (const Appointment* a = item(appointment.key))
                Q_EMIT itemSelected(*a);
    }
    return result.ok;
}

bool MonthView::updateAppointment(const Appointment& appointment) {
    return writeUpdate(appointment);
}

bool MonthView::deleteAppointment(const QString& key) {
    if (!m_store || !item(key))
        return false;
    const storage::IoResult result = m_store->remove(key);
    if (!result)
        showError(this, result.message);
    if (key == m_selectedKey)
        m_selectedKey.clear();
    reload();
    if (result)
        Q_EMIT storeChanged();
    return result.ok;
}

bool MonthView::openItemEditor(const QString& key) {
    const Appointment* current = item(key);
    if (!current)
        return false;
    Appointment edited = *current;
    if (!ItemEditorDialog::edit(this, edited, ItemEditorDialog::Mode::Month))
        return false;
    return writeUpdate(edited);
}

void MonthView::startInplaceEdit(const QString& key) {
    finishInplaceEdit(false);
    const Appointment* a = item(key);
    const QRect bar = itemRect(key);
    if (!a || bar.isNull())
        return;
    m_inplaceKey = key;
    m_inplace = new QLineEdit(a->subject, this);
    m_inplace->setObjectName(QStringLiteral("MonthInplaceEditor"));
    m_inplace->setGeometry(
        bar.adjusted(0, -2, 0, 2).united(QRect(bar.topLeft(), QSize(140, bar.height()))));
    m_inplace->installEventFilter(this);
    m_inplace->show();
    m_inplace->setFocus();
    m_inplace->selectAll();
}

void MonthView::finishInplaceEdit(bool keep) {
    if (!m_inplace)
        return;
    QLineEdit* editor = m_inplace;
    m_inplace = nullptr;
    const QString key = m_inplaceKey;
    m_inplaceKey.clear();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    if (keep)
        if (const Appointment* a = item(key); a && a->subject != editor->text()) {
            Appointment changed = *a;
            changed.subject = editor->text();
            writeUpdate(changed);
        }
    setFocus();
}

bool MonthView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inplace) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishInplaceEdit(key != Qt::Key_Escape);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            QMetaObject::invokeMethod(
                this, [this] { finishInplaceEdit(true); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MonthView::selectItem(const QString& key) {
    m_selectedKey = key;
    update();
    if (const Appointment* a = item(key))
        Q_EMIT itemSelected(*a);
}

void MonthView::userSelectsDay(const QDate& day) {
    if (!day.isValid())
        return;
    const bool sameMonth = day.month() == m_date.month() && day.year() == m_date.year();
    if (sameMonth) {
        m_date = day;
        update();
    } else {
        setDate(day);
    }
    Q_EMIT dateSelected(day);
}

void MonthView::shiftSelected(int days, bool resize) {
    const Appointment* a = item(m_selectedKey);
    if (!a)
        return;
    Appointment changed = *a;
    if (resize) {
        changed.end = changed.end.addDays(days);
        if (changed.end < changed.start)
            return;
    } else {
        changed.start = changed.start.addDays(days);
        changed.end = changed.end.addDays(days);
    }
    writeUpdate(changed);
}

// --- mouse and keyboard ----------------------------------------------------------------------

void MonthView::mousePressEvent(QMouseEvent* event) {
    finishInplaceEdit(true);
    setFocus();
    const QPoint pos = event->position().toPoint();
    m_dragMode = DragMode::None;
    const QString key = itemAt(pos);
    const QDate day = dayAt(pos);
    if (!key.isEmpty()) {
        selectItem(key);
        if (event->button() != Qt::LeftButton)
            return;
        m_dragKey = key;
        m_dragOriginal = *item(key);
        m_dragAnchor = day;
        const QRect bar = [&] {
            QRect last;
            for (const Bar& b : bars(size()))
                if (m_items[b.itemIndex].key == key && b.last)
                    last = b.rect;
            return last;
        }();
        m_dragMode = (!bar.isNull() && bar.contains(pos) && pos.x() >= bar.right() - 5)
                         ? DragMode::Resize
                         : DragMode::Move;
        return;
    }
    if (!day.isValid() || event->button() != Qt::LeftButton)
        return;
    m_selectedKey.clear();
    if (event->modifiers() & Qt::ShiftModifier) {
        selectRange(m_date, day);
        return;
    }
    m_dragMode = DragMode::Select;
    m_dragAnchor = day;
    m_selFrom = m_selTo = day;
    userSelectsDay(day);
    m_selFrom = m_selTo = day;
    update();
}

void MonthView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == DragMode::None) {
        const QString key = itemAt(pos);
        bool edge = false;
        if (!key.isEmpty())
            for (const Bar& b : bars(size()))
                if (m_items[b.itemIndex].key == key && b.last && b.rect.contains(pos) &&
                    pos.x() >= b.rect.right() - 5)
                    edge = true;
        if (edge)
            setCursor(Qt::SizeHorCursor);
        else
            unsetCursor();
        return;
    }
    const QDate day = dayAt(pos);
    if (!day.isValid() || !m_dragAnchor.isValid())
        return;
    if (m_dragMode == DragMode::Select) {
        selectRange(m_dragAnchor, day);
        return;
    }
    const int delta = m_dragAnchor.daysTo(day);
    for (Appointment& a : m_items) {
        if (a.key != m_dragKey)
            continue;
        if (m_dragMode == DragMode::Move) {
            a.start = m_dragOriginal.start.addDays(delta);
            a.end = m_dragOriginal.end.addDays(delta);
        } else {
            const QDateTime end = m_dragOriginal.end.addDays(delta);
            a.end = end < a.start ? a.start : end;
        }
    }
    update();
}

void MonthView::mouseReleaseEvent(QMouseEvent*) {
    const DragMode mode = m_dragMode;
    m_dragMode = DragMode::None;
    if (mode == DragMode::Move || mode == DragMode::Resize) {
        const Appointment* a = item(m_dragKey);
        if (a && (a->start != m_dragOriginal.start || a->end != m_dragOriginal.end))
            writeUpdate(*a);
    }
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_dragMode = DragMode::None;
    const QString key = itemAt(event->position().toPoint());
    if (!key.isEmpty())
        openItemEditor(key);
}

void MonthView::contextMenuEvent(QContextMenuEvent* event) {
    m_popupKey = itemAt(event->pos());
    Q_EMIT popupRequested(event->globalPos());
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    case Qt::Key_Insert: {
        Appointment a;
        a.start = QDateTime(m_selFrom, QTime(0, 0));
        a.end = QDateTime(m_selTo, QTime(0, 0));
        const QString key = createAppointment(a);
        if (!key.isEmpty()) {
            selectItem(key);
            openItemEditor(key);
        }
        return;
    }
    case Qt::Key_Delete:
        if (!m_selectedKey.isEmpty())
            deleteAppointment(m_selectedKey);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_selectedKey.isEmpty())
            openItemEditor(m_selectedKey);
        return;
    case Qt::Key_F2:
        if (!m_selectedKey.isEmpty())
            startInplaceEdit(m_selectedKey);
        return;
    case Qt::Key_PageUp:
        setDate(m_date.addMonths(-1));
        Q_EMIT dateSelected(m_date);
        return;
    case Qt::Key_PageDown:
        setDate(m_date.addMonths(1));
        Q_EMIT dateSelected(m_date);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (ctrl && !m_selectedKey.isEmpty()) {
        if (step == 1 || step == -1 || !shift)
            shiftSelected(step, shift);
        return;
    }
    m_selectedKey.clear();
    const QDate target = m_date.addDays(step);
    if (shift) {
        const QDate anchor = m_selFrom == m_date ? m_selTo : m_selFrom;
        userSelectsDay(target);
        selectRange(anchor, target);
    } else {
        userSelectsDay(target);
        m_selFrom = m_selTo = target;
        update();
    }
}

} // namespace norvane::gui
