/*
 * Computes where a picture lands inside a thumbnail box, rounding the scaled side half to even and
 * centring it on the other axis.
 */
#include "media/thumbs/thumbnail_geometry.h"

#include <cmath>

namespace norvane::media {

int roundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // Exactly one half rounds up only from an odd floor, so 150.5 gives 150 and 151.5 gives 152.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1;
    return int(rounded);
}

ThumbnailGeometry thumbnailGeometry(int pictureWidth, int pictureHeight, int boxWidth,
                                    int boxHeight) {
    ThumbnailGeometry g;
    const double ratio = double(pictureWidth) / double(pictureHeight);
    if (ratio > 1) {
        g.drawnWidth = boxWidth;
        g.drawnHeight = roundHalfToEven(boxWidth / ratio);
        g.top = (boxHeight - g.drawnHeight) / 2; // C++ division truncates toward zero
    } else {
        // A 3000 x 4000 picture in a 200 x 300 box has ratio 0.75, so it is drawn 225 wide with
        // left (200 - 225) / 2 = -12.
        g.drawnWidth = roundHalfToEven(ratio * boxHeight);
        g.drawnHeight = boxHeight;
        g.left = (boxWidth - g.drawnWidth) / 2;
    }
    return g;
}

} // namespace norvane::media
