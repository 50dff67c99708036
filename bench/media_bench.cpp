// Speed of the media tools' core: ID3v1 reading over many files, MPEG stream analysis of an
// hour-long variable-bit-rate file, and one thumbnail of a 12-megapixel photo.
#include "media/mp3/id3v1_file.h"
#include "media/mp3/mpeg_stream_analyzer.h"
#include "media/thumbs/thumbnail_maker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace norvane::media;

namespace {

QTemporaryDir& scratch() {
    // One temporary directory serves all benchmarks and lives until the process exits. Files made
    // in it are reused by later calls.
    static QTemporaryDir dir;
    return dir;
}

// `count` files of 8 KB each ending in a tag, made once.
QStringList taggedFiles(int count) {
    static QStringList paths;
    // The static list caches the paths. With the single argument of 5000, the files are written
    // once and later calls return the list at once.
    if (paths.size() == count)
        return paths;
    const QString folder = scratch().filePath("tags");
    QDir().mkpath(folder);
    Id3v1Tag tag;
    tag.title = "A title";
    tag.artist = "An artist";
    tag.track = 3;
    tag.genre = 17;
    // The tag bytes follow 8192 filler bytes, so the tag is the file's last bytes, where an ID3v1
    // tag is read from.
    const QByteArray bytes = QByteArray(8192, '\x55') + tag.toBytes();
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/song%1.mp3").arg(i);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        paths.append(path);
    }
    return paths;
}

void BM_ReadId3v1Tags(benchmark::State& state) {
    const QStringList paths = taggedFiles(int(state.range(0)));
    for (auto _ : state) {
        int tagged = 0;
        for (const QString& path : paths)
            tagged += Id3v1File::read(path).hasTag ? 1 : 0;
        benchmark::DoNotOptimize(tagged);
    }
    // Items processed are iterations times files, so the report shows files per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadId3v1Tags)->Arg(5000)->Unit(benchmark::kMillisecond);

// An hour of MPEG 1 Layer III at 44.1 kHz whose frames change bit rate, with or without a Xing
// header in front (without one every frame header is walked).
QString hourLongVbr(bool xing) {
    const QString path = scratch().filePath(xing ? "hour_xing.mp3" : "hour_plain.mp3");
    // An existing file is returned as is, so the stream is built only on the first call for each
    // variant.
    if (QFile::exists(path))
        return path;
    // These are indices into kbps, repeating every 10 frames. Over one cycle, 128 (index 9)
    // appears three times, and 160 and 192 twice each.
    static const int indices[] = {9, 10, 11, 9, 12, 13, 9, 14, 11, 10};
    static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    // That is 3600 s × 44100 samples / 1152 samples per frame = 137812 frames after integer
    // truncation.
    const qint64 frames = 3600LL * 44100 / 1152;
    QByteArray stream;
    if (xing) {
        // 417 bytes is the size the frame formula below gives for 128 kbps: 144 × 128000 / 44100 =
        // 417.
        QByteArray header(417, '\0');
        header.replace(0, 4, QByteArray("\xFF\xFB\x90\x00", 4));
        header.replace(36, 4, "Xing");
        header[43] = 1; // flags: frame count
        const quint32 n = quint32(frames);
        // The frame count is stored big-endian in bytes 44..47: i = 0 writes n >> 24, and i = 3
        // writes the low byte through the char truncation.
        for (int i = 0; i < 4; ++i)
            header[44 + i] = char(n >> (24 - 8 * i));
        stream += header;
    }
    for (qint64 f = 0; f < frames; ++f) {
        const int index = indices[f % 10];
        // The frame size is 144 × bit rate / sample rate, truncated. 128 kbps gives 417 bytes and
        // 320 kbps gives 1044.
        QByteArray frame(144 * kbps[index] * 1000 / 44100, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);
        // The bit-rate index goes in the upper four bits of the third header byte; the lower four
        // bits stay zero.
        frame[2] = char(index << 4);
        stream += frame;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(stream);
    return path;
}

void BM_AnalyzeHourLongVbr(benchmark::State& state) {
    const QString path = hourLongVbr(state.range(0) != 0);
    for (auto _ : state) {
        const MpegStreamAnalyzer::Result result = MpegStreamAnalyzer::analyzeFile(path);
        // 137812 frames × 1152 / 44100 is about 3599.99 s. The check accepts 3599 so that
        // truncation does not fail a correct analysis.
        if (!result.info.valid || result.info.durationSeconds < 3599)
            state.SkipWithError("the stream was not recognised");
        benchmark::DoNotOptimize(result.info.totalFrames);
    }
}
// Registers two runs, xing=1 with the header and xing=0 without it.
BENCHMARK(BM_AnalyzeHourLongVbr)->ArgName("xing")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Thumbnail12Megapixel(benchmark::State& state) {
    const QString path = scratch().filePath("photo.jpg");
    if (!QFile::exists(path)) {
        // A 4000×3000 gradient with an XOR pattern, saved once at JPEG quality 90, gives the
        // thumbnailer a 12-megapixel source.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, (x ^ y) & 0xFF);
        }
        photo.save(path, "JPEG", 90);
    }
    const ThumbnailSettings settings;
    for (auto _ : state) {
        QString error;
        const QByteArray jpeg = ThumbnailMaker::makeJpeg(path, settings, &error);
        // An empty result marks failure, and the error text filled by makeJpeg becomes the skip
        // message.
        if (jpeg.isEmpty())
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(jpeg.data());
    }
}
BENCHMARK(BM_Thumbnail12Megapixel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
