/*
 * Parses the burn group's three verbs and runs the write and blank jobs on a DiscBurner.
 * runBurnCommand picks the verb, and write or blank fill a request from their options. runJob then
 * creates the burner, points g_running at it and hooks SIGINT and SIGTERM so that a signal cancels
 * the job, and restores the earlier handlers once the job returns. progressPrinter turns progress
 * reports into stderr lines, and finish maps the result to 0, 130 when cancelled or 1; argument
 * errors give 2 with the usage text.
 */
#include "cli/burn/burn_command.h"

#include "cli/json_output.h"
#include "media/burning/burn_texts.h"
#include "media/burning/disc_burner.h"
#include "media/burning/volume_name.h"

#include <QFileInfo>
#include <csignal>
#include <cstdio>

namespace norvane::cli {

namespace {

void printUsage() {
    std::printf(
        "usage: organizer-cli burn drives\n"
        "       organizer-cli burn write --drive DRIVE --volume NAME [--finalize] SOURCE\n"
        "       organizer-cli burn blank --drive DRIVE [--full]\n"
        "\n"
        "drives prints the recorders as a JSON list of the names --drive takes.\n"
        "write burns SOURCE (a folder's tree, or a single file at the root) as an ISO 9660 disc\n"
        "with Rock Ridge and Joliet; --finalize closes the disc, else it stays appendable.\n"
        "blank erases a rewritable disc, quickly unless --full.\n"
        "DRIVE is a device (/dev/sr0) or a file-backed drive (stdio:/path/image.iso).\n"
        "Progress goes to standard error; Ctrl+C cancels a burn and releases the drive.\n");
}

// The burner of the job in progress, read by the signal handler; it is null outside runJob, so a
// signal arriving then does nothing.
media::DiscBurner* g_running = nullptr;

void cancelOnSignal(int) {
    if (g_running)
        g_running->cancel(); // one atomic store: safe in a signal handler
}

// Prints each status once and each new time line, as the burn page would show them.
media::BurnProgressSink progressPrinter() {
    return [](const media::BurnProgress& p) {
        if (!p.status.isEmpty())
            printError(p.status);
        // The status and the time line are tested separately, so one report can print both lines,
        // one of them or nothing.
        if (p.hasTimes())
            printError(media::timeText(p.elapsedSeconds, p.estimatedSeconds));
    };
}

// A file-backed drive's path is made absolute, as libburn needs.
QString driveAddress(const QString& given) {
    static const QString prefix = QStringLiteral("stdio:");
    if (!given.startsWith(prefix) || given.size() == prefix.size())
        return given;
    // Example: "stdio:out.iso" given in /home/u becomes "stdio:/home/u/out.iso"; a bare "stdio:"
    // or a device such as /dev/sr0 passes through unchanged.
    return prefix + QFileInfo(given.mid(prefix.size())).absoluteFilePath();
}

int finish(const media::BurnResult& result) {
    if (result.ok()) {
        if (!result.message.isEmpty())
            std::printf("%s\n", qPrintable(result.message));
        return 0;
    }
    printError(result.message);
    // 130 is the shell's usual status for a process stopped by SIGINT (128 + 2), so a cancelled
    // burn reads like an interrupted command.
    return result.outcome == media::BurnResult::Outcome::Cancelled ? 130 : 1;
}

int runJob(const std::function<media::BurnResult(media::DiscBurner&)>& job) {
    media::DiscBurner burner;
    g_running = &burner;
    // The handlers go in after g_running is set and come out before it is cleared, so the handler
    // only runs while g_running points at the live burner.
    auto* previous = std::signal(SIGINT, cancelOnSignal);
    auto* previousTerm = std::signal(SIGTERM, cancelOnSignal);
    const media::BurnResult result = job(burner);
    std::signal(SIGINT, previous);
    std::signal(SIGTERM, previousTerm);
    g_running = nullptr;
    return finish(result);
}

int listDrives() {
    QString error;
    const QVector<media::DriveInfo> drives = media::DiscBurner::listDrives(&error);
    if (!error.isEmpty()) {
        printError(error);
        return 1;
    }
    QJsonArray names;
    for (const media::DriveInfo& drive : drives)
        names.append(drive.address);
    printJson(names);
    return 0;
}

int write(QStringList args) {
    media::WriteRequest request;
    bool volumeGiven = false;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        // An option that needs a value but comes last falls through to the unexpected-argument
        // branch and exits with 2.
        if (option == QLatin1String("--drive") && !args.isEmpty()) {
            request.driveAddress = driveAddress(args.takeFirst());
        } else if (option == QLatin1String("--volume") && !args.isEmpty()) {
            request.volumeName = args.takeFirst();
            volumeGiven = true;
        } else if (option == QLatin1String("--finalize")) {
            request.finalize = true;
        } else if (!option.startsWith(QLatin1String("--")) && request.source.isEmpty()) {
            request.source = option;
        } else {
            printError(QStringLiteral("burn write: unexpected argument ") + option);
            return 2;
        }
    }
    // volumeGiven, not an emptiness test, is checked, so an explicit empty --volume still passes
    // on to isoVolumeId.
    if (request.driveAddress.isEmpty() || !volumeGiven || request.source.isEmpty()) {
        printError(QStringLiteral("burn write needs --drive, --volume and a SOURCE"));
        return 2;
    }
    // When isoVolumeId changes the name, the user sees the name the disc will carry before the
    // burn starts.
    const QString onDisc = media::isoVolumeId(request.volumeName);
    if (onDisc != request.volumeName)
        printError(QStringLiteral("The volume name on the disc will be: ") + onDisc);
    // The lambda captures request by reference; runJob calls it before write returns, so request
    // outlives the call.
    return runJob([&](media::DiscBurner& b) { return b.write(request, progressPrinter()); });
}

int blank(QStringList args) {
    media::BlankRequest request;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--drive") && !args.isEmpty()) {
            request.driveAddress = driveAddress(args.takeFirst());
        } else if (option == QLatin1String("--full")) {
            request.full = true;
        } else {
            printError(QStringLiteral("burn blank: unexpected argument ") + option);
            return 2;
        }
    }
    if (request.driveAddress.isEmpty()) {
        printError(QStringLiteral("burn blank needs --drive"));
        return 2;
    }
    return runJob([&](media::DiscBurner& b) { return b.blank(request, progressPrinter()); });
}

} // namespace

int runBurnCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    // An empty argument list gives an empty verb, which matches nothing and ends in the usage text
    // with 2.
    const QString verb = args.isEmpty() ? QString() : args.takeFirst();
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h")) {
        printUsage();
        return 0;
    }
    // 2 marks a usage error: an unknown verb keeps it, and write or blank return it for bad
    // options, and each case prints the usage.
    int status = 2;
    // drives takes no further arguments; "drives x" falls through to the usage error.
    if (verb == QLatin1String("drives") && args.isEmpty())
        return listDrives();
    if (verb == QLatin1String("write"))
        status = write(args);
    else if (verb == QLatin1String("blank"))
        status = blank(args);
    if (status == 2)
        printUsage();
    return status;
}

} // namespace norvane::cli
