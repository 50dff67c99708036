#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QObject;

namespace norvane::gui {

// Decodes pictures on worker threads, reduced to fit a bound and turned upright by their EXIF
// orientation, and keeps the recent ones, so a page of large camera photos never holds up the
// window and coming back to a photo shows it at once.
class PictureLoader {
public:
    using Done = std::function<void(const QImage&)>;

    // The picture when it was decoded at this bound before and is still kept; null otherwise.
    // For the user-interface thread only, like load().
    static QImage cached(const QString& path, int longestSide);
    // Decodes on a worker, then calls `done` on the user-interface thread unless `receiver` is
    // gone by then. A path naming no readable picture gives a null image.
    static void load(QObject* receiver, const QString& path, int longestSide, Done done);
    // The decoding itself: at most `longestSide` pixels on the longer side (0: full size).
    static QImage decode(const QString& path, int longestSide);
};

} // namespace norvane::gui
