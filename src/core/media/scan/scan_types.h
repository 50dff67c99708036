#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace norvane::media {

// A scanner as the scanner library lists it.
struct ScanDevice {
    QString name; // what opens it: "test:0", "epson2:libusb:001:004"
    QString vendor;
    QString model;
    QString type; // "flatbed scanner", "virtual device"
};

enum class ScanMode { Color, Gray, Lineart };

// One page to acquire. Options the device lacks are left out; a value the device does not offer
// becomes the nearest one it does.
struct ScanRequest {
    QString device;
    int resolution = 200; // dots per inch
    ScanMode mode = ScanMode::Color;
    // Further device options by name, set in this order after the mode and resolution.
    QVector<QPair<QByteArray, QVariant>> options;
};

struct ScanResult {
    enum class Status { Scanned, Cancelled, Failed };
    Status status = Status::Failed;
    QImage image;    // null unless scanned
    QString message; // why it failed
    bool ok() const { return status == Status::Scanned; }
};

} // namespace norvane::media

Q_DECLARE_METATYPE(norvane::media::ScanResult)
