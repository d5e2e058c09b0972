#include "MSvgStyleGrouping.h"

#include "MSvgStyleTable.h"

#include <vector>

namespace {

// What a transform attribute adds around its value: ' transform=""'.
const int kTransformFrame = 13;
// What any attribute adds around name and value: ' =""'.
const int kAttributeFrame = 4;
// A group's start and end tags without attributes: "<g>" and "</g>".
const int kGroupTags = 7;

const QString& transformName()
{
    static const QString name = QStringLiteral("transform");
    return name;
}

// One row of the usage table past "transform": its property, and the drawing part whose absence
// makes it irrelevant.
struct UsageRow
{
    enum Detail
    {
        Other,
        Stroke,
        Font,
        Fill
    };
    const SvgStyleProperty* property;
    Detail detail;
};

// The rows of the usage table in its order, index 0 standing for "transform"; built once, then
// only read by every thread.
const std::vector<UsageRow>& usageRows()
{
    static const std::vector<UsageRow> rows = [] {
        std::vector<UsageRow> made{{nullptr, UsageRow::Other}};
        for (const SvgStyleProperty& property : MSvgStyleTable::properties()) {
            if (!property.inherited)
                continue;
            UsageRow::Detail detail = UsageRow::Other;
            if (property.name.startsWith(QLatin1String("stroke-")))
                detail = UsageRow::Stroke;
            else if (property.name.startsWith(QLatin1String("font-")))
                detail = UsageRow::Font;
            else if (property.name.startsWith(QLatin1String("fill-")))
                detail = UsageRow::Fill;
            made.push_back({&property, detail});
        }
        return made;
    }();
    return rows;
}

int usageIndex(const char* name)
{
    const std::vector<UsageRow>& rows = usageRows();
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].property->name == QLatin1String(name))
            return int(i);
    }
    Q_UNREACHABLE();
    return 0;
}

// What the children of one parent inherit, looked up once for all of them rather than by an
// ancestor walk per element and property: a run's elements are siblings, and no ancestor of
// theirs changes while runs are measured. A wrap puts elements under a new parent, which is
// looked up afresh.
class InheritedValues
{
public:
    // The value the element inherits for the usage row i.
    const QString& of(const MSvgNode& element, int i)
    {
        const MSvgNode parent = element.parentNode();
        if (m_values.empty() || parent != m_parent) {
            m_parent = parent;
            m_values.assign(usageRows().size(), QString());
            m_known.assign(usageRows().size(), false);
        }
        if (!m_known[size_t(i)]) {
            m_values[size_t(i)] =
                MSvgStyleTable::inheritedValue(element, *usageRows()[size_t(i)].property);
            m_known[size_t(i)] = true;
        }
        return m_values[size_t(i)];
    }

private:
    MSvgNode m_parent;
    std::vector<QString> m_values;
    std::vector<bool> m_known;
};

// Properties that cannot matter to the element: stroke details under no stroke, fonts outside
// text and groups, fill details under no fill.
struct SkipRule
{
    bool stroke;
    bool font;
    bool fill;

    SkipRule(const MSvgElement& e, InheritedValues& inherited)
        : stroke(isNone(e, inherited, "stroke")),
          font(!MSvgStyleTable::isTextElement(e) && e.tagName() != QLatin1String("g")),
          fill(isNone(e, inherited, "fill"))
    {
    }

    bool skips(UsageRow::Detail detail) const
    {
        return (stroke && detail == UsageRow::Stroke) || (font && detail == UsageRow::Font) ||
               (fill && detail == UsageRow::Fill);
    }

    // As MSvgStyleTable::strokeIsNone and fillIsNone, with the inherited value looked up once.
    static bool isNone(const MSvgElement& e, InheritedValues& inherited, const char* name)
    {
        static const int strokeIndex = usageIndex("stroke");
        static const int fillIndex = usageIndex("fill");
        const int i = name[0] == 's' ? strokeIndex : fillIndex;
        if (const QString* value = e.findAttribute(usageRows()[size_t(i)].property->name))
            return *value == QLatin1String("none");
        return inherited.of(e, i) == QLatin1String("none");
    }
};

// Mostly the marker or a value the reader shared: one string, equal without reading.
bool sameText(const QString& a, const QString& b)
{
    return a.constData() == b.constData() || a == b;
}

void count(MSvgStyleGrouping::PropertyUsage& usage, const QString& value)
{
    for (auto& entry : usage.counts) {
        if (sameText(entry.first, value)) {
            ++entry.second;
            return;
        }
    }
    usage.counts.append({value, 1});
}

QVector<MSvgElement> runOf(const MSvgElement& first, int maxCount)
{
    QVector<MSvgElement> run;
    for (MSvgElement e = first; !e.isNull() && (maxCount <= 0 || run.size() < maxCount);
         e = e.nextSiblingElement())
        run.append(e);
    return run;
}

int childCount(const MSvgNode& parent)
{
    int n = 0;
    for (MSvgNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
        ++n;
    return n;
}

} // namespace

const QString& MSvgStyleGrouping::inheritedMarker()
{
    static const QString marker = QStringLiteral("wy-Inherited");
    return marker;
}

namespace {

MSvgStyleGrouping::Usage emptyUsage()
{
    MSvgStyleGrouping::Usage usage;
    usage.append({transformName(), {}});
    for (const SvgStyleProperty& property : MSvgStyleTable::properties()) {
        if (property.inherited)
            usage.append({property.name, {}});
    }
    return usage;
}

void addToUsage(MSvgStyleGrouping::Usage& usage, const MSvgElement& e, InheritedValues& inherited)
{
    static const QString none = QStringLiteral("none");
    const QString* transform = e.findAttribute(transformName());
    count(usage[0], transform ? *transform : none);
    const SkipRule skip(e, inherited);
    const std::vector<UsageRow>& rows = usageRows();
    for (int i = 1; i < usage.size(); ++i) {
        if (skip.skips(rows[size_t(i)].detail))
            continue;
        MSvgStyleGrouping::PropertyUsage& property = usage[i];
        const QString* value = e.findAttribute(property.name);
        if (!value) {
            count(property, MSvgStyleGrouping::inheritedMarker());
            continue;
        }
        const bool inherits = *value == inherited.of(e, i);
        count(property, inherits ? MSvgStyleGrouping::inheritedMarker() : *value);
    }
}

struct Choice
{
    QString name;
    QString value;
    QString inherited;
    UsageRow::Detail detail;
};

// transform: (|v| + 13) * (k - 1) when every element has the same explicit transform
// other P:   (|P| + |v| + 4) * (k - 1) - (|h| + |P| + 4) * k_inherited, the best above 0
// total:     sum - 7, at least 0
int evaluate(const MSvgStyleGrouping::Usage& usage, const MSvgElement& start,
             QVector<Choice>* chosen, InheritedValues& inheritedValues)
{
    int total = 0;
    for (int i = 0; i < usage.size(); ++i) {
        const MSvgStyleGrouping::PropertyUsage& property = usage[i];
        // Row 0 is the transform's.
        if (i == 0) {
            if (property.counts.size() == 1 &&
                property.counts.first().first != QLatin1String("none")) {
                const auto& only = property.counts.first();
                const int gain = (only.first.size() + kTransformFrame) * (only.second - 1);
                if (gain > 0) {
                    if (chosen)
                        chosen->append({property.name, only.first, QString(), UsageRow::Other});
                    total += gain;
                }
            }
            continue;
        }
        int inheritedCount = 0;
        for (const auto& entry : property.counts) {
            if (sameText(entry.first, MSvgStyleGrouping::inheritedMarker()))
                inheritedCount = entry.second;
        }
        QString inherited;
        bool inheritedKnown = false;
        int best = 0;
        QString bestValue;
        for (const auto& entry : property.counts) {
            if (entry.second <= 1 || sameText(entry.first, MSvgStyleGrouping::inheritedMarker()))
                continue;
            if (!inheritedKnown) {
                inherited = inheritedValues.of(start, i);
                inheritedKnown = true;
            }
            const int gain =
                (property.name.size() + entry.first.size() + kAttributeFrame) * (entry.second - 1) -
                (inherited.size() + property.name.size() + kAttributeFrame) * inheritedCount;
            if (gain > best) {
                best = gain;
                bestValue = entry.first;
            }
        }
        if (best > 0) {
            if (chosen)
                chosen->append(
                    {property.name, bestValue, inherited, usageRows()[size_t(i)].detail});
            total += best;
        }
    }
    return std::max(0, total - kGroupTags);
}

} // namespace

MSvgStyleGrouping::Usage MSvgStyleGrouping::collectStyleUsage(const MSvgElement& first,
                                                              int maxCount)
{
    Usage usage = emptyUsage();
    InheritedValues inherited;
    for (const MSvgElement& e : runOf(first, maxCount))
        addToUsage(usage, e, inherited);
    return usage;
}

// transform: (|v| + 13) * (k - 1) when every element has the same explicit transform
// other P:   (|P| + |v| + 4) * (k - 1) - (|h| + |P| + 4) * k_inherited, the best above 0
// total:     sum - 7, at least 0
int MSvgStyleGrouping::groupCommonStyle(MSvgDocument& document, const MSvgElement& first, int count,
                                        bool evaluateOnly)
{
    const MSvgElement start =
        first.isNull() ? document.documentElement().firstChildElement() : first;
    if (start.isNull() || MSvgStyleTable::elementSiblingCount(start) == 0)
        return 0;
    QVector<Choice> chosen;
    InheritedValues inherited;
    const int total = evaluate(collectStyleUsage(start, count), start, &chosen, inherited);
    if (evaluateOnly || total <= 0)
        return total;

    const QVector<MSvgElement> run = runOf(start, count);
    MSvgElement group = document.createElement(QStringLiteral("g"));
    for (const Choice& choice : chosen)
        group.setAttribute(choice.name, choice.value);
    start.parentNode().insertBefore(group, start);
    for (MSvgElement e : run) {
        // Judged before the element changes: removing its own stroke or fill must not make
        // it look undrawn and so skip the details it still needs written out.
        const SkipRule skip(e, inherited);
        for (const Choice& choice : chosen) {
            if (skip.skips(choice.detail))
                continue;
            if (!e.hasAttribute(choice.name))
                e.setAttribute(choice.name, choice.inherited);
            else if (e.attribute(choice.name) == choice.value)
                e.removeAttribute(choice.name);
        }
        group.appendChild(e);
    }
    return total;
}

// Runs of growing length at every position; the first length after which a longer run stops
// paying more is taken.
int MSvgStyleGrouping::groupRuns(MSvgDocument& document, const MSvgElement& parent)
{
    MSvgElement target = parent;
    if (target.isNull()) {
        const MSvgElement root = document.documentElement();
        target = root;
        const MSvgNode only = root.firstChild();
        if (!only.isNull() && only.nextSibling().isNull() && only.isElement() &&
            only.toElement().tagName() == QLatin1String("g"))
            target = only.toElement();
    }
    if (target.isNull())
        return 0;
    int n = childCount(target);
    if (n < 2)
        return 0;
    int total = 0;
    InheritedValues inherited;
    Usage usage = emptyUsage();
    for (;;) {
        int passGain = 0;
        int i = 0;
        for (MSvgNode child = target.firstChild(); !child.isNull() && i < n - 1; ++i) {
            // Only an element starts a run; a missing one must not stand for the root's first.
            if (!child.isElement()) {
                child = child.nextSibling();
                continue;
            }
            const MSvgElement e = child.toElement();
            // Each longer run adds one element to the counts of the shorter one, so the
            // search costs one pass over the run rather than one per length.
            // The table of the last start is emptied rather than built again.
            for (PropertyUsage& property : usage)
                property.counts.resize(0);
            addToUsage(usage, e, inherited);
            MSvgElement last = e;
            int best = 0;
            int bestLength = 1;
            for (int k = 2; k + i <= n; ++k) {
                last = last.nextSiblingElement();
                if (last.isNull())
                    break;
                addToUsage(usage, last, inherited);
                const int gain = evaluate(usage, e, nullptr, inherited);
                if (gain <= best)
                    break;
                best = gain;
                bestLength = k;
            }
            if (best <= 0) {
                child = child.nextSibling();
                continue;
            }
            passGain += best;
            total += best;
            groupCommonStyle(document, e, bestLength, false);
            const MSvgElement group = e.parentNode().toElement();
            n = n + 1 - bestLength;
            if (bestLength > 2)
                groupRuns(document, group);
            child = group.nextSibling();
        }
        if (passGain == 0)
            break;
    }
    return total;
}
