/*
 * Turns a paper code, an orientation and margins into the dimensions questions are laid out in,
 * and resets and announces the assignment's settings. The code becomes portrait millimetres in
 * updatePaperDimensions; paperSize converts them to 1/1440 inch, printableAreaSize subtracts the
 * margins, and the two text widths follow from that. Only the millimetres are stored, so an
 * orientation change needs no recalculation. Margins are held to the paper only when they are set,
 * so size and orientation must come first.
 */
#include "MDocument.h"

#include "MGenerator.h"
#include "MLayoutCursor.h"
#include "MPreferenceValues.h"
#include "NumericHelpers.h"

#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
// Text never wraps narrower than three inches, less the question's indent and right margin.
constexpr int kMinimumTextArea = 4320;
constexpr int kTextInset = 1152;

qint32 clampedDifference(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace

// The notified values start at the preferences, not at the members' defaults, so the first
// notification after a reset to the same preferences does not report a paper change.
MDocument::MDocument(QObject* parent)
    : QObject(parent), m_notifiedPageSize(MPreferenceValues::current().defaultPageSize),
      m_notifiedOrientation(MPreferenceValues::current().defaultPageOrientation)
{
}

MDocument::~MDocument()
{
    deleteAllSets();
}

void MDocument::deleteAllSets()
{
    // Each set leaves the list before it is deleted, so the list never holds a dangling pointer.
    while (!m_sets.isEmpty())
        delete static_cast<CObject*>(m_sets.takeFirst());
}

void MDocument::resetFromPreferences()
{
    deleteAllSets();
    m_keepsFooterClear = false;
    const MPreferenceValues& preferences = MPreferenceValues::current();
    if (preferences.defaultPageSize != m_pageSize) {
        m_pageSize = preferences.defaultPageSize;
        updatePaperDimensions();
    }
    setOrientation(preferences.defaultPageOrientation);
    // Last of the three paper settings, because the clamping reads the size and orientation just
    // stored.
    setMargins(preferences.margins);
    m_tightLayout = preferences.tightLayout;
    m_answersRevealed = 1;
    m_startNumber = 1;
    m_modified = false;
    m_pageCount = 1;
    const std::unique_ptr<MHeading> heading(MHeading::defaultFrom(preferences));
    if (heading)
        m_heading = *heading;
    // Stored directly: the sets are already gone, so there is no layout for setNumColumns to drop.
    m_numColumns = 2;
    m_snapshotMode = false;
}

void MDocument::notifyChanged(bool modified)
{
    m_modified = modified;
    // Compared with the last announcement, not the last setter call: A4 to Letter and back in
    // between gives no paperChanged(). The new values are recorded before emitting, so a slot that
    // notifies again does not repeat the signal.
    const bool paper = m_pageSize != m_notifiedPageSize || m_orientation != m_notifiedOrientation;
    m_notifiedPageSize = m_pageSize;
    m_notifiedOrientation = m_orientation;
    if (paper)
        emit paperChanged();
    emit changed();
}

bool MDocument::toggleAnswers()
{
    setAnswersRevealed(!m_answersRevealed);
    return m_answersRevealed != 0;
}

// ---- Page settings ----

void MDocument::setPageSize(int code)
{
    if (code == m_pageSize)
        return;
    m_pageSize = code;
    updatePaperDimensions();
}

void MDocument::setOrientation(int orientation)
{
    if (orientation == 0 || orientation == 1)
        m_orientation = orientation;
}

void MDocument::setMargins(const MRect& margins)
{
    // Margins come from files and settings; held to the paper, every sum the layout makes
    // from them and the paper stays within 32 bits.
    const MSize paper = paperSize();
    // Unknown paper measures -1 mm, which converts to -57, so the fixed limit takes its place and
    // clamp never gets an upper bound below 0.
    const qint32 width = paper.width > 0 ? paper.width : kMaxPaperExtent;
    const qint32 height = paper.height > 0 ? paper.height : kMaxPaperExtent;
    m_margins.left = std::clamp(margins.left, 0, width);
    // Left wins over right: on 12240 wide paper, left 10000 and right 5000 become 10000 and 2240.
    m_margins.right = std::clamp(margins.right, 0, width - m_margins.left);
    m_margins.top = std::clamp(margins.top, 0, height);
    m_margins.bottom = std::clamp(margins.bottom, 0, height - m_margins.top);
}

void MDocument::setStartNumber(int n)
{
    if (n >= kMinStartNumber && n <= kMaxStartNumber)
        m_startNumber = n;
}

qint32 MDocument::boundedStartNumber(qint32 n)
{
    // Pulls a value into range where setStartNumber would ignore it: 0 gives 1, 1200 gives 999.
    return std::clamp(n, kMinStartNumber, kMaxStartNumber);
}

void MDocument::setAnswersRevealed(bool revealed)
{
    m_answersRevealed = revealed ? 1 : 0;
    CPtrList::Position position = m_sets.headPosition();
    while (position) {
        if (auto* set = dynamic_cast<MGenerator*>(static_cast<CObject*>(m_sets.next(position))))
            set->setAnswersRevealed(m_answersRevealed);
    }
}

void MDocument::setHeading(const MHeading& heading)
{
    if (m_heading.isDifferent(heading))
        m_heading = heading;
}

void MDocument::updatePaperDimensions()
{
    switch (m_pageSize) {
    case kA4:
        m_paperWidth = 210.0;
        m_paperHeight = 297.0;
        return;
    case kLetter:
        m_paperWidth = 215.9;
        m_paperHeight = 279.4;
        return;
    case kLegal:
        m_paperWidth = 215.9;
        m_paperHeight = 355.6;
        return;
    default:
        break;
    }
    // Codes come from files and settings: one outside the enumeration must not reach QPageSize.
    QSizeF size(-1.0, -1.0);
    if (m_pageSize >= 0 && m_pageSize <= int(QPageSize::LastPageSize)) {
        const QPageSize page(static_cast<QPageSize::PageSizeId>(int(m_pageSize)));
        if (page.isValid())
            size = page.size(QPageSize::Millimeter);
    }
    m_paperWidth = size.width();
    m_paperHeight = size.height();
}

bool MDocument::setNumColumns(int n)
{
    if ((n != 1 && n != 2) || n == m_numColumns)
        return false;
    m_numColumns = n;
    // Whether a question shares its row changes its wrap width, so measured layouts no longer
    // hold.
    invalidateLayout();
    return true;
}

// ---- Page dimensions ----

MSize MDocument::paperSize() const
{
    // A4 gives 11906 by 16838.
    const int width = roundToInt(m_paperWidth * kTwipsPerMillimetre);
    const int height = roundToInt(m_paperHeight * kTwipsPerMillimetre);
    if (m_orientation == 1)
        return MSize(height, width);
    return MSize(width, height);
}

MSize MDocument::printableAreaSize() const
{
    const MSize paper = paperSize();
    // Margins come from files: 64-bit sums so huge ones cannot overflow.
    return MSize(clampedDifference(qint64(paper.width) - m_margins.left - m_margins.right),
                 clampedDifference(qint64(paper.height) - m_margins.top - m_margins.bottom));
}

int MDocument::fullTextWidth() const
{
    // A printable width of 10800 gives 9648; at 4320 or less the result stays 3168.
    return std::max(printableAreaSize().width, kMinimumTextArea) - kTextInset;
}

int MDocument::narrowTextWidth() const
{
    // The same 10800 gives 5400 - 1152 = 4248; the minimum takes over once the printable width
    // falls below 8640.
    return std::max(printableAreaSize().width / 2, kMinimumTextArea) - kTextInset;
}

void MDocument::initLayoutCursor(MLayoutCursor& cursor) const
{
    // Paper of unknown size is refused by the cursor; the layout still starts on page 1.
    if (!cursor.setPage(paperSize(), m_margins))
        cursor = MLayoutCursor();
}
