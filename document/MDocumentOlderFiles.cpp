// Opening assignment files of the two older formats: the record they are read into is handed
// over to the document.

#include "MDocument.h"

#include "CArchive.h"
#include "MException.h"
#include "MMFCDocument.h"
#include "MPreferenceValues.h"

#include <QIODevice>

#include <cmath>

namespace {

// The paper code of an older file's physical page size (1/1440 inch): A4 within 72 of
// 11905.92 x 16837.92, Letter 12240 x 15840, Legal 12240 x 20160 exactly, Letter otherwise.
int paperCodeOf(const MSize& size)
{
    if (std::fabs(size.width - 11905.92) < 72.0 && std::fabs(size.height - 16837.92) < 72.0)
        return MDocument::kA4;
    if (size.width == 12240 && size.height == 15840)
        return MDocument::kLetter;
    if (size.width == 12240 && size.height == 20160)
        return MDocument::kLegal;
    return MDocument::kLetter;
}

} // namespace

bool MDocument::loadOlderFormat(CArchive& ar)
{
    QIODevice* device = ar.device();
    if (!device)
        return false;
    const qint64 start = device->pos();
    m_olderFileDamaged = false;
    MMFCDocument older;
    bool accepted = false;
    try {
        accepted = older.load(ar);
    } catch (const MArchiveException&) {
        accepted = false;
    }
    if (!accepted) {
        m_olderFileDamaged = older.damaged;
        device->seek(start);
        return false;
    }
    takeOlderDocument(older);
    return true;
}

void MDocument::takeOlderDocument(MMFCDocument& older)
{
    setOrientation(older.orientation == 2 ? 1 : 0);
    m_tightLayout = MPreferenceValues::current().tightLayout;
    m_answersRevealed = older.answersRevealed;
    m_startNumber = boundedStartNumber(older.startNumber);
    m_numColumns = 2;
    m_modified = false;

    m_heading.subtitle = older.subtitle;
    m_heading.title = older.title;
    m_heading.nameLabel = older.nameLabel;
    m_heading.dateLabel = older.dateLabel;
    m_heading.periodLabel = older.periodLabel;
    m_heading.additionalLabel = older.additionalLabel;
    m_heading.version = older.documentVersion;
    m_heading.includeName = older.includeNameLine != 0;
    m_heading.includeDate = older.includeDateLine != 0;
    m_heading.includePeriod = older.includePeriodLine != 0;
    m_heading.includeAdditional = older.includeAdditionalField != 0;
    m_heading.includeVersion = older.includeVersion != 0;

    deleteAllSets();
    while (!older.questionSets.isEmpty())
        m_sets.append(static_cast<CObject*>(older.questionSets.takeFirst()));

    setPageSize(paperCodeOf(older.physicalPageSize));
    // Held to the paper just chosen.
    setMargins(older.desiredMargins);
}
