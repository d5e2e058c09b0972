#include "TitleCase.h"

#include "StartupGlobals.h"

#include <mutex>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

const QString kSeparators = QStringLiteral(" ()[]{},./:-");

// Kept lower case unless they begin the text; matched exactly against the lower-cased text.
const char* const kSmallWords[] = {
    "a",
    "an",
    "the",
    "and",
    "but",
    "or",
    "nor",
    "at",
    "by",
    "for",
    "from",
    "in",
    "into",
    "of",
    "off",
    "on",
    "onto",
    "out",
    "over",
    "up",
    "with",
    "to",
    "as",
    "if",
    "it",
    "its",
    "x",
    "y",
    "x-coordinate",
    "y-coordinate",
    "z-coordinate",
    "x-coordinates",
    "y-coordinates",
    "z-coordinates",
    "f",
    "g",
    "h",
    "f(x)",
    "g(x)",
    "h(x)",
    "w/",
    "vs",
    "cm",
    "mm",
    "km",
    "b",
    "e\xcb\xa3", // e to the x, with the modifier letter small x
};

// Written exactly like this wherever they stand as whole words; matched ignoring case.
const char* const kFixedPhrases[] = {
    "The Quadratic Formula",
    "nPr",
    "nCr",
    "3D",
    "2D",
    "L'H\xc3\xb4pital's Rule",
    "l'H\xc3\xb4pital",
    "X-Int",
    "Y-Int",
    "X-Intercept",
    "Y-Intercept",
    "X-Intercepts",
    "Y-Intercepts",
    "The Binomial Theorem",
    "The Fundamental Theorem of Algebra",
    "The Remainder Theorem",
    "The Rational Root Theorem",
    "The Mean Value Theorem",
    "The First Fundamental Theorem of Calculus",
    "The Second Fundamental Theorem of Calculus",
    "The Exterior Angle Theorem",
    "The Pythagorean Theorem",
    "The Triangle Angle Bisector Theorem",
    "The Triangle Inequality Theorem",
    "The Conjugate Root Theorem",
    "De Moivre's Theorem",
    "The Midpoint Formula",
    "The Distance Formula",
    "The Distributive Property",
    "The Quotient Property",
    "The Product Property",
    "Euler's Formula",
    "Heron's Formula",
    "Descartes' Rule of Signs",
    "Co-vertex",
    "Co-vertices",
    "a\xc2\xb2",
    "b\xc2\xb2",
    "c\xc2\xb2",
    "r\xc2\xb2",
    "x\xc2\xb2",
    "y\xc2\xb2",
    "SSS",
    "ASA",
    "SAS",
    "AAS",
    "SSA",
    "HL",
    "Limits - At",
    "Limits - By",
    "Limits - In Form of Definition of Derivative",
    "IQR",
    "MAD",
    "GCF",
    "LCM",
    "SA",
    "SA + V",
    "Base e",
};

struct Tables
{
    QStringList smallWords;
    QStringList fixedPhrases;
};

// Sorted ignoring case and then reversed, so that of two entries sharing a beginning the longer
// is tried first ("x-coordinates" before "x-coordinate" before "x", "SA + V" before "SA").
template <size_t N> QStringList longestFirst(const char* const (&entries)[N])
{
    QStringList list;
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    std::reverse(list.begin(), list.end());
    return list;
}

std::mutex& tableMutex()
{
    return titleCaseMutex();
}

Tables buildTables()
{
    std::lock_guard<std::mutex> lock(tableMutex());
    return Tables{longestFirst(kSmallWords), longestFirst(kFixedPhrases)};
}

// Built on the first call, under the mutex; never changed afterwards, so every later call reads
// them without a lock and the generation workers do not queue on one another here.
const Tables& tables()
{
    static const Tables built = buildTables();
    return built;
}

bool isSeparator(QChar c)
{
    return kSeparators.contains(c);
}

// Length of the first entry standing at p as a whole word (followed by the end or a separator),
// 0 when none does.
int wholeWordMatch(const QString& t, int p, const QStringList& entries, Qt::CaseSensitivity cs,
                   int* which)
{
    const int n = t.size();
    for (int i = 0; i < entries.size(); ++i) {
        const int k = entries.at(i).size();
        if (p + k > n)
            continue;
        if (t.midRef(p, k).compare(entries.at(i), cs) != 0)
            continue;
        if (p + k == n || isSeparator(t.at(p + k))) {
            *which = i;
            return k;
        }
    }
    return 0;
}

} // namespace

namespace {

CString titleCaseOf(const CString& text);

} // namespace

CString titleCase(const CString& text)
{
    // A set titles its description again after every question it makes, and the text rarely
    // changes between two calls: each thread keeps its last text and title.
    struct LastTitle
    {
        CString text;
        CString title;
        bool valid = false;
    };
    thread_local LastTitle last;
    if (last.valid && last.text == text)
        return last.title;
    CString title = titleCaseOf(text);
    last.text = text;
    last.title = title;
    last.valid = true;
    return title;
}

namespace {

CString titleCaseOf(const CString& text)
{
    const Tables& table = tables();

    QString t = text.toQString().toLower();
    const int n = t.size();
    int p = 0;
    while (p < n) {
        if (p > 0 && !isSeparator(t.at(p - 1))) {
            ++p;
            continue;
        }
        int which = -1;
        int k = wholeWordMatch(t, p, table.fixedPhrases, Qt::CaseInsensitive, &which);
        if (k > 0) {
            t.replace(p, k, table.fixedPhrases.at(which));
            p += k;
            continue;
        }
        if (p > 0) {
            k = wholeWordMatch(t, p, table.smallWords, Qt::CaseSensitive, &which);
            if (k > 0) {
                p += k;
                continue;
            }
        }
        t[p] = t.at(p).toUpper();
        ++p;
    }
    return CString(t);
}

} // namespace
