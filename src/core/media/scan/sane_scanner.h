#pragma once

#include "media/scan/scan_types.h"

#include <QString>
#include <QVector>
#include <functional>

namespace norvane::media {

// Told how far a scan is (0-100, or -1 while the page length is unknown); returning false
// cancels the scan.
using ScanProgress = std::function<bool(int percent)>;

// The scanner library, called directly. Every call blocks (a network scanner can take seconds
// to answer), so the user interface reaches it only through Scanner's worker thread. Calls from
// several threads take turns: the library serves one caller at a time. The library reads its
// configuration as usual (SANE_CONFIG_DIR chooses another folder).
class SaneScanner {
public:
    // The scanners present; false with `error` when the library could not start.
    static bool listDevices(QVector<ScanDevice>* devices, QString* error);
    // One page from the request's device.
    static ScanResult scanPage(const ScanRequest& request, const ScanProgress& progress = {});
};

} // namespace norvane::media
