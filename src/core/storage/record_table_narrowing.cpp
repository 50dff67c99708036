// NarrowRows: the search as the user types, a step per keystroke.
#include "storage/record_table.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace norvane::storage {

bool RecordTable::isRowVisible(int row) const {
    if (!m_narrowed)
        return row >= 0 && row < m_rows.size();
    return std::binary_search(m_visible.begin(), m_visible.end(), row);
}

void RecordTable::clearNarrowing() {
    m_narrowed = false;
    m_narrowText.clear();
    m_narrowSteps.clear();
    m_visible.clear();
    for (int r = 0; r < m_rows.size(); ++r)
        m_visible.append(r);
}

// The typed text with its first character in both cases, worked out once per keystroke.
struct Needle {
    QStringView text;
    char16_t lower, upper;
    explicit Needle(QStringView t)
        : text(t), lower(t[0].toLower().unicode()), upper(t[0].toUpper().unicode()) {}
};

namespace {

// The first place at or after `from` holding `a` or `b`, or -1.
qsizetype findEither(const char16_t* text, qsizetype size, qsizetype from, char16_t a, char16_t b) {
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)));
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (text[i] == a || text[i] == b)
            return i;
    return -1;
}

char16_t asciiLower(char16_t c);

// The first place at or after `from` holding `a` or `b` followed by a character that may match
// the plain ASCII character `next` case-insensitively (it in either case, or any non-ASCII
// character, which might fold to it), or -1.
qsizetype findPair(const char16_t* text, qsizetype size, qsizetype from, char16_t a, char16_t b,
                   char16_t next) {
    const char16_t nextLower = asciiLower(next);
    const char16_t nextUpper =
        nextLower >= u'a' && nextLower <= u'z' ? char16_t(nextLower - 32) : nextLower;
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    const __m128i vl = _mm_set1_epi16(short(nextLower)), vu = _mm_set1_epi16(short(nextUpper));
    const __m128i high = _mm_set1_epi16(short(0xFF80)), zero = _mm_setzero_si128();
    for (; i + 9 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        const __m128i first = _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(w, high), zero);
        const __m128i second =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(w, vl), _mm_cmpeq_epi16(w, vu)),
                         _mm_andnot_si128(ascii, _mm_set1_epi16(-1)));
        const int hits = _mm_movemask_epi8(_mm_and_si128(first, second));
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
    }
#endif
    for (; i + 1 < size; ++i) {
        const char16_t c = text[i + 1];
        if ((text[i] == a || text[i] == b) && (c == nextLower || c == nextUpper || c >= 0x80))
            return i;
    }
    return -1;
}

bool isAsciiChar(char16_t c) {
    return c < 0x80;
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Looks for the first character in either case, then compares the rest; a plain
// case-insensitive indexOf is several times slower. `accept` decides whether a match counts.
template <typename Accept>
bool containsFolded(QStringView text, const Needle& needle, Accept accept) {
    const qsizetype n = needle.text.size();
    const qsizetype size = text.size();
    if (size < n)
        return false;
    const char16_t* p = text.utf16();
    const QStringView rest = needle.text.mid(1);
    // Only plain ASCII on both sides can be told apart without folding: other characters may
    // fold to ASCII ones.
    const char16_t second = n > 1 ? needle.text[1].unicode() : 0;
    const bool quickSecond = n > 1 && isAsciiChar(second);
    const char16_t secondLower = asciiLower(second);
    const qsizetype lastStart = size - n;
    const auto find = [&](qsizetype from) {
        return quickSecond ? findPair(p, size, from, needle.lower, needle.upper, second)
                           : findEither(p, size, from, needle.lower, needle.upper);
    };
    for (qsizetype at = find(0); at >= 0 && at <= lastStart; at = find(at + 1)) {
        if (n > 1) {
            const char16_t next = p[at + 1];
            if (quickSecond && isAsciiChar(next) && asciiLower(next) != secondLower)
                continue;
            if (QStringView(p + at + 1, n - 1).compare(rest, Qt::CaseInsensitive) != 0)
                continue;
        }
        if (accept(at))
            return true;
    }
    return false;
}

bool cellContains(QStringView cell, const Needle& needle) {
    return containsFolded(cell, needle, [](qsizetype) { return true; });
}

} // namespace

// Whether `needle` lies wholly inside one cell of a row.
bool RecordTable::rowContains(const Row& row, const Needle& needle) {
    const int stored = row.storedCells();
    return containsFolded(row.texts(), needle, [&](qsizetype at) {
        int lo = 0, hi = stored; // first cell whose end lies beyond `at`
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (row.endOf(mid) > quint32(at))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo < stored && qsizetype(row.endOf(lo)) >= at + needle.text.size();
    });
}

void RecordTable::rebuildVisible(const QVector<int>& candidates) {
    QVector<int> kept;
    kept.reserve(candidates.size());
    const Needle needle(m_narrowText);
    const qsizetype count = candidates.size();
    for (qsizetype k = 0; k < count; ++k) {
        // Rows live in blocks of their own: ask for the next ones while this one is searched.
        if (k + 8 < count)
            __builtin_prefetch(m_rows[candidates[k + 8]].data.constData());
        const int r = candidates[k];
        if (r < m_fixedRows) {
            kept.append(r);
            continue;
        }
        const Row& row = m_rows[r];
        const bool match = m_narrowColumn < 0 ? rowContains(row, needle)
                                              : cellContains(row.cellView(m_narrowColumn), needle);
        if (match)
            kept.append(r);
    }
    m_visible = std::move(kept);
}

void RecordTable::NarrowRows(const QString& text, int column) {
    Q_EMIT narrowingAboutToChange();
    if (text.isEmpty()) {
        clearNarrowing();
        Q_EMIT narrowingChanged();
        return;
    }
    QVector<int> all;
    all.reserve(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        all.append(r);
    const bool sameColumn = m_narrowed && column == m_narrowColumn;
    if (sameColumn && text.size() == m_narrowText.size() + 1 && text.startsWith(m_narrowText)) {
        m_narrowSteps.append(m_visible);
        m_narrowText = text;
        rebuildVisible(m_visible);
    } else if (sameColumn && text.size() + 1 == m_narrowText.size() &&
               m_narrowText.startsWith(text) && !m_narrowSteps.isEmpty()) {
        m_visible = m_narrowSteps.takeLast();
        m_narrowText = text;
    } else {
        m_narrowSteps.clear();
        m_narrowSteps.append(all);
        m_narrowText = text;
        m_narrowColumn = column;
        rebuildVisible(all);
    }
    m_narrowed = true;
    Q_EMIT narrowingChanged();
}

} // namespace norvane::storage
