/*
 * Lays out and paints the block at the top of a page, and copies, compares, stores and loads its
 * fields. Drawing works in a y-up rectangle supplied by one function shared by all headings. The
 * right-hand lines are measured first, the left-hand texts then wrap around the box they need, and
 * the right-hand lines are painted last. Measuring and painting go through the same layout, so
 * both report the same extent. Assignment, comparison, saving and loading each list the fields by
 * hand, so a new field has to be added in every one of them.
 */
#include "MHeading.h"

#include "CArchive.h"
#include "Fonts.h"
#include "HeadingGuards.h"
#include "MException.h"
#include "MExtent.h"
#include "MPreferenceValues.h"
#include "MSerializeHelper.h"
#include "TextRunLines.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>

M_IMPLEMENT_SERIAL(MHeading, "CObject", 1)

namespace {

const qint32 kHeadingVersion = 1;
// 1/8 inch below the heading; the copyright line sits 140 + 50 below the top's first text.
const int kSpaceBelow = 180;
const int kCopyrightSize = 140;
const int kCopyrightGap = kCopyrightSize + 50;
// A subtitle or title beside the name and date lines ends this far short of them, and is never
// squeezed narrower than an inch beside lines as wide as the page.
const int kRightLinesGap = 240;
const int kNarrowestLeftLine = 1440;

// The function-local static is built on first use, so a source can be installed or read during
// static initialisation too. Returning a reference lets the setter replace it in place.
std::function<MRect()>& rectSource()
{
    static std::function<MRect()> source;
    return source;
}

// Empty, or holding a copyright mark: either way the text is not drawn.
bool usable(const CString& text)
{
    return !text.isEmpty() && !containsCopyrightMark(text);
}

QString underscores(int count)
{
    return QString(count, QLatin1Char('_'));
}

} // namespace

// The copy constructor also comes through here, so a field left out would be lost from every copy,
// and edits made on a copy would not come back.
MHeading& MHeading::operator=(const MHeading& other)
{
    subtitle = other.subtitle;
    title = other.title;
    nameLabel = other.nameLabel;
    dateLabel = other.dateLabel;
    periodLabel = other.periodLabel;
    additionalLabel = other.additionalLabel;
    version = other.version;
    includeName = other.includeName;
    includeDate = other.includeDate;
    includePeriod = other.includePeriod;
    includeAdditional = other.includeAdditional;
    includeVersion = other.includeVersion;
    return *this;
}

// Compares texts and the version number even when their switch is off: changing the name label
// while includeName is false still makes two headings different.
bool MHeading::isEqual(const MHeading& other) const
{
    return subtitle == other.subtitle && title == other.title && nameLabel == other.nameLabel &&
           dateLabel == other.dateLabel && periodLabel == other.periodLabel &&
           additionalLabel == other.additionalLabel && version == other.version &&
           includeName == other.includeName && includeDate == other.includeDate &&
           includePeriod == other.includePeriod && includeAdditional == other.includeAdditional &&
           includeVersion == other.includeVersion;
}

// The heading version stands in front of the keyed block, so a newer layout is refused before its
// block is read. The key strings are part of the file format: a renamed key would no longer be
// found in saved files, and its field would silently keep its old value.
void MHeading::serialize(CArchive& ar)
{
    MSerializeHelper block;
    if (ar.isStoring()) {
        ar << kHeadingVersion;
        block.addString("Subtitle", subtitle);
        block.addString("Title", title);
        block.addString("NameLabel", nameLabel);
        block.addString("DateLabel", dateLabel);
        block.addString("PeriodLabel", periodLabel);
        block.addString("AdditionalLabel", additionalLabel);
        block.addInt("Version", version);
        block.addBool("IncludeName", includeName);
        block.addBool("IncludeDate", includeDate);
        block.addBool("IncludePeriod", includePeriod);
        block.addBool("IncludeAdditional", includeAdditional);
        block.addBool("IncludeVersion", includeVersion);
        // The block reaches the archive here, so each field has to be added before this call.
        block.store(ar);
        return;
    }
    qint32 stored = 0;
    ar >> stored;
    if (stored > kHeadingVersion)
        throwLoadingFutureVersion();
    block.load(ar);
    block.getString("Subtitle", subtitle);
    block.getString("Title", title);
    block.getString("NameLabel", nameLabel);
    block.getString("DateLabel", dateLabel);
    block.getString("PeriodLabel", periodLabel);
    block.getString("AdditionalLabel", additionalLabel);
    // Starts from the present value and is assigned back only when the key is found.
    int number = version;
    if (block.getInt("Version", number))
        version = number;
    block.getBool("IncludeName", includeName);
    block.getBool("IncludeDate", includeDate);
    block.getBool("IncludePeriod", includePeriod);
    block.getBool("IncludeAdditional", includeAdditional);
    block.getBool("IncludeVersion", includeVersion);
}

// Replaces the source for every heading at once. Passing an empty function removes it, and
// printableRect() then returns a default rectangle.
void MHeading::setPrintableRectSource(std::function<MRect()> source)
{
    rectSource() = std::move(source);
}

MRect MHeading::printableRect()
{
    // Calling an empty std::function throws, hence the test first.
    return rectSource() ? rectSource()() : MRect();
}

// The class has no Q_OBJECT macro, so the translation context is given by hand; it must stay
// "MHeading" for translations filed under that name to be found.
QString MHeading::tr(const char* text, const char* disambiguation, int count)
{
    return QCoreApplication::translate("MHeading", text, disambiguation, count);
}

// The painter is needed even when only measuring, because text widths depend on it.
void MHeading::draw(MExtent& out, QPainter* painter, QPoint&, bool measureOnly) const
{
    const MRect r = printableRect();
    const QFont font = *baseFont();
    QFont titleFont(font);
    // At 1440 units to the inch, 320 is 16 points (320 / 20).
    titleFont.setPixelSize(320);
    painter->save();

    // With nothing to draw these starting values stand, giving width 0 and only the space below as
    // height.
    int maxX = r.left;
    int minY = r.top;
    // Each run: measure, place, draw unless measuring, then widen and lower the running box.
    auto place = [&](const QFont& f, const QString& text, int x, int baseline) {
        QPoint pen(x, baseline);
        const MExtent e = drawTextRun(painter, f, text, pen, measureOnly);
        // The run's right end; the pen need not move when only measuring.
        maxX = qMax(maxX, qMax(pen.x(), x + e.width()));
        minY = qMin(minY, baseline - e.descent());
        return e;
    };
    // Always measures, with a throwaway pen, and leaves maxX and minY alone, so a run can be sized
    // before its place is known.
    auto measured = [&](const QFont& f, const QString& text) {
        QPoint pen;
        return drawTextRun(painter, f, text, pen, true);
    };

    // The right-hand lines first: the left-hand texts wrap short of them.
    QString nameLine;
    if (includeName && usable(nameLabel))
        nameLine = nameLabel.toQString() + underscores(35);
    // The identifier shares the name line, and forms that line by itself when the name is off or
    // its label unusable. With label "Name: " and version 3 the line is "Name: ", 35 underscores,
    // two spaces and "ID: 3".
    if (includeVersion) {
        if (!nameLine.isEmpty())
            nameLine += QLatin1String("  ");
        nameLine += tr("ID: %1", "Version identifier").arg(version);
    }
    QString dateLine;
    if (includeDate && usable(dateLabel))
        dateLine = dateLabel.toQString() + underscores(16);
    // Period and additional share the date line under the same rule. The two spaces go in only
    // after earlier text, so a line holding just the period starts with its label.
    const struct
    {
        bool on;
        const CString& label;
        int rule;
    } more[] = {{includePeriod, periodLabel, 4}, {includeAdditional, additionalLabel, 6}};
    for (const auto& m : more) {
        if (!m.on || !usable(m.label))
            continue;
        if (!dateLine.isEmpty())
            dateLine += QLatin1String("  ");
        dateLine += m.label.toQString() + underscores(m.rule);
    }
    const bool nameDrawn = !nameLine.isEmpty();
    const bool dateDrawn = !dateLine.isEmpty();
    const MExtent nameExtent = nameDrawn ? measured(font, nameLine) : MExtent();
    const MExtent dateExtent = dateDrawn ? measured(font, dateLine) : MExtent();
    const int nameBaseline = r.top - nameExtent.ascent();
    // Without a name line the date line takes the top place; with one it drops by two of its own
    // heights. For top 15000, ascent 200 and height 260, the baseline is 14800 alone and 14280
    // under a name line.
    int dateBaseline = r.top - dateExtent.ascent();
    if (nameDrawn)
        dateBaseline -= 2 * dateExtent.height();

    // The box the right-hand lines take; a left-hand line beside it stops a gap short of it.
    int rightLeft = r.right;
    // Since y runs up, the bottom is found with qMin. Both lines are merged into one box as wide
    // as the wider of them; with neither, rightLeft stays at r.right and the left-hand texts get
    // the full width.
    int rightBottom = r.top;
    if (nameDrawn) {
        rightLeft = qMin(rightLeft, r.right - nameExtent.width());
        rightBottom = qMin(rightBottom, nameBaseline - nameExtent.descent());
    }
    if (dateDrawn) {
        rightLeft = qMin(rightLeft, r.right - dateExtent.width());
        rightBottom = qMin(rightBottom, dateBaseline - dateExtent.descent());
    }
    const int fullWidth = r.right - r.left;
    // A line counts as beside the box when their vertical spans overlap. With r.left 720 and
    // rightLeft 6000 it may be 6000 - 240 - 720 = 5040 wide; with rightLeft 2000 the result, 1040,
    // is raised to 1440.
    auto widthBeside = [&](const MExtent& line, int baseline) {
        const bool beside = rightLeft < r.right && baseline - line.descent() < r.top &&
                            baseline + line.ascent() > rightBottom;
        return beside ? qMax(rightLeft - kRightLinesGap - r.left, kNarrowestLeftLine) : fullWidth;
    };
    // Lines one under another from the first baseline; returns the last line's baseline.
    auto placeWrapped = [&](const QFont& f, const QString& text, int firstBaseline) {
        const MExtent one = measured(f, text);
        // The width is asked for line by line, so lines that fall below the right-hand box get the
        // full width again. The baseline formula here must match the one in the loop below, or
        // lines would be wrapped for a different height than they are drawn at.
        const QStringList lines = wrapTextRun(painter, f, text, [&](int i) {
            return widthBeside(one, firstBaseline - i * one.height());
        });
        int baseline = firstBaseline;
        for (int i = 0; i < lines.size(); ++i) {
            baseline = firstBaseline - i * one.height();
            place(f, lines[i], r.left, baseline);
        }
        return baseline;
    };

    bool subtitleDrawn = false;
    MExtent subtitleExtent;
    int subtitleLastBaseline = 0;
    if (usable(subtitle)) {
        const QString text = subtitle.toQString();
        subtitleExtent = measured(font, text);
        subtitleLastBaseline = placeWrapped(font, text, r.top - subtitleExtent.ascent());
        subtitleDrawn = true;
    }

    bool titleDrawn = false;
    int titleLastBaseline = 0;
    if (usable(title)) {
        const QString text = title.toQString();
        const MExtent e = measured(titleFont, text);
        // minY reflects just the subtitle here, because the right-hand lines are placed later;
        // placing them earlier would push the title down. For minY 14740, title ascent 290 and
        // height 380, and subtitle height 260, the baseline is 14450 alone and 14450 + 380 - 520 =
        // 14310 under a subtitle.
        int titleBaseline = minY - e.ascent();
        if (subtitleDrawn)
            titleBaseline += e.height() - 2 * subtitleExtent.height();
        titleLastBaseline = placeWrapped(titleFont, text, titleBaseline);
        titleDrawn = true;
    }

    // Starting at the right edge less the measured width makes the line end flush with r.right.
    if (nameDrawn)
        place(font, nameLine, r.right - nameExtent.width(), nameBaseline);
    if (dateDrawn)
        place(font, dateLine, r.right - dateExtent.width(), dateBaseline);

    minY -= kSpaceBelow;

    if (!measureOnly && painterPrintsToFile(painter)) {
        QFont small(font);
        small.setPixelSize(kCopyrightSize);
        const QString text = tr("Copyright %1 Quenby Software").arg(QDate::currentDate().year());
        QPoint pen;
        // The first text present decides the position, so a subtitle wins over a title when both
        // are drawn. For the right-hand cases the pen marks the right end of the text: with top
        // 15000 and ascent 200 it lies at 15000 - 190 - 200 - 10 = 14600.
        bool rightAligned = false;
        // Under the last line of a wrapped subtitle or title, as under a single one.
        if (subtitleDrawn) {
            pen = QPoint(r.left, subtitleLastBaseline - kCopyrightGap);
        } else if (titleDrawn) {
            pen = QPoint(r.left, titleLastBaseline - kCopyrightGap);
        } else if (nameDrawn) {
            pen = QPoint(r.right, r.top - kCopyrightGap - nameExtent.ascent() - 10);
            rightAligned = true;
        } else if (dateDrawn) {
            pen = QPoint(r.right, r.top - kCopyrightGap - dateExtent.ascent() - 10);
            rightAligned = true;
        } else {
            pen = QPoint(r.left, r.top - kCopyrightGap);
        }
        if (rightAligned)
            drawTextWithDecoysRightToLeft(painter, small, text, pen, Qt::black, Qt::white);
        else
            drawTextWithDecoys(painter, small, text, pen, Qt::black, Qt::white);
    }

    painter->restore();
    out = MExtent(maxX - r.left, r.top - minY, 0);
}

// The preferences hold the switches as numbers, and any nonzero value turns one on.
MHeading* MHeading::defaultFrom(const MPreferenceValues& preferences)
{
    auto* heading = new MHeading;
    heading->subtitle = preferences.subtitle;
    heading->title = preferences.title;
    heading->nameLabel = preferences.nameLineLabel;
    heading->dateLabel = preferences.dateLineLabel;
    heading->periodLabel = preferences.periodLineLabel;
    heading->additionalLabel = preferences.additionalLineLabel;
    heading->version = 1;
    heading->includeName = preferences.nameLine != 0;
    heading->includeDate = preferences.dateLine != 0;
    heading->includePeriod = preferences.periodLine != 0;
    heading->includeAdditional = preferences.additionalLine != 0;
    heading->includeVersion = preferences.version != 0;
    return heading;
}
