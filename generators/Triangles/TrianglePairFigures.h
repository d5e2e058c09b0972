// Pairs of congruent triangles with their given parts marked, laid side by side, sharing a side
// or meeting at a vertex: the figures of the congruence topics.
#pragma once

#include "CString.h"
#include "MFigureColours.h"

#include <memory>

class MAttemptBudget;
class MShape;
class MTriangle;

// Parts are numbered as on MTriangle: vertex i, side i from vertex i to vertex i + 1 (side 3 back
// to vertex 1), so the angle at vertex 2 lies between sides 1 and 2. Triangle 2 always starts as
// a copy of triangle 1, so part i of one corresponds to part i of the other; every mark goes on
// before the pair is laid out and moves with its triangle. Marks are drawn in red (255): ticks on
// sides, arcs in angles, right-angle brackets.
//
// The building blocks (the pairs, the three layouts and the two labelled joins) are static and
// shared with other topics; a TrianglePairFigures object draws one whole figure for a method
// and question kind and keeps what it drew: the figure, the letters as they stand after the
// join, the figure's code and, for the second kind, the parts still needed. Every draw loop
// spends from the caller's attempt budget; a spent budget leaves no figure.
class TrianglePairFigures
{
public:
    using Triangle = std::unique_ptr<MTriangle>;

    // The method codes: 0 no method applies, then the congruence methods.
    enum Method
    {
        NotEnoughInformation = 0,
        SSS = 1,
        SAS = 2,
        AAS = 3,
        ASA = 4,
        HL = 5,
        LL = 6,
        HA = 7,
        LA = 8
    };
    static constexpr int kMarkColour = MFigureColours::Red;
    // The factor of -157 a labelled join gives the figure code when it reflects triangle 2.
    static constexpr int kReflectedCodeFactor = -157;

    // ---- Building blocks ----

    // A random triangle scaled to a longest side of 1500 and large enough to mark, and its copy.
    static bool makeTrianglePair(Triangle& first, Triangle& second, MAttemptBudget& budget);
    // A right triangle (the right angle at vertex 1; sides 1 and 3 the legs, side 2 the
    // hypotenuse) scaled to a hypotenuse of 1500 with no leg below 620, and its copy. No marks.
    static bool makeRightTrianglePair(Triangle& first, Triangle& second, MAttemptBudget& budget);
    // Italic letters outside every vertex: letter i of each name at vertex i of its triangle.
    static void labelVertices(MTriangle& first, MTriangle& second, const CString& name1,
                              const CString& name2);

    // Each triangle turned to a random side, triangle 1 mirrored a third of the time, triangle 2
    // 200 units right of triangle 1.
    static std::unique_ptr<MShape> placeSideBySide(Triangle first, Triangle second);
    // Triangle 2's side s laid onto triangle 1's side s: a parallelogram (triangle 2 turned half
    // round about the side's middle) or, as a kite, triangle 1's mirror image across the side.
    static std::unique_ptr<MShape> joinAtSide(Triangle first, Triangle second, int s, bool kite);
    // The two meet at vertex v with vertical angles there; reflected, triangle 2 is then mirrored
    // across its own bisector at v, which swaps its two arms.
    static std::unique_ptr<MShape> joinAtVertex(Triangle first, Triangle second, int v,
                                                bool reflected);

    // The vertex join with letters: the shared point takes triangle 1's letter (in both names)
    // and is labelled once, between the triangles; half the time triangle 2 is then reflected as
    // in joinAtVertex and the figure code, when given, is multiplied by -157.
    static std::unique_ptr<MShape> joinAtVertexLabelled(Triangle first, Triangle second, int v,
                                                        CString& name1, CString& name2,
                                                        int* figureCode = nullptr);
    // The side join with letters: a parallelogram whose shared points carry triangle 1's letters
    // (name 2 takes them crosswise), each of those labels turned out of both triangles; half the
    // time triangle 2 is reflected across the side's perpendicular bisector into the kite (its
    // letters at the shared points then equal triangle 1's) and the figure code, when given, is
    // multiplied by -157. Triangle 2 is then mirrored (MPolygon::isMirrored).
    static std::unique_ptr<MShape> joinAtSideLabelled(Triangle first, Triangle second, int s,
                                                      CString& name1, CString& name2,
                                                      int* figureCode = nullptr);

    // ---- One figure for a method ----

    // What a figure is drawn for.
    struct Request
    {
        int method = NotEnoughInformation;
        // The labelled kind that asks what is still needed.
        bool secondKind = false;
        // Some of SSS, SAS, AAS, ASA may appear; some of HL, LL, HA, LA may appear.
        bool generalMethodOn = true;
        bool rightMethodOn = true;
        // The letters of triangle 1 and triangle 2 (second kind).
        CString name1;
        CString name2;
    };

    // One part of a triangle: a side or the angle at a vertex, by number.
    struct Part
    {
        bool angle = false;
        int index = 0;
    };

    // Draws the figure of the request afresh: the pair, its marks, its layout and, for the
    // second kind, its letters and the parts still needed. False (no figure) when the budget ran
    // out or the method is none of 0 to 8 (0 has no second kind).
    bool makeFigure(const Request& request, MAttemptBudget& budget);

    // What the last makeFigure drew; the caller may take the figure.
    std::unique_ptr<MShape> figure;
    // The letters after the join (second kind).
    CString name1;
    CString name2;
    // The variant drawn (see the builders).
    int figureCode = 0;
    // A second method that the drawn marks also prove (LA figures only); 0 none.
    int alsoValidMethod = 0;
    // The second kind's answer: needed[0], or either of needed[0] and needed[1] when
    // alternatives is 2. The part of triangle 1 ≅ the same part of triangle 2.
    int alternatives = 0;
    Part needed[2];

private:
    void reset(const Request& request);
    bool makeNoneFigure(MAttemptBudget& budget);
    bool makeSSSFigure(MAttemptBudget& budget);
    bool makeSASFigure(MAttemptBudget& budget);
    bool makeAASFigure(MAttemptBudget& budget);
    bool makeASAFigure(MAttemptBudget& budget);
    bool makeHLFigure(MAttemptBudget& budget);
    bool makeLLFigure(MAttemptBudget& budget);
    bool makeHAFigure(MAttemptBudget& budget);
    // method is the code the figure stands for: 3 (AAS) or 4 (ASA) when it stands in for them.
    bool makeLAFigure(int method, MAttemptBudget& budget);

    // The pairs with their first marks: the right pair's bracket on triangle 1.
    bool generalPair(Triangle& first, Triangle& second, MAttemptBudget& budget);
    bool rightPair(Triangle& first, Triangle& second, MAttemptBudget& budget);
    // The second kind's layouts.
    void labelledSideBySide(Triangle first, Triangle second);
    void labelledSideJoin(Triangle first, Triangle second, int s);
    void labelledVertexJoin(Triangle first, Triangle second, int v);
    // After a labelled side join: triangle 2's own bracket unless the join mirrored it.
    void bracketSecondUnlessMirrored();
    void needs(Part part);
    void needsEither(Part first, Part second);
    // Variant v, or sub + 1977 v where a variant has sub-variants.
    static int secondKindCode(int variant, int sub);

    Request m_request;
};
