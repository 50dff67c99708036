#include "gui/widgets/picture_loader.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace norvane::gui {

namespace {

// Costs are in kilobytes: about forty photos at a box's bound.
QCache<QString, QImage>& cache() {
    static QCache<QString, QImage> pictures(128 * 1024);
    return pictures;
}

// A replaced file is read again: its modification time is part of the key.
QString cacheKey(const QString& path, int longestSide) {
    const QFileInfo info(path);
    return info.absoluteFilePath() + QLatin1Char('|') +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
           QString::number(longestSide);
}

} // namespace

QImage PictureLoader::decode(const QString& path, int longestSide) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The reader scales while it decodes (a JPEG at a fraction of its size), which is what
    // makes a 12-megapixel photo cheap; the bound is square, so the orientation does not matter.
    if (longestSide > 0 && size.isValid() && std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

QImage PictureLoader::cached(const QString& path, int longestSide) {
    const QImage* image = cache().object(cacheKey(path, longestSide));
    return image ? *image : QImage();
}

void PictureLoader::load(QObject* receiver, const QString& path, int longestSide, Done done) {
    QPointer<QObject> guard(receiver);
    const QString key = cacheKey(path, longestSide);
    QThreadPool::globalInstance()->start([guard, path, longestSide, key, done] {
        const QImage image = decode(path, longestSide);
        // The receiver may go while the worker decodes: the application carries the result
        // back, and the receiver is looked for only on its own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, image, key, done] {
                if (!image.isNull())
                    cache().insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
                if (guard)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace norvane::gui
