// The picture MPrintable::copyToClipboard hands to the clipboard layer, and the one way a picture
// drawn at a zoom reaches it with the resolution it was drawn at.
#pragma once

#include <QImage>

class MPrintable;

// The item drawn at the zoom (in percent) on a transparent premultiplied ARGB picture with
// marginInches of blank on every side (not cropped to its ink), its baseline origin at
// (margin, -(margin + ascent)). Null for a zoom of 0 or less, a margin that is not a number, or a
// picture beyond 32767 pixels on a side.
QImage clipboardImage(const MPrintable& item, int zoomPercent, double marginInches);

// A picture rendered at zoom (1.0 = 100 %) onto the clipboard, recording zoom x 96 dots per inch.
// GUI thread only.
void copyImageToClipboardAtZoom(const QImage& image, double zoom);
