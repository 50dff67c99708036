#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace norvane::media {

// What every thumbnail of a batch shares; the defaults are the page's starting values.
struct ThumbnailSettings {
    int width = 200;
    int height = 300;
    QColor fill = Qt::white;
    QString prefix = QStringLiteral("small_");
    QString outputFolder; // empty: each thumbnail beside its source
};

// Makes one thumbnail: the JPEG picture at `source` scaled into the settings' box on the fill
// colour, encoded as JPEG with the encoder's default quality. The decoder scales the picture
// down while decoding, so a large photo never has to be held at full size.
class ThumbnailMaker {
public:
    // The JPEG bytes, or an empty array and the message in `error` ("Invalid Width",
    // "Invalid Height", or why the picture could not be read).
    static QByteArray makeJpeg(const QString& source, const ThumbnailSettings& settings,
                               QString* error);
    // The thumbnail's path: the output folder (or the source's folder), the prefix and the
    // source's file name.
    static QString targetPath(const QString& source, const ThumbnailSettings& settings);
};

} // namespace norvane::media
