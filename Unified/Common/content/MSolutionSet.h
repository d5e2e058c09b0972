// The answer of an equation: listed solutions (with multiplicities when counted), all real
// numbers, or all real numbers except listed values.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MExtent.h"
#include "MPrintable.h"

#include <QFont>

#include <optional>
#include <vector>

class CArchive;
class QPainter;

// Owns its values, kept in insertion order. The mode (Mode enum, stored in files) says what the
// list means; any other mode value is invalid: it prints error texts, has no text form, draws
// nothing and joins no set operation. Multiplicities are kept only while counting is on (a node
// otherwise holds -1). The empty-set text is shown for a listed set without solutions.
//
// Filled by the solver; shown as an answer, compared by fingerprint and held by the content
// holder as kind 408, which stores it with the stream operators below. The last drawn extent is
// cached and dropped by every change of content. Content, queries and the archive form are in
// MSolutionSet.cpp, the set operations in MSolutionSetOperations.cpp, the text forms and drawing
// in MSolutionSetText.cpp.
class MSolutionSet : public MPrintable
{
public:
    enum Mode
    {
        Listed = -3,
        AllRealsExcept = -2,
        AllReals = -1
    };

    // Listed, no solution, counting off, "No solution.".
    MSolutionSet();
    MSolutionSet(const MSolutionSet& other);
    ~MSolutionSet() override;
    // The cached extent travels only with a non-empty list.
    MSolutionSet& operator=(const MSolutionSet& other);

    // ---- Content (MSolutionSet.cpp) ----

    qint32 mode() const { return m_mode; }
    bool countsMultiplicities() const { return m_countMultiplicities != 0; }
    const CString& emptySetText() const { return m_emptySetText; }
    void setEmptySetText(const CString& text);

    int count() const { return int(m_nodes.size()); }
    // The index-th value (from 0); false, out untouched, past the end.
    bool getSolution(int index, MExpression& out) const;
    bool getSolutionWithMultiplicity(int index, MExpression& out, int& multiplicity) const;
    // The stored multiplicity of the value equal to this one.
    bool multiplicityOf(const MExpression& value, int& out) const;
    // A listed value equal in value.
    bool contains(const MExpression& value) const;

    // Listed: appends a new value and returns 3, or returns 0 for a value already there (whose
    // multiplicity grows while counting). All reals except: takes the value out of the
    // exclusions (all reals when none is left) and returns 2. All reals: returns 1. Other
    // modes: 0.
    int addSolution(const MExpression& value, int multiplicity = 1);
    // Listed: deletes the value (false when absent). All reals: becomes all reals except the
    // value. All reals except: adds the value to the exclusions. Other modes: false.
    bool removeSolution(const MExpression& value);
    // No values, listed; counting and the empty-set text stay.
    void clear();
    // No values; the mode stays.
    void deleteSolutions();
    // Accepts the three modes only; all reals deletes the list, the other two reinterpret it.
    bool setMode(int mode);
    // Only on an empty listed set.
    bool setCountMultiplicities(int on);
    // Listed without a value.
    bool isEmpty() const;
    void removeImaginarySolutions();
    // Each value with a numeric value becomes that decimal number; false when some value has
    // none (it stays).
    bool replaceByDecimalValues();

    // ---- Queries (MSolutionSet.cpp) ----

    bool containsKind(int expressionKind) const;
    bool hasInvalidSolution() const;
    // The largest magnitude among the values; false without values or when one has none.
    bool maxMagnitude(double& out) const;
    bool allFlat() const;
    // Drops the values' own cached extents.
    void invalidateCache();

    // ---- Set operations (MSolutionSetOperations.cpp) ----

    MSolutionSet unionWith(const MSolutionSet& other) const;
    void uniteWith(const MSolutionSet& other);
    MSolutionSet difference(const MSolutionSet& other) const;
    void subtract(const MSolutionSet& other);
    // Keeps the values in the interval; a value with one integer parameter n (pi/6 + 2 pi n)
    // gives each of its instances in the interval. Listed sets only (all reals stay as they
    // are); false, unchanged, for other modes and when hi <= lo.
    bool restrictToInterval(double lo, int loClosed, double hi, int hiClosed);
    // Same mode and values (in any order) with the same stored multiplicities.
    bool isEqual(const MSolutionSet& other) const;
    int hashValue() const;

    // ---- Text forms and drawing (MSolutionSetText.cpp) ----

    CString toString() const;
    CString inputText() const;
    // The braced list in LaTeX (0) or AsciiMath (1), delimited when asked; 2 the shorter
    // delimited form.
    CString listText(int format, int delimited) const;

    bool hasText(int format) const override;
    CString delimitedText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    int maxDecimalPlaces() const override;
    // In the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    friend CArchive& operator<<(CArchive& ar, const MSolutionSet& set);
    friend CArchive& operator>>(CArchive& ar, MSolutionSet& set);

private:
    struct Node
    {
        MExpression value;
        qint32 multiplicity;
    };

    // The index of the node equal in value, -1 when none.
    int indexOf(const MExpression& value) const;
    void append(const MExpression& value, int multiplicity);
    void contentChanged() { m_extentCached = false; }
    // The multiplicity a node shows: its stored one when listed and counting, else 0.
    bool showsMultiplicity(const Node& node) const;
    // Contents, mode, counting flag and text from the other set.
    void takeResult(const MSolutionSet& result);

    std::vector<Node> m_nodes;
    mutable bool m_extentCached = false;
    mutable MExtent m_cachedExtent;
    // Empty until the first measurement: a default QFont copies the application's font under a
    // process-wide lock, and sets are made by the thousand on every generation worker.
    mutable std::optional<QFont> m_cachedFont;
    qint32 m_mode = Listed;
    qint32 m_countMultiplicities = 0;
    CString m_emptySetText;
};

// a - (a - b).
MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b);

// int32 version 2, int32 mode, int32 counting flag, CString empty-set text, int32 count, then
// per value an expression record and an int32 multiplicity. Version 1 has neither the flag, the
// text nor the multiplicities. Reading fills an existing set; a newer version throws before
// anything is read.
CArchive& operator<<(CArchive& ar, const MSolutionSet& set);
CArchive& operator>>(CArchive& ar, MSolutionSet& set);
