#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace norvane::test {

// Small sound files made on the spot: a WAV of two tones with a little noise (so a variable bit
// rate really varies), encoded by the real lame, and looked at by the real ffprobe.

inline bool haveTool(const char* name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

inline QByteArray toneWav(double seconds, int rate = 44100, int channels = 2) {
    const int frames = int(seconds * rate);
    QByteArray pcm;
    pcm.reserve(frames * channels * 2);
    quint32 noise = 12345;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < channels; ++c) {
            noise = noise * 1103515245u + 12345u;
            const double s = 0.4 * std::sin(2 * M_PI * (440 + 220 * c) * t) +
                             0.2 * std::sin(2 * M_PI * 3000 * t * (1 + t)) +
                             0.05 * (double((noise >> 16) & 0x7FFF) / 16384.0 - 1.0);
            const qint16 v = qint16(std::lround(s * 30000));
            pcm.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        }
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate)
        << quint32(rate * channels * 2) << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

// Encodes `wav` with lame and the given options; empty on failure.
inline QByteArray lameEncode(const QString& folder, const QByteArray& wav,
                             const QStringList& options) {
    const QString in = folder + QStringLiteral("/in.wav");
    const QString out = folder + QStringLiteral("/out.mp3");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    file.close();
    QProcess lame;
    lame.start(QStringLiteral("lame"), QStringList{"--quiet"} + options + QStringList{in, out});
    if (!lame.waitForFinished(60000) || lame.exitCode() != 0)
        return {};
    QFile mp3(out);
    return mp3.open(QIODevice::ReadOnly) ? mp3.readAll() : QByteArray();
}

// ffprobe's view of a file: stream fields, format fields and tags, frame count and the byte
// position of the first audio packet.
struct ProbeResult {
    bool ok = false;
    QJsonObject stream;
    QJsonObject format;
    qint64 packets = -1;
    qint64 firstPacketAt = -1;
};

inline QJsonDocument runFfprobe(const QStringList& args) {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), QStringList{"-v", "error", "-of", "json"} + args);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput());
}

inline ProbeResult ffprobe(const QString& path) {
    ProbeResult r;
    const QJsonDocument info =
        runFfprobe({"-count_packets", "-show_streams", "-show_format", path});
    const QJsonDocument first = runFfprobe(
        {"-show_packets", "-read_intervals", "%+#1", "-show_entries", "packet=pos", path});
    if (info.isNull() || first.isNull())
        return r;
    r.stream = info["streams"][0].toObject();
    r.format = info["format"].toObject();
    r.packets = r.stream["nb_read_packets"].toString().toLongLong();
    r.firstPacketAt = first["packets"][0]["pos"].toString().toLongLong();
    r.ok = !r.stream.isEmpty();
    return r;
}

} // namespace norvane::test
