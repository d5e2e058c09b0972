// The check of the construction worksheet topics: the construction drawn on the given figure is
// right, measured from the coordinates of both.
#pragma once

#include "MMathList.h"

#include <QString>

class MExpQuestion;
class MGenerator;
class MShape;

// Which construction a question asks for is read from the set's title as the page prints it;
// the given figure (the work shape) and the drawn construction (the answer shape) are read as
// the page draws them. The answer's red elements (the answer style; a red dot for a located
// point) must be the construction: a copied segment as long as the given one (or their sum,
// difference, multiple or half, as the caption says), a perpendicular bisector through the
// midpoint at 90 degrees, a perpendicular or a parallel through the given point, marks that
// divide the segment into the parts its caption asks for, an angle bisector that halves the
// angle, the circumcenter and incenter where they must be, the circumscribed and inscribed
// circles, and bisectors ending on the opposite side where the work is hidden. With "Show work"
// off the answer holds no arc, no dashed guide line and no construction dot; with it on it shows
// its compass arcs. The answer key's choice is the given figure with the construction, at most
// 2880 wide and high.
class ConstructionCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // title: the set's title; workShown: the set's "Show work".
    bool read(const MShape& work, const MShape& answer, const QString& title, bool workShown,
              QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    int m_figureLeaves = 0;
};
