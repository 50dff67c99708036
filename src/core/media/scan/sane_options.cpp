/*
 * Sets one option of an open SANE device by name, first bending the wanted value onto what the
 * option's constraint allows. setSaneOption walks the option descriptors and picks the matching
 * one. For numbers, nearestWord snaps the value onto a range or a word list. For strings,
 * nearestString picks a listed string, first by case-insensitive equality, then by substring.
 * Options that are inactive, not settable, without a value, or with no close string are skipped
 * and reported as done.
 */
#include "media/scan/sane_options.h"

#include <QVector>
#include <cmath>
#include <limits>

namespace norvane::media {

namespace {

// SANE defines option 0 as holding the number of options, itself included. A failed read gives 0,
// so setSaneOption then finds no option and returns true.
int optionCount(SANE_Handle handle) {
    SANE_Int count = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return 0;
    return count;
}

// The allowed word nearest `wanted` (in the option's own units: plain or fixed-point).
SANE_Word nearestWord(const SANE_Option_Descriptor* d, SANE_Word wanted) {
    // Clamps first, then rounds to the nearest quant step counted from min. For example, with min
    // 50, quant 25 and wanted 140: (140-50)/25 = 3.6 rounds to 4, giving 150. The second clamp
    // keeps a step rounded past max inside the range.
    if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
        const SANE_Range* r = d->constraint.range;
        SANE_Word v = qBound(r->min, wanted, r->max);
        if (r->quant > 0)
            v = r->min + SANE_Word(std::lround(double(v - r->min) / r->quant)) * r->quant;
        return qBound(r->min, v, r->max);
    }
    // list[0] holds the entry count, so the entries are list[1] to list[list[0]]. On a tie the
    // earlier entry wins, because only a strictly smaller distance replaces it. For {75, 150, 300}
    // and wanted 200, 150 (distance 50) beats 300 (distance 100).
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* list = d->constraint.word_list;
        SANE_Word best = wanted;
        double bestDistance = std::numeric_limits<double>::max();
        for (int i = 1; i <= list[0]; ++i)
            if (const double distance = std::abs(double(list[i]) - wanted);
                distance < bestDistance) {
                bestDistance = distance;
                best = list[i];
            }
        return best;
    }
    // With no constraint the value goes through unchanged and the device judges it.
    return wanted;
}

// The offered string equal to `wanted` (ignoring case), else the first that contains it; empty
// when none does.
QByteArray nearestString(const SANE_Option_Descriptor* d, const QByteArray& wanted) {
    if (d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return wanted;
    QVector<QByteArray> offered;
    for (const SANE_String_Const* s = d->constraint.string_list; s && *s; ++s)
        offered.append(QByteArray(*s));
    // An exact match is preferred over a substring match, so "Color" picks "color" even when
    // "24bit Color" is listed first.
    for (const QByteArray& s : offered)
        if (s.compare(wanted, Qt::CaseInsensitive) == 0)
            return s;
    // Otherwise the first entry containing the wanted text, compared in lower case, wins.
    for (const QByteArray& s : offered)
        if (s.toLower().contains(wanted.toLower()))
            return s;
    return {};
}

} // namespace

bool setSaneOption(SANE_Handle handle, const QByteArray& name, const QVariant& value,
                   QString* error) {
    const int count = optionCount(handle);
    // Starts at 1 because index 0 is the count option.
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, i);
        if (!d || !d->name || name != d->name)
            continue;
        // An option the current mode has switched off, or one software cannot set, is skipped
        // without error.
        if (!SANE_OPTION_IS_ACTIVE(d->cap) || !SANE_OPTION_IS_SETTABLE(d->cap))
            return true;
        SANE_Status status = SANE_STATUS_INVAL;
        SANE_Int info = 0;
        switch (d->type) {
        case SANE_TYPE_BOOL: {
            SANE_Word word = value.toBool() ? SANE_TRUE : SANE_FALSE;
            status = sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &word, &info);
            break;
        }
        case SANE_TYPE_INT: {
            SANE_Word word = nearestWord(d, SANE_Word(value.toInt()));
            status = sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &word, &info);
            break;
        }
        case SANE_TYPE_FIXED: {
            // SANE_FIX turns the double into the option's fixed-point word before snapping, so
            // nearestWord compares in fixed-point units; 300.0 becomes 300 << 16.
            SANE_Word word = nearestWord(d, SANE_FIX(value.toDouble()));
            status = sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &word, &info);
            break;
        }
        case SANE_TYPE_STRING: {
            QByteArray text = nearestString(d, value.toString().toUtf8());
            if (text.isEmpty())
                return true; // nothing like it on offer: the device keeps its own choice
            // Grows the buffer to d->size bytes, or to the text plus one terminating NUL when that
            // is larger, padding with NULs.
            text.resize(qMax(qsizetype(d->size), text.size() + 1), '\0');
            status = sane_control_option(handle, i, SANE_ACTION_SET_VALUE, text.data(), &info);
            break;
        }
        default:
            return true; // buttons and groups carry no value
        }
        // The loop ends at the first option whose name matches, whether or not the device accepted
        // the value.
        if (status != SANE_STATUS_GOOD && error)
            *error = QStringLiteral("The scanner refused the setting \"%1\": %2")
                         .arg(QString::fromUtf8(name), QString::fromUtf8(sane_strstatus(status)));
        return status == SANE_STATUS_GOOD;
    }
    // No option of that name was found: nothing is set, and this counts as done.
    return true;
}

} // namespace norvane::media
