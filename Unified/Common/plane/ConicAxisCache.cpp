/*
 * Reduces a conic without an xy term to its centred form by completing the square, and remembers
 * derived values behind one flag each. A flag vouches for its value only while the coefficients
 * stand still, so clearing flags is enough to discard everything. The centre and numerator
 * functions read the coefficients directly and keep nothing.
 */
#include "ConicAxisCache.h"

#include "CArchive.h"
#include "MConicSection.h"
#include "MException.h"

void ConicAxisCache::clear()
{
    for (qint32& flag : cached)
        flag = 0;
}

MExpression ConicAxisCache::store(Slot slot, MExpression value)
{
    value.simplify(kSimplifyExpand);
    switch (slot) {
    case XSemiAxis:
        xSemiAxis = value;
        break;
    case XDenominator:
        xDenominator = value;
        break;
    case YSemiAxis:
        ySemiAxis = value;
        break;
    case YDenominator:
        yDenominator = value;
        break;
    case FocalDistance:
        focalDistance = value;
        break;
    // A centre is a pair and has no case here: such a slot gets the simplified value back, with
    // nothing stored and no flag set.
    default:
        return value;
    }
    cached[slot] = 1;
    return value;
}

void serializeCentredConic(MConicSection& conic, ConicAxisCache& cache, CArchive& ar)
{
    // The qualified name suppresses virtual dispatch, so a derived serialize that calls this
    // helper is not entered again.
    conic.MConicSection::serialize(ar);
    if (ar.isStoring()) {
        ar << qint32(1);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersion();
    cache.clear();
}

MOrderedPair centredConicCentre(const MConicSection& conic)
{
    const MExpression two(2);
    MExpression h =
        -conic.coefficient(MConicSection::CoefD) / (two * conic.coefficient(MConicSection::CoefA));
    MExpression k =
        -conic.coefficient(MConicSection::CoefE) / (two * conic.coefficient(MConicSection::CoefC));
    h.simplify(kSimplifyExpand);
    k.simplify(kSimplifyExpand);
    return MOrderedPair(h, k);
}

MExpression centredConicNumerator(const MConicSection& conic)
{
    // Completing both squares leaves N/(4AC) on the right: x^2 + 4y^2 - 4 = 0 has N = 64, and
    // 64/16 = 4.
    const MExpression& a = conic.coefficient(MConicSection::CoefA);
    const MExpression& c = conic.coefficient(MConicSection::CoefC);
    const MExpression& d = conic.coefficient(MConicSection::CoefD);
    const MExpression& e = conic.coefficient(MConicSection::CoefE);
    const MExpression& f = conic.coefficient(MConicSection::CoefF);
    return d * d * c + a * e * e - MExpression(4) * a * c * f;
}

MExpression standardFormPart(const char* variable, const MExpression& centre,
                             const MExpression& denominator)
{
    MExpression u = -centre;
    u.simplify(kSimplifyExpand);
    const MExpression v(variable);
    MExpression base = u.isEqual(MExpression(0)) ? v : v + u;
    MExpression part(MExpression::Power, new MExpression(base), new MExpression(2));
    if (denominator.isEqual(MExpression(1)))
        return part;
    return part / denominator;
}
