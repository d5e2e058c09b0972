// A rendered picture on the clipboard: a PNG that keeps its transparency and a bitmap over white.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

// dpi as dots per metre: dpi * 393700787 / 10^7 rounded half away from zero (96 -> 3780,
// 384 -> 15118), with a 64-bit intermediate.
qint32 dotsPerMetre(int dpi);

// The bitmap form as a Windows BITMAPV5HEADER block, built without any Windows call so that the
// same bytes go to the clipboard on Windows and into tests everywhere. Layout, little-endian:
//   int32 124, width, -height (rows top first); int16 1 plane, 32 bits; int32 3 (bit fields),
//   n = width * 4 * height, x and y dots per metre, 0, 0; masks R 0x00FF0000, G 0x0000FF00,
//   B 0x000000FF, A 0xFF000000; 'sRGB' 0x73524742; 36 zero bytes of endpoints; three zero gammas;
//   intent 4 (images); profile data 0, size 0; reserved 0
// then n bytes: each pixel blue, green, red, 255 of the picture drawn over white.
// A null image gives an empty array.
QByteArray imageToDibV5Block(const QImage& image, int dpi);

// The PNG stream of the picture with its alpha channel, the resolution recorded; empty when the
// image cannot be written (a null image).
QByteArray imageToPngBlock(QImage image, int dpi);

// The picture over white, opaque 32-bit: what the bitmap form shows.
QImage imageOverWhite(const QImage& image);

// Replaces the clipboard's contents with the picture: "image/png" with transparency and the
// white-backed image as the bitmap; on Windows also the BITMAPV5HEADER block under its Windows
// format name. False, with the clipboard untouched, when there is neither form (a null image).
// GUI thread only.
bool copyImageToClipboard(const QImage& image, int dpi);
