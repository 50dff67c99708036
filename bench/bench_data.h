/*
 * Provides two helpers for the benchmark programs: a reading of the bytes the C library heap
 * holds, and a filler that loads a record table with a fixed 13-column movie-like data set. The
 * filler draws every cell from a small linear congruential generator with a constant seed, so
 * repeated calls with the same row count give the same cells. All of its edits sit between one
 * beginBulkChange and one endBulkChange on the table.
 */
#pragma once

#include "storage/record_table.h"

#include <QStringList>
#include <malloc.h>

// Heap the process holds: small blocks and the large blocks malloc maps on its own (a loaded
// table keeps its text in a few of those).
inline size_t heapBytes() {
    // mallinfo2 is the glibc form with size_t fields. uordblks counts the bytes in allocated
    // chunks and hblkhd the bytes in separately mapped blocks. Callers subtract two readings, so
    // only growth between them counts.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A movie-collection-like table of 13 columns of realistic text, the same on every run.
inline void fillRealisticTable(norvane::storage::RecordTable& table, int dataRows) {
    static const QStringList words = {"Night",  "Return", "Silent", "River",  "Empire",  "Last",
                                      "Summer", "Shadow", "Heat",   "Alien",  "Journey", "Stone",
                                      "Garden", "Winter", "Storm",  "Golden", "City",    "Blue",
                                      "Dragon", "Secret", "House",  "Ocean",  "Star",    "Lost",
                                      "Wild",   "Iron",   "Glass",  "Moon"};
    static const QStringList names = {"John Smith",  "Mary O'Neil",  "Pedro Álvarez", "Anna Müller",
                                      "Li Wei",      "Sara Cohen",   "Tom Hanks",     "Jean Dupont",
                                      "Kofi Mensah", "Olga Petrova", "Ravi Kumar",    "Emma Stone"};
    static const QStringList genres = {"Drama",       "Comedy",    "Action",   "Sci-Fi", "Horror",
                                       "Documentary", "Animation", "Thriller", "Romance"};
    static const QStringList formats = {"DVD", "Blu-ray", "VHS", "Digital", "4K UHD"};
    quint32 seed = 12345;
    // This is a linear congruential step whose state wraps modulo 2^32 in quint32. The high bits
    // (seed >> 16) are taken for the result, and the modulo keeps it in 0..n-1; for example,
    // next(4) gives 0 to 3.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    table.beginBulkChange();
    // Row 0 is the header, so dataRows data rows need dataRows + 1 rows. The 13 columns match the
    // 13 header cells below.
    table.setSize(13, dataRows + 1);
    table.setRowCells(0, {"#", "Movie Title:", "Year:", "Genre:", "Director:", "Actors:", "Rating:",
                          "Runtime:", "Format:", "Location:", "Date Added:", "Price:", "Notes:"});
    for (int r = 1; r <= dataRows; ++r) {
        const QString title = words[next(words.size())] + ' ' + words[next(words.size())] +
                              (next(4) == 0 ? QStringLiteral(", The") : QString());
        const QString actors = names[next(names.size())] + ", " + names[next(names.size())];
        // When next(3) is 0, about one row in three, the notes stay empty and no name is drawn for
        // them.
        const QString notes = next(3) == 0 ? QString()
                                           : "Watched with " + names[next(names.size())] +
                                                 (next(5) == 0 ? QStringLiteral(" - \"great\"")
                                                               : QStringLiteral(" twice"));
        // The ranges built here are: year 1950..2024, rating 1..10, runtime 80..179 min, shelf
        // 1..40. The date pads each part to two digits, so month 3, day 7 and year index 5 give
        // "03-07-2005". The price is next(3000)/100 printed with two decimals, so it runs from
        // 0.00 to 29.99.
        table.setRowCells(
            r, {QString::number(r), title, QString::number(1950 + next(75)),
                genres[next(genres.size())], names[next(names.size())], actors,
                QString::number(next(10) + 1) + "/10", QString::number(80 + next(100)) + " min",
                formats[next(formats.size())], "Shelf " + QString::number(next(40) + 1),
                QStringLiteral("%1-%2-20%3")
                    .arg(next(12) + 1, 2, 10, QChar('0'))
                    .arg(next(28) + 1, 2, 10, QChar('0'))
                    .arg(next(25), 2, 10, QChar('0')),
                QString::number(next(3000) / 100.0, 'f', 2), notes});
    }
    table.setColumnWidth(0, 37);
    table.setColumnWidth(1, 280);
    // This closes the bulk change opened at the top; the two calls come as a pair around every
    // edit.
    table.endBulkChange();
}
