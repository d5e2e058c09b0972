// The open assignment: its question sets in print order and the page settings they are laid out on.
#pragma once

#include "CObList.h"
#include "MRect.h"
#include "MSize.h"

#include <QObject>

class MGenerator;
class MLayoutCursor;

// There is one for the program's whole life (applicationDocument); opening, creating and
// closing an assignment reset and refill it. Owns its question sets, which the page routine lays
// out in list order and which ask it for the page size, the tight-layout switch and the sets
// that follow them. Lives on the GUI thread and is used only there.
//
// Units are 1/1440 inch. The paper size is kept in millimetres as for portrait; orientation
// swaps it when the page dimensions are derived.
class MDocument : public QObject
{
    Q_OBJECT

public:
    // Paper codes (QPageSize::PageSizeId values) with their own dimensions.
    static constexpr qint32 kA4 = 0;
    static constexpr qint32 kLetter = 2;
    static constexpr qint32 kLegal = 3;
    static constexpr qint32 kCustomPaper = 30;

    explicit MDocument(QObject* parent = nullptr);
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;
    ~MDocument() override;

    // Deletes every set and takes the page settings and the tight-layout switch from the
    // preferences in force, with two columns.
    void resetFromPreferences();

    // The question sets in print order (MGenerator pointers), owned by the document. Callers
    // append, insert, move and remove sets here directly; a set taken out is theirs to delete.
    CObList& sets() { return m_sets; }
    const CObList& sets() const { return m_sets; }

    // ---- Page settings (each stores the value and emits nothing) ----

    qint32 pageSize() const { return m_pageSize; }
    // Only when different: stores the code, then updatePaperDimensions.
    void setPageSize(int code);
    qint32 orientation() const { return m_orientation; }
    // 0 portrait, 1 landscape; anything else is refused.
    void setOrientation(int orientation);
    const MRect& margins() const { return m_margins; }
    void setMargins(const MRect& margins);
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }
    // Millimetres from the paper code: A4, Letter and Legal by their own sizes, any other code as
    // QPageSize gives it (-1 x -1 for a code it does not know, custom paper included).
    void updatePaperDimensions();

    qint32 tightLayout() const { return m_tightLayout; }
    void setTightLayout(int on) { m_tightLayout = on; }
    qint32 numColumns() const { return m_numColumns; }
    // Refused (false) unless n is 1 or 2 and differs; then every set's layout is dropped.
    bool setNumColumns(int n);

    // ---- Page dimensions ----

    // The paper in 1/1440 inch, rounded half away from zero; swapped for landscape.
    MSize paperSize() const;
    // The paper less the margins.
    MSize printableAreaSize() const;
    // max(printable width, 4320) - 1152: the wrap width of a question that spans the page.
    int fullTextWidth() const;
    int textWidth() const { return fullTextWidth(); }
    // max(printable width / 2, 4320) - 1152: the wrap width of a question that shares its row.
    int narrowTextWidth() const;
    // Puts the cursor at the top of page 1 of this document's paper and margins.
    void initLayoutCursor(MLayoutCursor& cursor) const;

    // Drops the measured layout of every set's questions.
    void invalidateLayout();

private:
    void deleteAllSets();

    CObList m_sets;
    qint32 m_pageSize = kCustomPaper;
    qint32 m_orientation = 0;
    double m_paperWidth = -1.0;
    double m_paperHeight = -1.0;
    MRect m_margins;
    qint32 m_tightLayout = 0;
    qint32 m_numColumns = 0;
};
