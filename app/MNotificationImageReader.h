// The picture of a notification: the downloaded bytes decoded into an image, or refused.
#pragma once

#include <QByteArray>
#include <QImage>

// Static only; any thread may call it (it makes a QImage, never a pixmap). Used by
// MNotificationsTask for the image it fetched.
//
// Notification pictures are raster images (the file names a double-resolution copy beside the
// normal one, which only a raster image needs), so only the raster formats they come in are
// decoded: PNG, JPEG, GIF and BMP, each by its own decoder, chosen from the bytes. Their
// decoders read pixels and nothing else, and the pixel bound bounds their work. Every other
// format Qt could read is refused, drawings above all: an SVG drawing may name files to draw
// (a local path, a pipe that never answers, a share on another host) and may repeat its parts
// within each other beyond anything its size would suggest.
class MNotificationImageReader
{
public:
    // The image the bytes hold, or a null image when they are more than maxBytes, hold no
    // picture of a format read here, or name a picture wider or taller than maxSide.
    static QImage read(const QByteArray& bytes, qint64 maxBytes, int maxSide);
};
