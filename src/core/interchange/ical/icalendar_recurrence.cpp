/*
 * Expands one recurring VEVENT into dated occurrences. Occurrences gathers instance times: DTSTART
 * first, then each RRULE stepped by libical's iterator until the window's end or the shared step
 * budget runs out, then each RDATE. Every time is deduplicated by its recurrence key, and EXDATE
 * keys are entered in the seen set beforehand, so excluded instances are never added.
 * expandOccurrences copies the master for each instance, shifts its start and end, drops
 * overridden and out-of-window ones, then sorts and caps the list.
 */
#include "interchange/ical/icalendar_recurrence.h"

#include "interchange/ical/ical_times.h"

#include <algorithm>

namespace norvane::interchange::ical {

namespace {

struct Instance {
    icaltimetype time;
    QString key;
};

class Occurrences {
public:
    Occurrences(icalcomponent* root, icalcomponent* event, const ExpansionWindow& window)
        : m_root(root), m_event(event), m_window(window) {}

    // m_first must be set before collectExcluded, which compares each EXDATE's date form with it.
    QVector<Instance> collect() {
        icalproperty* dtstart = icalcomponent_get_first_property(m_event, ICAL_DTSTART_PROPERTY);
        m_first = propertyTime(m_root, dtstart, icalproperty_get_dtstart(dtstart));
        collectExcluded();
        // DTSTART counts as the first instance unless an EXDATE removes it.
        add(m_first);
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY))
            addRule(icalproperty_get_rrule(p));
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            // An RDATE given as a period contributes its start.
            add(propertyTime(m_root, p,
                             icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time));
        }
        return m_instances;
    }

private:
    void collectExcluded() {
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY)) {
            icaltimetype exdate = propertyTime(m_root, p, icalproperty_get_exdate(p));
            // Entering the key in m_seen makes add() treat that instance as already taken.
            m_seen << recurrenceKey(exdate);
            // An EXDATE given as a date removes that day's instance of a timed event.
            if (exdate.is_date && !m_first.is_date)
                m_excludedDays << toLocal(exdate).date();
        }
    }

    void addRule(icalrecurrencetype rule) {
        // The iterator starts at DTSTART, so its first result repeats DTSTART and is dropped as a
        // duplicate.
        icalrecur_iterator* it = icalrecur_iterator_new(rule, m_first);
        if (!it)
            return;
        // Every step, even one before the window's start, uses up the budget shared by the whole
        // text.
        while (*m_window.stepsLeft > 0) {
            --*m_window.stepsLeft;
            icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next))
                break;
            // Each result takes DTSTART's zone and date form, so its key and local time match
            // those of EXDATEs and overrides.
            next.zone = m_first.zone;
            next.is_date = m_first.is_date;
            const QDateTime local = toLocal(next);
            // There is no lower bound here; instances before the window are filtered later by
            // overlaps.
            if (!local.isValid() || (m_window.to.isValid() && local >= m_window.to))
                break;
            add(next);
        }
        icalrecur_iterator_free(it);
    }

    void add(icaltimetype time) {
        const QString key = recurrenceKey(time);
        // An empty key, from a time recurrenceKey cannot render, is skipped. The key is recorded
        // before the day test, so a later duplicate of an excluded instance is refused too.
        if (key.isEmpty() || m_seen.contains(key))
            return;
        m_seen << key;
        if (!m_excludedDays.isEmpty() && m_excludedDays.contains(toLocal(time).date()))
            return;
        m_instances.append({time, key});
    }

    icalcomponent* m_root;
    icalcomponent* m_event;
    const ExpansionWindow& m_window;
    icaltimetype m_first = icaltime_null_time();
    QSet<QString> m_seen;
    QSet<QDate> m_excludedDays;
    QVector<Instance> m_instances;
};

} // namespace

bool isRecurring(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
           icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

// The window is half-open, [from, to), and an invalid bound is open. An all-day event ends at
// midnight after its last day: an event on day D and a from of D 12:00 give an end of D+1 00:00,
// later than from, so it overlaps.
bool overlaps(const ICalEvent& event, const QDateTime& from, const QDateTime& to) {
    const QDateTime end =
        event.allDay ? QDateTime(event.end.date().addDays(1), QTime(0, 0)) : event.end;
    if (to.isValid() && event.start >= to)
        return false;
    if (from.isValid() && end <= from && event.start < from)
        return false;
    return true;
}

QVector<ICalEvent> expandOccurrences(icalcomponent* root, icalcomponent* event,
                                     const ICalEvent& master, const QSet<QString>& overridden,
                                     const ExpansionWindow& window, int* cut) {
    QVector<Instance> instances = Occurrences(root, event, window).collect();
    // Timed occurrences keep the master's length in seconds; all-day ones keep its length in days.
    // A master spanning D to D+2 gives each occurrence an end two days after its start.
    const qint64 seconds = master.start.secsTo(master.end);
    const qint64 days = master.start.date().daysTo(master.end.date());
    QVector<ICalEvent> out;
    for (const Instance& instance : instances) {
        if (overridden.contains(instance.key))
            continue;
        ICalEvent occurrence = master;
        occurrence.start = toLocal(instance.time);
        occurrence.end =
            master.allDay ? occurrence.start.addDays(days) : occurrence.start.addSecs(seconds);
        occurrence.recurrenceId = instance.key;
        if (!occurrence.start.isValid() || !overlaps(occurrence, window.from, window.to))
            continue;
        out << occurrence;
    }
    std::sort(out.begin(), out.end(),
              [](const ICalEvent& a, const ICalEvent& b) { return a.start < b.start; });
    // The cap applies after sorting, so the earliest occurrences stay. With 5003 and a cap of
    // 5000, *cut grows by 3; a cap of 0 or less means no cap.
    if (window.maxOccurrences > 0 && out.size() > window.maxOccurrences) {
        if (cut)
            *cut += int(out.size()) - window.maxOccurrences;
        out.resize(window.maxOccurrences);
    }
    return out;
}

} // namespace norvane::interchange::ical
