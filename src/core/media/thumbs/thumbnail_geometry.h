#pragma once

namespace norvane::media {

// Where a picture is drawn inside a thumbnail box: it fills the box's width when it is wider than
// high, otherwise its height, keeping its proportions, and is centred on the other axis. A
// picture narrower than the box's proportions may stick out; the box clips it.
struct ThumbnailGeometry {
    int drawnWidth = 0;
    int drawnHeight = 0;
    int left = 0;
    int top = 0;
};

ThumbnailGeometry thumbnailGeometry(int pictureWidth, int pictureHeight, int boxWidth,
                                    int boxHeight);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int roundHalfToEven(double value);

} // namespace norvane::media
