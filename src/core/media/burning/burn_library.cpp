/*
 * Guards the process-wide state of the burning libraries. start() initialises them at most once,
 * and driveMutex() is the single lock that every drive operation takes. clearMessages() and
 * takeMessage() bracket an operation so that only its own messages are reported. waitUntilIdle()
 * probes libburn with a harmless scan until it stops refusing, then drops the refusal messages.
 */
#include "media/burning/burn_library.h"

#include "media/burning/isoburn_glue.h"

#include <QThread>
#include <libburn/libburn.h>
#include <mutex>

namespace norvane::media {

bool BurnLibrary::start(QString* error) {
    static std::once_flag once;
    static bool started = false;
    static QString failure;
    // call_once keeps the outcome for the life of the process: a failed start is never retried,
    // and every later call gets the same reason.
    std::call_once(once, [] {
        char message[1024] = {};
        started = norvane_burn_libraries_start(message) == 1;
        if (!started)
            failure = QString::fromLocal8Bit(message).trimmed();
        if (!started && failure.isEmpty())
            failure = QStringLiteral("The disc burning libraries could not be started.");
    });
    if (!started && error)
        *error = failure;
    return started;
}

QMutex& BurnLibrary::driveMutex() {
    static QMutex mutex;
    return mutex;
}

void BurnLibrary::clearMessages() {
    int code = 0, osErrno = 0;
    char text[BURN_MSGS_MESSAGE_LEN];
    char severity[80];
    burn::burn_msgs_obtain(const_cast<char*>("NEVER"), &code, text, &osErrno, severity);
}

QString BurnLibrary::takeMessage(const QString& fallback) {
    int code = 0, osErrno = 0;
    char text[BURN_MSGS_MESSAGE_LEN];
    char severity[80];
    QString best;
    int bestRank = -1;
    // Takes every queued message of at least "SORRY" severity and keeps the highest ranked. On a
    // tie the earlier one stays, because the comparison is strict.
    while (burn::burn_msgs_obtain(const_cast<char*>("SORRY"), &code, text, &osErrno, severity) >
           0) {
        int rank = 0;
        burn::burn_text_to_sev(severity, &rank, 0);
        if (rank > bestRank) {
            bestRank = rank;
            best = QString::fromLocal8Bit(text).trimmed();
        }
    }
    return best.isEmpty() ? fallback : best;
}

void BurnLibrary::waitUntilIdle() {
    // A scan limited to an address no drive has finds nothing and touches no real drive, but
    // libburn refuses it while one of its job threads runs: that refusal is the only sign of them.
    static char nowhere[] = "/dev/norvane-organizer-no-drive";
    // At most 50 probes, with 100 ms after each refusal, so it gives up silently after about five
    // seconds plus scan time.
    for (int attempt = 0; attempt < 50; ++attempt) {
        burn::burn_drive_clear_whitelist();
        burn::burn_drive_add_whitelist(nowhere);
        burn::burn_drive_info* infos = nullptr;
        unsigned int count = 0;
        int ret;
        while ((ret = burn::burn_drive_scan(&infos, &count)) == 0)
            QThread::msleep(10);
        if (ret > 0 && infos)
            burn::burn_drive_info_free(infos);
        burn::burn_drive_clear_whitelist();
        if (ret > 0)
            break;
        QThread::msleep(100);
    }
    // Drops the refusal messages the probes queued.
    clearMessages();
}

} // namespace norvane::media
