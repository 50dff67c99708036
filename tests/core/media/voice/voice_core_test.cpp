/*
 * Tests the voice recorder's core. It covers the twenty PCM recording formats and their labels,
 * the position text and peak level, and the WAV writer and reader (header layout, files cut off
 * mid-write, refused formats, foreign chunks). It also covers the converter from device sample
 * layouts to the chosen WAV format, and the list of recordings kept as a text file. The helpers
 * build sine PCM, estimate pitch from zero crossings, and, when soxi is installed, ask sox for its
 * own reading of a written file.
 */
#include "media/voice/pcm_converter.h"
#include "media/voice/recording_list.h"
#include "media/voice/wave_file_reader.h"
#include "media/voice/wave_file_writer.h"
#include "media/voice/wave_format.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using namespace norvane::media;

namespace {

// `seconds` of a sine in a wave format, as a recorder would deliver it.
QByteArray sine(const WaveFormat& f, double hz, double seconds, double amplitude = 0.5) {
    // Each frame repeats one sample value in every channel. 8-bit samples are unsigned and centred
    // on 128, so 0.5 amplitude peaks at lround(63.5)+128 = 192. 16-bit samples are signed and
    // little-endian.
    QByteArray out;
    // The frame count is truncated, e.g. 11025 * 1.0 gives 11025 frames.
    const int frames = int(f.sampleRate * seconds);
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * hz * i / f.sampleRate);
        for (int c = 0; c < f.channels; ++c) {
            if (f.bitsPerSample == 8) {
                out.append(char(quint8(std::lround(v * 127) + 128)));
            } else {
                const qint16 s = qint16(std::lround(v * 32767));
                out.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
            }
        }
    }
    return out;
}

// Sign changes of the first channel, per second: twice the frequency of a clean tone.
double crossingsPerSecond(const QByteArray& pcm, const WaveFormat& f) {
    // Reads only the first channel of each frame, at the frame's first bytes. Zero counts as not
    // positive.
    const int width = f.bitsPerSample / 8;
    const qsizetype frames = pcm.size() / f.bytesPerFrame();
    int crossings = 0;
    bool wasPositive = false;
    for (qsizetype i = 0; i < frames; ++i) {
        const char* p = pcm.constData() + i * f.bytesPerFrame();
        const int v = width == 1
                          ? int(quint8(*p)) - 128
                          : int(qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(p)));
        const bool positive = v > 0;
        if (i > 0 && positive != wasPositive)
            ++crossings;
        wasPositive = positive;
    }
    // Crossings are scaled from the frames read to one second. For example, a 440 Hz tone gives
    // about 440 crossings in 0.5 s, which is 880 per second.
    return crossings * double(f.sampleRate) / double(frames);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // An unreadable file reads as an empty array, so a comparison with it fails rather than
    // throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What sox, another program, makes of the file: "channels rate bits samples".
QString soxView(const QString& path) {
    // Returns empty when soxi is not installed, and the caller then skips the sox comparison.
    if (QStandardPaths::findExecutable("soxi").isEmpty())
        return {};
    QString out;
    // One soxi run each for channels, rate, bits and sample count, joined by single spaces.
    for (const char* option : {"-c", "-r", "-b", "-s"}) {
        QProcess p;
        p.start("soxi", {option, path});
        p.waitForFinished();
        out += QString::fromUtf8(p.readAllStandardOutput()).trimmed() + ' ';
    }
    return out.trimmed();
}

} // namespace

TEST(RecordingFormats, TwentyPcmFormatsInTheListOrder) {
    const auto& all = recordingFormats();
    // Five rates, each with 8 and 16 bit, and each of those with mono and stereo, nested in that
    // order.
    ASSERT_EQ(all.size(), 20);
    const QStringList expected = {
        "PCM: 8.000 kHz, 8 Bit, Mono",   "PCM: 8.000 kHz, 8 Bit, Stereo",
        "PCM: 8.000 kHz, 16 Bit, Mono",  "PCM: 8.000 kHz, 16 Bit, Stereo",
        "PCM: 11.025 kHz, 8 Bit, Mono",  "PCM: 11.025 kHz, 8 Bit, Stereo",
        "PCM: 11.025 kHz, 16 Bit, Mono", "PCM: 11.025 kHz, 16 Bit, Stereo",
        "PCM: 22.050 kHz, 8 Bit, Mono",  "PCM: 22.050 kHz, 8 Bit, Stereo",
        "PCM: 22.050 kHz, 16 Bit, Mono", "PCM: 22.050 kHz, 16 Bit, Stereo",
        "PCM: 44.100 kHz, 8 Bit, Mono",  "PCM: 44.100 kHz, 8 Bit, Stereo",
        "PCM: 44.100 kHz, 16 Bit, Mono", "PCM: 44.100 kHz, 16 Bit, Stereo",
        "PCM: 48.000 kHz, 8 Bit, Mono",  "PCM: 48.000 kHz, 8 Bit, Stereo",
        "PCM: 48.000 kHz, 16 Bit, Mono", "PCM: 48.000 kHz, 16 Bit, Stereo"};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(describeFormat(all[i]), expected[i]) << i;
    // The default index selects 22.050 kHz, 16 bit, mono, which is entry 10 of the list above.
    EXPECT_EQ(describeFormat(all[defaultRecordingFormat()]), "PCM: 22.050 kHz, 16 Bit, Mono");
}

TEST(RecorderPosition, ShowsHoursAndMinutesOnlyWhenNotZero) {
    // Hundredths are truncated, not rounded (7259 ms gives 7.25). Minutes appear from 60000 ms and
    // hours from 3600000 ms, and negative times show as 0.00.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.00"},        {70, "0.07"},       {7259, "7.25"},        {59999, "59.99"},
        {60000, "1:00.00"}, {62500, "1:02.50"}, {3599990, "59:59.99"}, {3602500, "1:00:02.50"},
        {-5, "0.00"}};
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(formatPosition(ms), text) << ms;
    // With a comma for the decimal mark and a dot as the other separator, 62500 ms reads 1.02,50.
    EXPECT_EQ(formatPosition(62500, QChar(','), QChar('.')), "1.02,50");
}

TEST(PeakLevel, FollowsTheLoudestSample) {
    const WaveFormat f8{8000, 8, 1}, f16{8000, 16, 2};
    // Silence is level 0 in both layouts: byte 128 for 8 bit, and 0 for 16 bit. A half-amplitude
    // sine gives about 50 and a full one about 100, a percentage of full scale.
    EXPECT_EQ(peakLevel(QByteArray(100, char(128)), f8), 0);
    EXPECT_EQ(peakLevel(QByteArray(100, char(0)), f16), 0);
    EXPECT_NEAR(peakLevel(sine(f8, 440, 0.1, 0.5), f8), 50, 2);
    EXPECT_NEAR(peakLevel(sine(f16, 440, 0.1, 1.0), f16), 100, 1);
}

class WaveWriterTest : public testing::TestWithParam<WaveFormat> {
protected:
    QTemporaryDir dir;
    // `path` uses `dir`, which is initialised first only because it is declared first.
    QString path = dir.filePath("Sample1.wav");
};

// Written the way the recorder writes: blocks that split frames, a header update now and then.
TEST_P(WaveWriterTest, WritesAPlayableFileThatReadsBackAsWritten) {
    const WaveFormat f = GetParam();
    const QByteArray pcm = sine(f, 440, 1.0);
    WaveFileWriter writer;
    ASSERT_TRUE(writer.open(path, f).ok);
    // 1001-byte blocks split 16-bit and stereo frames. The header is updated when the offset is a
    // multiple of 7007: at 0, 7007, 14014 and so on.
    for (qsizetype at = 0; at < pcm.size(); at += 1001) {
        ASSERT_TRUE(writer.append(pcm.mid(at, 1001)).ok);
        if (at % 7007 == 0) {
            ASSERT_TRUE(writer.updateHeader().ok);
        }
    }
    EXPECT_EQ(writer.durationMs(), 1000);
    ASSERT_TRUE(writer.close().ok);

    const QByteArray bytes = fileBytes(path);
    // The data chunk gets one pad byte when its length is odd. For example, 11025 Hz, 8-bit mono
    // gives 11025 data bytes and a file of 44 + 11025 + 1 = 11070 bytes.
    ASSERT_EQ(bytes.size(), 44 + pcm.size() + (pcm.size() & 1));
    EXPECT_EQ(bytes.left(4), "RIFF");
    // The RIFF size counts everything after its first 8 bytes, pad included.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), bytes.size() - 8);
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    // Format code 1 at offset 20 means plain PCM. The data size at offset 40 excludes the pad
    // byte.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 20), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 40), pcm.size());
    EXPECT_EQ(bytes.mid(44, pcm.size()), pcm);

    WaveInfo info;
    ASSERT_TRUE(readWaveFile(path, info).ok);
    EXPECT_EQ(info.format, f);
    EXPECT_EQ(info.dataOffset, 44);
    EXPECT_EQ(info.dataSize, pcm.size());
    EXPECT_FALSE(info.headerShort);
    EXPECT_EQ(info.durationMs(), 1000);

    const QString sox = soxView(path);
    if (!sox.isEmpty()) {
        // For one second of sound, sox's sample count per channel equals the sample rate.
        EXPECT_EQ(sox, QString("%1 %2 %3 %4")
                           .arg(f.channels)
                           .arg(f.sampleRate)
                           .arg(f.bitsPerSample)
                           .arg(f.sampleRate));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveWriterTest,
                         testing::Values(WaveFormat{8000, 8, 1}, WaveFormat{11025, 8, 2},
                                         WaveFormat{22050, 16, 1}, WaveFormat{48000, 16, 2},
                                         WaveFormat{11025, 8, 1}));

TEST(WaveWriter, AFileCutOffPlaysUpToItsLastHeaderUpdate) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.wav");
    const WaveFormat f{8000, 16, 1};
    WaveFileWriter writer;
    ASSERT_TRUE(writer.open(path, f).ok);
    // Two seconds are written and made known to the header; the next half second is appended
    // without another header update.
    ASSERT_TRUE(writer.append(sine(f, 440, 2.0)).ok);
    ASSERT_TRUE(writer.updateHeader().ok);
    ASSERT_TRUE(writer.append(sine(f, 440, 0.5)).ok);

    // As a killed program leaves it: the header covers the first two seconds.
    WaveInfo info;
    ASSERT_TRUE(readWaveFile(path, info).ok);
    EXPECT_EQ(info.durationMs(), 2000);
    EXPECT_FALSE(info.headerShort);

    // A file shorter than its header says is read as far as it goes.
    ASSERT_TRUE(QFile::resize(path, 44 + 8001));
    ASSERT_TRUE(readWaveFile(path, info).ok);
    EXPECT_TRUE(info.headerShort);
    EXPECT_EQ(info.dataSize, 8000);
    EXPECT_EQ(info.durationMs(), 500);
}

TEST(WaveWriter, RefusesFormatsAndPathsItCannotWrite) {
    QTemporaryDir dir;
    WaveFileWriter writer;
    // 24-bit samples are refused at open.
    EXPECT_FALSE(writer.open(dir.filePath("x.wav"), WaveFormat{8000, 24, 1}).ok);
    const auto r = writer.open(dir.filePath("no/such/folder/x.wav"), WaveFormat{8000, 8, 1});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("Cannot create file")) << r.message.toStdString();
    // After the failed opens the writer holds no file, so append fails.
    EXPECT_FALSE(writer.append("abc").ok);
}

TEST(WaveReader, RefusesWhatIsNotPlainPcmAndSkipsForeignChunks) {
    const WaveFormat f{22050, 16, 2};
    // A 44-byte header announcing 8 data bytes, followed by those 8 bytes.
    const QByteArray good = WaveFileWriter::header(f, 8) + QByteArray(8, '\1');
    // Copies `good` and overwrites the bytes at `at` with `bytes`, keeping the length.
    auto with = [&](int at, const QByteArray& bytes) {
        QByteArray out = good;
        out.replace(at, bytes.size(), bytes);
        return out;
    };
    // A LIST chunk of 5 bytes plus its pad byte placed before "fmt ". The reader must skip it, pad
    // included.
    QByteArray tagged = good.left(12) + "LIST" + QByteArray("\x05\0\0\0abcde\0", 10) + good.mid(12);
    // A 40-byte fmt chunk: the plain 16-byte body, then an extension whose sub-format begins with
    // the PCM code 1, padded to length. It must read as the same format.
    QByteArray extensible = good.left(12) + "fmt " + QByteArray("\x28\0\0\0", 4) +
                            good.mid(20, 16) + QByteArray("\x16\0\x10\0\x03\0\0\0\x01\0", 10) +
                            QByteArray(14, 'G') + good.mid(36);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ok;
    };
    // Offsets follow the header layout: 20 is the sample code (3 for float), 22 the channels, 32
    // the frame size (3 cannot hold 16-bit stereo) and 34 the bits. A data chunk placed before the
    // format chunk is refused, as are headers that end early.
    const Case cases[] = {
        {"plain", good, true},
        {"tag list before the format", tagged, true},
        {"extensible with PCM inside", extensible, true},
        {"not RIFF", with(0, "RIFX"), false},
        {"not WAVE", with(8, "AVI "), false},
        {"float samples", with(20, QByteArray("\x03\0", 2)), false},
        {"24 bit", with(34, QByteArray("\x18\0", 2)), false},
        {"frame size wrong", with(32, QByteArray("\x03\0", 2)), false},
        {"no channels", with(22, QByteArray("\0\0", 2)), false},
        {"data before format", good.left(12) + good.mid(36) + good.mid(12, 24), false},
        {"header only", good.left(20), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        WaveInfo info;
        // Parses the given bytes, with their size passed as the file's size.
        const auto r = readWaveHeader(c.bytes, c.bytes.size(), info);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.message.toStdString();
        if (c.ok) {
            EXPECT_EQ(info.format, f) << c.name;
            EXPECT_EQ(info.dataSize, 8) << c.name;
        }
    }
}

// A device that only gives 48 kHz stereo floats (or 44.1 kHz 16 bit) still makes the file the
// user chose, holding the same tone.
TEST(PcmConverter, ChangesRateChannelsAndBitsAndKeepsTheTone) {
    struct Case {
        DeviceFormat from;
        WaveFormat to;
    };
    const Case cases[] = {
        {{SampleKind::Float, 48000, 2}, {8000, 8, 1}},
        {{SampleKind::Int16, 44100, 1}, {48000, 16, 2}},
        {{SampleKind::Int32, 48000, 2}, {22050, 16, 1}},
        {{SampleKind::UInt8, 11025, 1}, {11025, 8, 1}},
    };
    for (const Case& c : cases) {
        // 0.5 s of a 440 Hz tone in the device's layout.
        QByteArray device;
        // Half a second of frames at the device's rate.
        const int frames = c.from.sampleRate / 2;
        for (int i = 0; i < frames; ++i) {
            const double v = 0.5 * std::sin(2 * M_PI * 440 * i / c.from.sampleRate);
            for (int ch = 0; ch < c.from.channels; ++ch) {
                switch (c.from.kind) {
                case SampleKind::Float: {
                    const float s = float(v);
                    device.append(reinterpret_cast<const char*>(&s), 4);
                    break;
                }
                case SampleKind::Int32: {
                    // Int32 samples use the full 32-bit range; like the others, they are appended
                    // in native byte order.
                    const qint32 s = qint32(v * 2147483647.0);
                    device.append(reinterpret_cast<const char*>(&s), 4);
                    break;
                }
                case SampleKind::Int16: {
                    const qint16 s = qint16(v * 32767);
                    device.append(reinterpret_cast<const char*>(&s), 2);
                    break;
                }
                case SampleKind::UInt8:
                    device.append(char(quint8(std::lround(v * 127) + 128)));
                    break;
                }
            }
        }
        PcmConverter converter(c.from, c.to);
        QByteArray out;
        // 777-byte blocks split the device's frames, for example 8-byte stereo float frames, so
        // the converter must carry partial frames between calls.
        for (qsizetype at = 0; at < device.size(); at += 777) // blocks that split frames
            out += converter.convert(device.mid(at, 777));
        // Whatever the conversion, the output must hold whole frames and last 0.5 s within 10 ms.
        // It must keep the tone at about 880 crossings per second and the level near 50.
        const double seconds = double(out.size()) / c.to.bytesPerSecond();
        EXPECT_EQ(out.size() % c.to.bytesPerFrame(), 0);
        EXPECT_NEAR(seconds, 0.5, 0.01) << c.to.sampleRate;
        EXPECT_NEAR(crossingsPerSecond(out, c.to), 880, 20) << c.to.sampleRate;
        EXPECT_NEAR(peakLevel(out, c.to), 50, 3) << c.to.sampleRate;
    }
}

TEST(RecordingList, KeepsPathsThroughRestartsAndLeavesFilesOnDisk) {
    QTemporaryDir dir;
    const QString listFile = dir.filePath("Voice_Recorder.dat");
    const QString wav = dir.filePath("kept.wav");
    ASSERT_TRUE(QFile(wav).open(QIODevice::WriteOnly));
    RecordingList list;
    // The same path is added twice, at positions 0 and 3.
    for (const QString& p : {wav, QString("/music/a b.wav"), QString("/x/ünï.wav"), wav})
        list.add(p);
    // Removing 3 and 0 drops both copies of `wav`. The repeated 0 and the out-of-range 99 and -1
    // are ignored.
    list.remove({3, 0, 0, 99, -1});
    ASSERT_TRUE(list.save(listFile).ok);
    // Saved as UTF-8, one path per line, each line ending in CRLF.
    EXPECT_EQ(fileBytes(listFile), QString("/music/a b.wav\r\n/x/ünï.wav\r\n").toUtf8());
    // Removing a path from the list leaves its file on disk.
    EXPECT_TRUE(QFileInfo::exists(wav));

    RecordingList again;
    ASSERT_TRUE(again.load(listFile).ok);
    EXPECT_EQ(again.paths(), QStringList({"/music/a b.wav", "/x/ünï.wav"}));
}

TEST(RecordingList, ADamagedListIsNotOverwritten) {
    QTemporaryDir dir;
    const QString listFile = dir.filePath("Voice_Recorder.dat");
    // A valid line followed by a NUL and junk, 15 bytes in all.
    const QByteArray damaged("a.wav\r\n\0garbage", 15);
    {
        QFile f(listFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    RecordingList list;
    ASSERT_FALSE(list.load(listFile).ok);
    list.add("b.wav");
    // The list that failed to load refuses to save over the damaged file, whose bytes stay
    // unchanged. Saving to another file still works.
    EXPECT_FALSE(list.save(listFile).ok);
    EXPECT_EQ(fileBytes(listFile), damaged);
    EXPECT_TRUE(list.save(dir.filePath("elsewhere.dat")).ok);
}
