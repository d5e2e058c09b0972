// A question drawing turned into a trimmed, gzip-compressed SVG image with a content-derived id,
// as the online class service Plenart receives drawings that have no text form.
#pragma once

#include "MRect.h"

#include <QByteArray>
#include <QObject>

class MPrintable;

// Made on an export or generation worker thread and owned by the question content that holds it;
// the assignment's image table and the upload only refer to it. Its three byte arrays are fixed
// by the constructor. Rendering and compression are deterministic, so equal drawings give equal
// bytes and equal ids, and the service is asked for each id only once.
class MPlenartImage : public QObject
{
    Q_OBJECT

public:
    // Draws the printable into SVG, cleans and compresses it and names it by the keyed digest
    // of MPlenartSigner (which throws MPlenartSigner::MissingSigningKey without a key).
    explicit MPlenartImage(const MPrintable& printable);
    ~MPlenartImage() override;

    MPlenartImage(const MPlenartImage&) = delete;
    MPlenartImage& operator=(const MPlenartImage&) = delete;

    // 32 bytes.
    const QByteArray& id() const { return m_id; }
    // The SVG document in gzip file format.
    const QByteArray& compressed() const { return m_compressed; }
    // The cleaned SVG document, UTF-8 XML, sized to the ink plus a small padding.
    const QByteArray& svg() const { return m_svg; }

    // The printable drawn at (0, 0) as an SVG document of 96 pixels per inch, trimmed to its
    // ink padded by 2 pixels on the left, top and bottom and 4 on the right, and cleaned by
    // MSvgOptimizer.
    static QByteArray renderToSvg(const MPrintable& printable);
    // The same drawing as the SVG generator writes it, before the clean-up, with the same size
    // and view box; what the clean-up is checked and measured against.
    static QByteArray renderUncleanedSvg(const MPrintable& printable);

    // The printable's ink rectangle in pixels of 96 per inch (y down, origin where the printable
    // is drawn, on its baseline), found on a raster whose margins (device pixels) start as given
    // and grow until every side keeps 18 blank pixels.
    static MRect measureInkBounds(const MPrintable& printable, int left, int top, int right,
                                  int bottom);

private:
    QByteArray m_id;
    QByteArray m_compressed;
    QByteArray m_svg;
};
