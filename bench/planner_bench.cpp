// Opening a week and a month with 20,000 appointments in each planner store: the store's range
// query alone, and the views that read and paint it.
#include "calendar/planner/planner_store.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/month_view.h"

#include <QApplication>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using norvane::calendar::Appointment;
using norvane::calendar::PlannerStore;

namespace {

constexpr int kAppointments = 20000;
const QDate kFirst(2025, 1, 1); // appointments spread over three years from here

// Both stores, filled once for every benchmark.
struct Fixture {
    QTemporaryDir dir;
    // There is one store of each kind. Both get the same count of appointments, but each draws its
    // own from the generator.
    PlannerStore day{PlannerStore::Kind::DayWeek};
    PlannerStore month{PlannerStore::Kind::Month};

    Fixture() {
        // Each store is opened on its own file in the temporary directory before any insert.
        day.open(dir.filePath(PlannerStore::fileName(PlannerStore::Kind::DayWeek)));
        month.open(dir.filePath(PlannerStore::fileName(PlannerStore::Kind::Month)));
        QRandomGenerator random(42);
        for (PlannerStore* store : {&day, &month}) {
            QVector<Appointment> items;
            items.reserve(kAppointments);
            for (int i = 0; i < kAppointments; ++i) {
                Appointment a;
                // Start dates fall within 3 × 365 days of kFirst. bounded(7, 20) gives hours
                // 7..19, and bounded(4) × 15 gives minutes 0, 15, 30 or 45.
                a.start = QDateTime(kFirst.addDays(random.bounded(3 * 365)),
                                    QTime(random.bounded(7, 20), random.bounded(4) * 15));
                // Durations run from 30 to 135 minutes in 15-minute steps. When bounded(50) is 0,
                // about one in fifty, 1..4 whole days are added, so some appointments span several
                // days.
                a.end =
                    a.start.addSecs(60 * (30 + random.bounded(8) * 15) +
                                    (random.bounded(50) == 0 ? 86400 * random.bounded(1, 5) : 0));
                a.subject = QStringLiteral("Appointment %1").arg(i);
                a.notes = QStringLiteral("Notes of appointment %1").arg(i);
                a.alarm = norvane::calendar::AppointmentAlarm::newAppointmentDefault();
                items.append(a);
            }
            // All of a store's appointments go in as one batch. The generator continues between
            // the stores, so the two stores hold different data.
            store->insertMany(items);
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

QDate weekOf(int i) {
    // The 52 consecutive weeks starting 2026-01-05 fall inside the three years of data. i % 52
    // wraps, so i = 53 gives 2026-01-12 again.
    return QDate(2026, 1, 5).addDays(7 * (i % 52));
}

void BM_StoreQueryWeek(benchmark::State& state) {
    Fixture& f = fixture();
    int i = 0, rows = 0;
    for (auto _ : state) {
        const QDate first = weekOf(i++);
        rows =
            f.day.between(QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(7), QTime(0, 0)))
                .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StoreQueryWeek)->Unit(benchmark::kMicrosecond);

void BM_StoreQueryMonth(benchmark::State& state) {
    Fixture& f = fixture();
    int i = 0, rows = 0;
    for (auto _ : state) {
        // The range runs 43 days from a week before the 1st. For i = 0 that is 2025-12-25 to
        // 2026-02-06, enough for a month's grid of whole weeks.
        const QDate first = QDate(2026, 1, 1).addMonths(i++ % 12).addDays(-7);
        rows =
            f.month
                .between(QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(43), QTime(0, 0)))
                .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StoreQueryMonth)->Unit(benchmark::kMicrosecond);

void BM_StoreOpen(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        PlannerStore store(PlannerStore::Kind::DayWeek);
        // Each iteration opens the fixture's existing day/week file in a new store, which closes
        // at the end of the iteration.
        benchmark::DoNotOptimize(store.open(f.day.path()).ok);
    }
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

void BM_AlarmCheck(benchmark::State& state) {
    Fixture& f = fixture();
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0)); // before every appointment: nothing due
    for (auto _ : state)
        benchmark::DoNotOptimize(f.day.takeDueAlarms(now, now.addSecs(-900)).size());
}
BENCHMARK(BM_AlarmCheck)->Unit(benchmark::kMicrosecond);

// Switching the day/week planner to another week: the query plus a full paint of the view.
void BM_PlannerOpenWeek(benchmark::State& state) {
    Fixture& f = fixture();
    norvane::gui::DayWeekPlanner planner;
    // The fixed size makes every paint cover the same 1100×700 area, and the pixmap below is sized
    // from it.
    planner.resize(1100, 700);
    planner.setDays(7);
    planner.setStore(&f.day);
    QPixmap canvas(planner.size());
    int i = 0;
    for (auto _ : state) {
        planner.setFirstDay(weekOf(i++));
        // QWidget's render is called explicitly and paints the whole widget into the pixmap, so
        // the work of painting is timed without a window on screen.
        planner.QWidget::render(&canvas);
    }
    state.counters["items"] = planner.items().size();
}
BENCHMARK(BM_PlannerOpenWeek)->Unit(benchmark::kMillisecond);

void BM_MonthViewOpenMonth(benchmark::State& state) {
    Fixture& f = fixture();
    norvane::gui::MonthView view;
    view.resize(1100, 700);
    view.setStore(&f.month);
    QPixmap canvas(view.size());
    int i = 0;
    for (auto _ : state) {
        // The 24 months from January 2026 stay inside the three years of appointments.
        view.setDate(QDate(2026, 1, 15).addMonths(i++ % 24));
        view.QWidget::render(&canvas);
    }
    state.counters["items"] = view.items().size();
}
BENCHMARK(BM_MonthViewOpenMonth)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform applies unless the environment names one, so the widgets can be built
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any benchmark creates a widget or pixmap.
    QApplication app(argc, argv);
    // Benchmark flags are parsed after QApplication has taken its own arguments out of argc and
    // argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
