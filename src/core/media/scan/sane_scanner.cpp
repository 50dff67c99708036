/*
 * Drives the SANE library for one device listing or one page scan at a time. Each public call
 * takes a process-wide mutex and starts the library through SaneLibrary; a scan also opens the
 * device through OpenDevice, so destructors shut both down on every return path. scanPage sets the
 * mode, the resolution and then the request's own options. It then loops over frames: sane_start,
 * then sane_get_parameters, then readFrame, which streams the bytes into a ScanImageBuilder and
 * reports progress. After the last frame the builder turns the collected frames into the result
 * image.
 */
#include "media/scan/sane_scanner.h"

#include "media/scan/sane_options.h"
#include "media/scan/scan_image_builder.h"

#include <QMutex>
#include <QMutexLocker>
#include <sane/sane.h>
#include <sane/saneopts.h>

namespace norvane::media {

namespace {

// A function-local static, so the mutex is built on first use. It is held for the whole of each
// listDevices or scanPage call, so library start, use and exit never overlap between threads.
QMutex& libraryTurn() {
    static QMutex mutex;
    return mutex;
}

QString statusText(SANE_Status status) {
    return QString::fromUtf8(sane_strstatus(status));
}

// The library between sane_init and sane_exit.
class SaneLibrary {
public:
    // sane_init requires the version out-parameter, which is not used further; no authorization
    // callback is passed.
    SaneLibrary() {
        SANE_Int version = 0;
        m_status = sane_init(&version, nullptr);
    }
    // sane_exit runs only after sane_init succeeded.
    ~SaneLibrary() {
        if (m_status == SANE_STATUS_GOOD)
            sane_exit();
    }
    SaneLibrary(const SaneLibrary&) = delete;
    SaneLibrary& operator=(const SaneLibrary&) = delete;
    bool ok() const { return m_status == SANE_STATUS_GOOD; }
    QString failure() const {
        return QStringLiteral("The scanner library could not start: %1").arg(statusText(m_status));
    }

private:
    SANE_Status m_status;
};

// An open device; closing it also ends any scan still running.
class OpenDevice {
public:
    explicit OpenDevice(const QString& name) {
        m_status = sane_open(name.toUtf8().constData(), &m_handle);
    }
    ~OpenDevice() {
        if (m_status == SANE_STATUS_GOOD) {
            // Cancelling before closing ends a scan left unfinished, which happens when scanPage
            // returns early on error or cancellation.
            sane_cancel(m_handle);
            sane_close(m_handle);
        }
    }
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    SANE_Handle handle() const { return m_handle; }
    SANE_Status status() const { return m_status; }

private:
    SANE_Handle m_handle = nullptr;
    SANE_Status m_status;
};

ScanResult failed(QString message) {
    return {ScanResult::Status::Failed, {}, std::move(message)};
}

ScanResult cancelled() {
    return {ScanResult::Status::Cancelled, {}, QStringLiteral("The scan was cancelled.")};
}

// The switch covers Gray and Lineart; Color and anything else fall through to the colour mode
// name.
QByteArray modeName(ScanMode mode) {
    switch (mode) {
    case ScanMode::Gray:
        return SANE_VALUE_SCAN_MODE_GRAY;
    case ScanMode::Lineart:
        return SANE_VALUE_SCAN_MODE_LINEART;
    case ScanMode::Color:
        break;
    }
    return SANE_VALUE_SCAN_MODE_COLOR;
}

// Any frame format other than RGB or a single colour channel is treated as gray.
ScanFrameFormat frameFormat(const SANE_Parameters& p) {
    ScanFrameFormat f;
    switch (p.format) {
    case SANE_FRAME_RGB:
        f.kind = ScanFrameFormat::Kind::Rgb;
        break;
    case SANE_FRAME_RED:
        f.kind = ScanFrameFormat::Kind::Red;
        break;
    case SANE_FRAME_GREEN:
        f.kind = ScanFrameFormat::Kind::Green;
        break;
    case SANE_FRAME_BLUE:
        f.kind = ScanFrameFormat::Kind::Blue;
        break;
    default:
        f.kind = ScanFrameFormat::Kind::Gray;
    }
    f.bytesPerLine = p.bytes_per_line;
    f.pixelsPerLine = p.pixels_per_line;
    f.lines = p.lines;
    f.depth = p.depth;
    return f;
}

// Single-channel frames make up a three-pass colour scan, one frame per colour.
bool isSingleColour(SANE_Frame format) {
    return format == SANE_FRAME_RED || format == SANE_FRAME_GREEN || format == SANE_FRAME_BLUE;
}

// Reads one frame to its end: Scanned (with no picture yet) when the frame arrived whole.
ScanResult readFrame(SANE_Handle handle, const SANE_Parameters& p, int frameIndex,
                     ScanImageBuilder& builder, const ScanProgress& progress) {
    // Progress spans all three frames of a three-pass scan. For example, with frameIndex 1,
    // frameBytes 1000 and read 500: (1000+500)*100/3000 = 50%. frameBytes is -1 when the page
    // length is unknown, which leaves percent at -1.
    const int frames = isSingleColour(p.format) ? 3 : 1;
    const qint64 frameBytes = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : -1;
    qint64 read = 0;
    // -2 never equals a reported percent, so the first block is always reported.
    int reported = -2;
    // One 64 KiB buffer is reused for every sane_read; builder.append copies out only the length
    // actually read.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        SANE_Int length = 0;
        const SANE_Status status = sane_read(handle, reinterpret_cast<SANE_Byte*>(buffer.data()),
                                             SANE_Int(buffer.size()), &length);
        // EOF means the frame arrived whole. The image stays empty here and is built from all
        // frames in scanPage.
        if (status == SANE_STATUS_EOF)
            return {ScanResult::Status::Scanned, {}, {}};
        if (status == SANE_STATUS_CANCELLED)
            return cancelled();
        if (status != SANE_STATUS_GOOD)
            return failed(QStringLiteral("The scan stopped: %1").arg(statusText(status)));
        builder.append(buffer.constData(), length);
        read += length;
        int percent = -1;
        if (frameBytes > 0)
            percent = int(
                qMin<qint64>(100, (frameIndex * frameBytes + read) * 100 / (frames * frameBytes)));
        // Only changes are reported, except -1 (unknown length), which is reported on every block
        // so the callback can still cancel.
        if (progress && (percent != reported || percent < 0)) {
            reported = percent;
            if (!progress(percent)) {
                // Stops the backend at once; the OpenDevice destructor also cancels when the
                // device closes.
                sane_cancel(handle);
                return cancelled();
            }
        }
    }
}

} // namespace

bool SaneScanner::listDevices(QVector<ScanDevice>* devices, QString* error) {
    QMutexLocker turn(&libraryTurn());
    // Cleared first, so a failure leaves the list empty.
    devices->clear();
    SaneLibrary library;
    if (!library.ok()) {
        *error = library.failure();
        return false;
    }
    const SANE_Device** list = nullptr;
    // SANE_FALSE for local_only lists network scanners as well as local ones.
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        *error = QStringLiteral("The scanners could not be listed: %1").arg(statusText(status));
        return false;
    }
    // The list is null-terminated. Its strings are copied into QStrings here, before SaneLibrary's
    // destructor exits the library when the function returns.
    for (int i = 0; list && list[i]; ++i)
        devices->append({QString::fromUtf8(list[i]->name), QString::fromUtf8(list[i]->vendor),
                         QString::fromUtf8(list[i]->model), QString::fromUtf8(list[i]->type)});
    return true;
}

ScanResult SaneScanner::scanPage(const ScanRequest& request, const ScanProgress& progress) {
    if (request.device.isEmpty())
        return failed(QStringLiteral("No scanner is chosen."));
    QMutexLocker turn(&libraryTurn());
    SaneLibrary library;
    if (!library.ok())
        return failed(library.failure());
    OpenDevice device(request.device);
    if (device.status() != SANE_STATUS_GOOD)
        return failed(QStringLiteral("The scanner \"%1\" could not be opened: %2")
                          .arg(request.device, statusText(device.status())));
    // Mode and resolution are set first, so any options they switch on or off are settled before
    // the request's own options, which follow in order.
    QVector<QPair<QByteArray, QVariant>> options = {
        {SANE_NAME_SCAN_MODE, QString::fromLatin1(modeName(request.mode))},
        {SANE_NAME_SCAN_RESOLUTION, request.resolution}};
    options += request.options;
    for (const auto& [name, value] : options) {
        QString error;
        // A value the device refuses ends the scan; skipped options do not.
        if (!setSaneOption(device.handle(), name, value, &error))
            return failed(error);
    }

    ScanImageBuilder builder;
    for (int frame = 0;; ++frame) {
        // Reports 0, 33 and 66 before frames 0, 1 and 2; a returned false cancels before
        // sane_start.
        if (progress && !progress(frame * 100 / 3))
            return cancelled();
        SANE_Status status = sane_start(device.handle());
        if (status == SANE_STATUS_CANCELLED)
            return cancelled();
        if (status != SANE_STATUS_GOOD)
            return failed(QStringLiteral("The scan could not start: %1").arg(statusText(status)));
        SANE_Parameters p{};
        status = sane_get_parameters(device.handle(), &p);
        if (status != SANE_STATUS_GOOD)
            return failed(
                QStringLiteral("The scanner gave no page size: %1").arg(statusText(status)));
        builder.beginFrame(frameFormat(p));
        const ScanResult read = readFrame(device.handle(), p, frame, builder, progress);
        if (!read.ok())
            return read;
        // Stops after the frame the backend marks last, and after the third frame in any case.
        if (p.last_frame || frame >= 2)
            break;
    }
    ScanResult result;
    // The builder sets the message when it cannot make a picture; a null image then marks the
    // result Failed.
    result.image = builder.image(&result.message);
    result.status =
        result.image.isNull() ? ScanResult::Status::Failed : ScanResult::Status::Scanned;
    return result;
}

} // namespace norvane::media
