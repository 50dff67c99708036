/*
 * Produces one thumbnail as JPEG bytes and names the file it belongs in. makeJpeg checks the box
 * size and asks the reader for the stored picture size. thumbnailGeometry then places the picture,
 * and the decoder scales straight to that placement. The picture is painted onto a filled box, and
 * the box is encoded into an in-memory buffer.
 */
#include "media/thumbs/thumbnail_maker.h"

#include "media/thumbs/thumbnail_geometry.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace norvane::media {

namespace {

QString readError(const QString& source, const QString& reason) {
    return QStringLiteral("Can not read the picture %1: %2").arg(source, reason);
}

} // namespace

QString ThumbnailMaker::targetPath(const QString& source, const ThumbnailSettings& settings) {
    const QFileInfo info(source);
    const QString folder =
        settings.outputFolder.isEmpty() ? info.absolutePath() : settings.outputFolder;
    return QDir(folder).filePath(settings.prefix + info.fileName());
}

QByteArray ThumbnailMaker::makeJpeg(const QString& source, const ThumbnailSettings& settings,
                                    QString* error) {
    // Stores the message only when the caller passed somewhere to put it, and yields the empty
    // array that every failure returns.
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return QByteArray();
    };
    if (settings.width <= 0)
        return fail(QStringLiteral("Invalid Width"));
    if (settings.height <= 0)
        return fail(QStringLiteral("Invalid Height"));

    QImageReader reader(source, "jpeg");
    // Only the JPEG decoder is tried, and the stored orientation is kept, so the size read below
    // is the size that gets decoded.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return fail(readError(source, reader.errorString()));
    const ThumbnailGeometry g =
        thumbnailGeometry(size.width(), size.height(), settings.width, settings.height);
    const bool drawn = g.drawnWidth > 0 && g.drawnHeight > 0;
    // When a drawn side rounds to zero, the picture is still decoded at 1 x 1 to prove it reads,
    // but nothing is painted.
    reader.setScaledSize(drawn ? QSize(g.drawnWidth, g.drawnHeight) : QSize(1, 1));
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(readError(source, reader.errorString()));

    QImage box(settings.width, settings.height, QImage::Format_RGB32);
    // A null image here means the box's pixels could not be allocated.
    if (box.isNull())
        return fail(QStringLiteral("The thumbnail size %1 x %2 is too large")
                        .arg(settings.width)
                        .arg(settings.height));
    box.fill(settings.fill);
    if (drawn) {
        QPainter painter(&box);
        painter.drawImage(QRect(g.left, g.top, g.drawnWidth, g.drawnHeight), picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.write(box))
        return fail(writer.errorString());
    return bytes;
}

} // namespace norvane::media
