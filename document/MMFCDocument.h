// The record an assignment file of one of the two older formats is read into before the
// document takes it over.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CString.h"
#include "MRect.h"
#include "MSize.h"

class CArchive;

// Owns the sets it read until MDocument::takeOlderDocument moves them; its destructor deletes
// the rest. Never written: files are always saved in the current format. Reset from the
// preferences when constructed, so fields a file lacks keep the preference values.
//
// Version 2: int32 magic[4] (those of the current format), int32 serial version 1, keyed block:
//   "GenericList" OBJECT, "ProductName" "ProductVersion" STRING, "StartNum" "DocVersion" INT,
//   "Include{NameLine,DateLine,PeriodLine,Version,AdditionalField}" INT,
//   "PaperSizeCode" "Orientation" INT (low 16 bits), "Subtitle" "Title" "NameLabel"
//   "DateLabel" "PeriodLabel" "AdditionalLabel" STRING, "PageSize" "PhysicalPageSize" SIZE,
//   "DesiredMargins" "MinMargins" RECT.
// Version 1: the sets (count, each tagged by class name), int32 version 1, int32 startNumber,
//   int32 printable w h, int32 physical w h, int16 paperSizeCode, int16 orientation,
//   CString subtitle, CString title, int32 documentVersion, includeNameLine, includeDateLine,
//   includePeriodLine, includeVersion, int32 desired l t r b, int32 minimum l t r b.
class MMFCDocument : public CObject
{
    M_DECLARE_SERIAL(MMFCDocument)

public:
    MMFCDocument();
    ~MMFCDocument() override;
    MMFCDocument(const MMFCDocument&) = delete;
    MMFCDocument& operator=(const MMFCDocument&) = delete;

    // Loading runs load; the record is never stored.
    void serialize(CArchive& ar) override;

    // True when the stream was one of the older files and is read. Declines (false) a stream of
    // the current format and every archive fault; a version-1 stream of a newer version throws
    // the future-version exception.
    bool load(CArchive& ar);
    void loadVersion1(CArchive& ar);
    void reset();
    // Read-only sets this edition can make again are replaced by their own class.
    void convertReadOnlySets();
    bool hasReadOnlySets() const;
    void deleteSets();

    // Set by load when the stream was a version 2 file whose block or sets were damaged: no
    // current file either, so the caller refuses it as corrupted.
    bool damaged = false;

    CObList questionSets;
    qint32 answersRevealed = 0;
    qint32 startNumber = 1;
    MSize physicalPageSize;
    MSize printableSize;
    qint16 paperSizeCode = 1;
    qint16 orientation = 1;
    MRect desiredMargins;
    MRect minMargins;
    CString subtitle;
    CString title;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    qint32 documentVersion = 1;
    qint32 includeNameLine = 0;
    qint32 includeDateLine = 0;
    qint32 includePeriodLine = 0;
    qint32 includeAdditionalField = 0;
    qint32 includeVersion = 0;
};
