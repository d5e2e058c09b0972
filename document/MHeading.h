// The worksheet heading at the top of an assignment's first page: subtitle and title on the
// left, the student's name, date, period and additional lines with the version identifier on the
// right.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPrintable.h"
#include "MRect.h"

#include <functional>

class MExtent;
class MPreferenceValues;
class QPainter;

// Saved by class name; its fields travel in a keyed block so that later fields need no new
// schema. Default values come from the preferences' default heading; a fresh object has empty
// texts, version 1 and every switch off.
class MHeading : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MHeading)

public:
    MHeading() = default;
    MHeading(const MHeading& other) : CObject(), MPrintable() { *this = other; }
    MHeading& operator=(const MHeading& other);
    ~MHeading() override = default;

    // Six texts byte for byte, the version number and the truth of each switch.
    bool isEqual(const MHeading& other) const;
    bool isDifferent(const MHeading& other) const { return !isEqual(other); }

    // int32 1, then a keyed block of the twelve fields; a key absent when loading leaves its
    // field as it was. A newer heading version throws the future-version exception.
    void serialize(CArchive& ar) override;

    // Lays the heading out at the top of the printable area; pen is not used. The extent's
    // height (the lowest text bottom plus 1/8 inch) is what the page layout reserves.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    bool hasText(int) const override { return false; }

    // Where the heading lies: the open document's printable rectangle (1/1440 inch, y up, so
    // top > bottom). The document installs it; without one the area is empty at the origin.
    static void setPrintableRectSource(std::function<MRect()> source);
    static MRect printableRect();

    // A new heading from the preferences' default heading texts and switches, version number 1
    // (the caller owns it).
    static MHeading* defaultFrom(const MPreferenceValues& preferences);

    static QString tr(const char* text, const char* disambiguation = nullptr, int count = -1);

    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    qint32 version = 1;
    bool includeName = false;
    bool includeDate = false;
    bool includePeriod = false;
    bool includeAdditional = false;
    bool includeVersion = false;
};
