// One node of an expression tree: the value type behind every formula the program builds,
// simplifies, compares, prints, typesets and stores.
#pragma once

#include "CString.h"
#include "MExtent.h"
#include "MNodeList.h"
#include "MPrintable.h"
#include "MSimplifyOptions.h"
#include "MTerm.h"
#include "SimplifyOperations.h"
#include "SmallBlockPool.h"

#include <utility>
#include <vector>

class CArchive;
class MEvaluation;
class MExpVector2D;
class MExpVector3D;
class MExpVectorBase;
class MIntegerPolynomial;
class MIntegral;
class MLabel;
class MMatrix;
class MNumber;
class MSummation;
class MVectorVar;
class QFont;
class QPainter;

// A node carries a kind code (the Kind enum); a term leaf holds its monomial in `term`, operator
// and function nodes own their operands in `children` (operand order is meaningful for every
// kind), and the content kinds own one object (matrix, summation, evaluation bar, integral,
// vector variable, 2D or 3D vector). Every node has its own five display codes, which change
// writing and typesetting only, a simplification state and the extent cache the typesetter fills.
//
// Owns its children, its term and its content object; children are never shared and copies are
// deep. The algebra rewrites nodes in place (reset, takeOver, hoistChild and the MNodeList
// operations) and marks what it changes with markChanged. Failures are values: a node of kind
// Invalid (-99) is an ordinary node that every later operation recognises.
//
// The class is implemented across several files by job: nodes and copying (MExpression.cpp),
// arithmetic builders, tree queries and walkers, archive storage, and the parser, text forms,
// typesetting, equality, evaluation and algebra in files named after them. A tree belongs to the
// thread that built it; nothing here locks.
class MSimplifiedCopy;
class MSolutionSet;
struct MSolveInterval;
struct MFactorCopies;

// Nothing derives from a node: deleting one through a pointer needs no virtual call.
class MExpression final : public MPrintable
{
public:
    enum Kind
    {
        Invalid = -99,
        Sum = 10,
        Product = 11,
        Quotient = 12,
        Power = 13,
        TermLeaf = 14,
        AbsoluteValue = 15,
        Root = 16,
        Logarithm = 17,
        MatrixNode = 18,
        SummationNode = 19,
        Sine = 20,
        Cosine = 21,
        Tangent = 22,
        Secant = 23,
        Cosecant = 24,
        Cotangent = 25,
        ArcSine = 26,
        ArcCosine = 27,
        ArcTangent = 28,
        Limit = 29,
        Composition = 30,
        EvaluationNode = 31,
        LagrangeDerivative = 32,
        LeibnizDerivative = 33,
        ArcSecant = 34,
        ArcCosecant = 35,
        ArcCotangent = 36,
        IntegralNode = 37,
        GreatestInteger = 38,
        Factorial = 39,
        Permutations = 40,
        Combinations = 41,
        VectorVariable = 42,
        Vector2D = 43,
        Vector3D = 44,
        Norm = 45,
    };

    enum DisplayCode
    {
        QuotientStacked = 101,
        QuotientInline = 102,
        QuotientStackedNumbers = 103,
        ProductDot = 201,
        ProductTimes = 202,
        ProductJuxtaposed = 203,
        NegativeInParentheses = 301,
        NegativePlain = 302,
        ImaginaryInParentheses = 401,
        ImaginaryPlain = 402,
        AngleDegrees = 90,
        AngleRadians = 91,
    };

    enum State
    {
        NotSimplified = 850,
        Simplified = 851,
        Factored = 852
    };

    // ---- Construction, copying, moving (MExpression.cpp) ----

    // The number 0, simplified. Written out rather than defaulted here: a constructor defaulted
    // on its declaration makes `new MExpression()` clear the whole node before every member sets
    // itself from its initializer.
    MExpression() {}
    // Integer term leaves, simplified. A value outside the 32-bit range of a term's integer
    // coefficient becomes a decimal leaf.
    MExpression(int value);
    MExpression(long value);
    // A decimal term leaf (a whole value an integer one), simplified; a value that is not finite
    // gives an invalid node.
    MExpression(double value);
    // A term leaf holding a copy, not simplified.
    MExpression(const MTerm& term);
    // A constant term leaf, not simplified.
    MExpression(const MNumber& number);
    // A node of the kind that takes ownership of the two children, in order; a null child is
    // skipped. Not simplified.
    MExpression(int kind, MExpression* first, MExpression* second);
    // The polynomial as a term leaf or a sum of one leaf per nonzero coefficient, ascending or
    // descending in degree; simplified. (Defined with MIntegerPolynomial.)
    MExpression(const MIntegerPolynomial& polynomial, char variable, int ascending);
    // Parses the typed input syntax (MExpressionParser.cpp); a refused text gives an invalid
    // node.
    MExpression(const char* text);

    MExpression(const MExpression& other);
    // Inline: a node moved out of a temporary is dropped next, and the compiler then sees the
    // emptied shell and drops it without a test.
    MExpression(MExpression&& other) noexcept
        : MPrintable(other), term(std::move(other.term)),
          matrix(std::exchange(other.matrix, nullptr)),
          summation(std::exchange(other.summation, nullptr)),
          evaluation(std::exchange(other.evaluation, nullptr)),
          integral(std::exchange(other.integral, nullptr)),
          vectorVariable(std::exchange(other.vectorVariable, nullptr)),
          vector2D(std::exchange(other.vector2D, nullptr)),
          vector3D(std::exchange(other.vector3D, nullptr)), children(std::move(other.children)),
          kind(other.kind), quotientStyle(other.quotientStyle),
          productSignStyle(other.productSignStyle), negativeNumberStyle(other.negativeNumberStyle),
          imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), state(other.state),
          extentValid(other.extentValid), cachedExtent(other.cachedExtent)
    {
    }
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;
    // Inline, so that a subtree is dropped without a call per leaf: most nodes are leaves
    // without a content object, and then both tests fail and nothing is called.
    ~MExpression() override
    {
        if (holdsAnyContentObject())
            deleteEmbeddedObjects();
        if (!children.isEmpty())
            children.deleteAll();
    }

    // Nodes are built and dropped by the thousand while simplifying: freed nodes are kept in a
    // per-thread pool and handed out again (SmallBlockPool.h).
    static void* operator new(std::size_t size)
    {
        return size == sizeof(MExpression) ? SmallBlockPool::takeSized<sizeof(MExpression)>()
                                           : SmallBlockPool::take(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept
    {
        if (size == sizeof(MExpression))
            SmallBlockPool::giveBackSized<sizeof(MExpression)>(block);
        else
            SmallBlockPool::giveBack(block, size);
    }

    // Writes this node into target: kind, term or content object, state, cache and display
    // codes, then appends deep copies of the children to the target's existing ones; callers
    // reset the target first.
    void copyTo(MExpression& target) const;
    // In-place take-over used by rewrites: this node's children are deleted and it becomes the
    // other node; the other keeps its shell with an empty child list and is not deleted.
    void takeOver(MExpression& other);
    // The node becomes its own child at the index (the emptied child shell is deleted).
    void hoistChild(int index);
    // Deletes every child, kind Invalid, not simplified, no cache. Content objects and display
    // codes stay.
    void reset();
    void deleteEmbeddedObjects();
    // Not simplified and no cached extent.
    void markChanged()
    {
        state = NotSimplified;
        extentValid = 0;
    }
    // Returns whether the kind changed (and the node was then marked changed).
    bool setKind(int newKind);
    // Sets the state on every node; with alsoTerms each term leaf's own state follows (40 for
    // Simplified and Factored, 45 otherwise).
    void setState(int newState, int alsoTerms = 0);
    // Accepts 101-103, 201-203, 301-302, 401-402, 90-91 and ignores any other code. A matrix node
    // hands an accepted code to its matrix and stops; other nodes pass it to every descendant
    // unless thisNodeOnly is set.
    void setDisplayOption(int code, int thisNodeOnly = 0);
    // Drops the cached extent of every node, term and content object of the tree.
    void invalidateCache();

    // ---- Printable slots (MExpressionTypeset.cpp, MExpressionText.cpp, MExpressionDigits.cpp) --

    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    bool hasText(int format) const override;
    CString text(int format) const override;
    int maxDigits() const override;
    int maxDecimalPlaces() const override;

    // ---- Arithmetic builders (MExpressionArithmetic.cpp) ----
    // Each makes a new node with the default display codes over deep copies of the operands, not
    // simplified. A difference is the sum of this and (-1)*other; unary minus is (-1)*this.

    // An operand that is a temporary (or handed over with std::move) is moved into the new
    // node rather than copied.
    MExpression operator+(const MExpression& other) const&;
    MExpression operator+(MExpression&& other) const&;
    MExpression operator+(const MExpression& other) &&;
    MExpression operator+(MExpression&& other) &&;
    MExpression operator-(const MExpression& other) const&;
    MExpression operator-(MExpression&& other) const&;
    MExpression operator-(const MExpression& other) &&;
    MExpression operator-(MExpression&& other) &&;
    MExpression operator-() const&;
    MExpression operator-() &&;
    MExpression operator*(const MExpression& other) const&;
    MExpression operator*(MExpression&& other) const&;
    MExpression operator*(const MExpression& other) &&;
    MExpression operator*(MExpression&& other) &&;
    MExpression operator/(const MExpression& denominator) const&;
    MExpression operator/(MExpression&& denominator) const&;
    MExpression operator/(const MExpression& denominator) &&;
    MExpression operator/(MExpression&& denominator) &&;
    MExpression operator^(const MExpression& exponent) const;
    // This node takes over the new sum, difference or quotient; the old content is its first
    // operand and the display codes become the defaults.
    MExpression& operator+=(const MExpression& other);
    MExpression& operator-=(const MExpression& other);
    MExpression& operator/=(const MExpression& other);
    // Keeps one flat product: a non-product first becomes the single factor of a new product;
    // the copy of other is appended as one factor (a product operand stays nested).
    MExpression& operator*=(const MExpression& other);
    MExpression& operator*=(MExpression&& other);

    // ---- Tree queries and walkers (MExpressionQueries.cpp) ----

    // This node only: kind is not Invalid.
    bool isLegal() const { return kind != Invalid; }
    // The whole tree is usable; a content node asks its object, a missing object is invalid.
    bool isValid() const;
    // This node or any below it, also inside term subscripts and content objects.
    bool containsKind(int searchedKind) const;
    // The same over child nodes only (no subscripts, no content objects); hasNodeKind is the
    // name the math values use.
    bool containsNodeOfKind(int searchedKind) const;
    bool hasNodeKind(int searchedKind) const;
    bool hasChildOfKind(int searchedKind) const;
    bool isFunctionKind() const;
    bool containsFunction() const;
    // Appends every function-kind node below the root, not descending into a function found.
    void collectFunctionNodes(std::vector<const MExpression*>& list) const;
    bool isComponentVector() const { return kind == Vector2D || kind == Vector3D; }
    // The 2D or 3D vector of a component-vector node; null for other kinds or a missing object.
    MExpVectorBase* componentVector() const;

    bool equalsInteger(int n) const
    {
        if (kind != TermLeaf || term.variables().count() != 0)
            return false;
        const MNumber& coefficient = term.coefficient();
        // Asked of nearly every node the rules look at: a real integer is compared at once.
        if (coefficient.kind() == MNumber::KindInteger && !coefficient.isImaginary())
            return coefficient.integer() == n;
        return coefficient.isEqual(MNumber(n));
    }
    bool isNumberLeaf(int excludePi, int excludeE) const;
    bool isRealConstantLeaf() const;
    bool isQuotientOfRealConstants() const;
    bool isDecimalLeaf() const;
    // A term leaf without variable factors whose real coefficient is of the integer kind.
    bool getInteger(int& out) const;
    bool getNormalisedInteger(int& out) const;
    bool isImaginary() const;
    bool isNegative() const;
    bool hasNegativeLead() const;
    bool negateLeadingTerm();
    bool isAscendingIntegerPolynomial() const;
    bool isDescendingIntegerPolynomial() const;

    bool containsVariables(int countImaginary) const;
    // e and pi are never counted.
    bool containsVariable(char letter) const;
    char onlyVariable() const;
    bool containsSymbol(char symbol) const;
    // The first candidate letter no term leaf contains, else the character code 2.
    char firstUnusedLetter(const char* candidates) const;
    bool hasVariableExponent() const;
    bool isBareLetter(int allowI, int countE) const;
    // A four-child limit whose fourth child is the number 1.
    bool isLimitFromRight() const;
    bool hasProductOfSum() const;
    // The product of the variable parts of all term leaves (coefficient 1, e and pi dropped as
    // asked), and its distinct letters in order of first appearance.
    MTerm variablePart(int dropE = 1, int dropPi = 1) const;
    CString variableLetters() const;

    // Structural equality: same kinds, terms, content objects and children in order; an invalid
    // node is never identical. Equal values written differently are not identical.
    bool isIdentical(const MExpression& other) const;

    // Common factors (MExpressionCommonFactor.cpp). The factors of a copy factored with 601:
    // a product's factors (powers spelt out), a quotient's numerator's, x^n as n copies of x
    // (none for n <= 0), anything else whole; out is emptied first and owns the nodes.
    void factorList(MNodeList& out) const;
    // Every variable part becomes 1: term leaves keep their real coefficient, products and
    // quotients are walked, any other node with a variable becomes 1.
    void keepCoefficients();

    void perturbNumbers(int range, int percent, int keepPositive, int keepLogBase);
    void randomlyNegateTerms(int percent);
    void stripCoefficients();
    void simplifyTermLeaves();
    void reduceTermsToCoefficients(int keepE, int keepPi);

    bool moveFirstTermFactorToFront();
    bool moveRootsSumsLogsToEnd();
    bool moveVectorsToEnd();
    bool moveQuotientsFirst();
    // For a two-operand node: the first operand's factors into first, the second's into second
    // (a product gives its children and its emptied shell is deleted); this node's list is left
    // empty for the caller to rebuild.
    void splitOperandFactors(MNodeList& first, MNodeList& second);

    // Figure labels showing this expression (a label holding a math list; defined with MLabel).
    void makeLabel(MLabel& out, int withDegrees, int pointSize) const;
    void makeUnitLabel(MLabel& out, const CString& unit, int pointSize) const;

    // ---- Text forms (MExpressionText.cpp, MExpressionFunctionText.cpp, MExpressionInput.cpp) --

    CString& formatText(CString& out, int format, int parenthesize = 0, int omitSign = 0,
                        int hideUnitCoefficient = 0, int insideFraction = 0,
                        int fracForm = 0) const;
    // At the top level (depth 0) fraction coefficients are first rewritten as quotients, so this
    // changes the tree.
    CString& inputText(CString& out, int bracketed = 0, int depth = 0);
    CString& debugText(CString& out) const;
    CString toString() const;

    // ---- Typesetting (MExpressionTypeset.cpp and the per-kind files) ----

    MExtent& typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                     int parenthesize, int omitSign, int hideUnitCoefficient, int measureOnly,
                     int insideFraction) const;
    // The operator kinds (MExpressionTypesetArithmetic.cpp), reached through typeset; each gives
    // the empty extent for a node of another kind.
    MExtent& typesetSum(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                        int measureOnly) const;
    MExtent& typesetProduct(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                            int parenthesize, int omitSign, int measureOnly) const;
    MExtent& typesetQuotient(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             int parenthesize, int omitSign, int measureOnly) const;

    // ---- Functions and special notations: text (MExpressionTextFunctions.cpp) and typesetting
    // (MExpressionTypesetFunctions.cpp, MExpressionTypesetBrackets.cpp,
    // MExpressionTypesetCalculus.cpp) ----
    // Reached through formatText and typeset. Each writer gives the empty text, and each
    // typesetter the empty extent, for a node of another kind. A missing operand writes the text
    // of an illegal expression; a limit without its three operands is "Invalid Limit".

    // sin..cot and, through kindOverride, the inverse kinds written as their partner with the
    // exponent -1; exponent is written after the name (sin^2 x) when given.
    CString& functionText(CString& out, int format, const MExpression* exponent = nullptr,
                          int kindOverride = 0) const;
    CString& barsText(CString& out, int format) const;
    CString& rootText(CString& out, int format) const;
    CString& logText(CString& out, int format) const;
    CString& limitText(CString& out, int format) const;
    CString& compositionText(CString& out, int format) const;
    CString& lagrangeText(CString& out, int format) const;
    CString& leibnizText(CString& out, int format) const;
    CString& greatestIntegerText(CString& out, int format) const;
    CString& factorialText(CString& out, int format) const;
    CString& permutationsText(CString& out, int format) const;
    CString& combinationsText(CString& out, int format) const;
    CString& countingSymbolText(CString& out, int format, const char* letter) const;

    MExtent& typesetPower(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                          int parenthesize, int measureOnly) const;
    // Sets this node as the exponent after an item already set at the pen whose extent is base,
    // and widens base to cover it.
    void attachSuperscript(QPainter* painter, QPoint& pen, const QFont& font, MExtent& base,
                           int parenthesize, int measureOnly) const;
    MExtent& typesetFunction(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             const MExpression* exponent, int measureOnly, int kind = 0) const;
    MExtent& typesetRoot(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                         int parenthesize, int measureOnly) const;
    MExtent& typesetLog(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                        int parenthesize, int measureOnly) const;
    MExtent& typesetBars(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                         int measureOnly) const;
    MExtent& typesetGreatestInteger(MExtent& out, QPainter* painter, QPoint& pen,
                                    const QFont& font, int measureOnly) const;
    MExtent& typesetFactorial(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                              int measureOnly) const;
    MExtent& typesetComposition(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                int measureOnly) const;
    MExtent& typesetPermutations(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 int measureOnly) const;
    MExtent& typesetCombinations(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                                 int measureOnly) const;
    MExtent& typesetCountingSymbol(MExtent& out, const char* letter, QPainter* painter,
                                   QPoint& pen, const QFont& font, int measureOnly) const;
    MExtent& typesetLimit(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                          int measureOnly) const;
    MExtent& typesetLagrangeDerivative(MExtent& out, QPainter* painter, QPoint& pen,
                                       const QFont& font, int measureOnly) const;
    MExtent& typesetLeibnizDerivative(MExtent& out, QPainter* painter, QPoint& pen,
                                      const QFont& font, int measureOnly) const;

    // ---- Equality, fingerprint, evaluation (MExpressionEquality.cpp, ...) ----

    // Equality in value (MExpressionEquality.cpp): term leaves as terms, identical trees, powers
    // of constants by their numeric values, otherwise simplified forms node by node with sums
    // and products unordered. Trees not yet simplified are compared through simplified copies;
    // neither tree changes. An invalid node equals nothing.
    bool isEqual(const MExpression& other) const;
    // isEqual with the simplified copies it may need taken from the two records, so that a
    // caller comparing one node with many simplifies each node once. Each record must describe
    // its node as it is now.
    static bool isEqualReusing(MSimplifiedCopy& a, MSimplifiedCopy& b);
    bool isNotEqual(const MExpression& other) const { return !isEqual(other); }
    // The per-kind child comparisons isEqual applies to two simplified nodes.
    bool childrenMatchUnordered(const MExpression& other) const;
    bool childrenMatchInOrder(const MExpression& other) const;
    // Both limits from the left, both from the right, or both two-sided.
    bool limitSidesMatch(const MExpression& other) const;
    // Equal to the target, or a child contains it, or both are term leaves and every variable
    // factor of the target divides this term.
    bool containsValue(const MExpression& target) const;
    // 32-bit fingerprint, independent of the order of addends and factors
    // (MExpressionFingerprint.cpp). Equal values written differently may differ.
    int hashValue() const;
    // The value with the variable set to the value (letter 0: no variable has one)
    // (MExpressionEvaluate.cpp). False, and out untouched, when some part has no real value:
    // a domain fault, a free variable, a kind without numeric meaning, or a value that is not
    // finite anywhere in the tree.
    bool evaluate(double& out, char variable = 0, double value = 0.0) const;
    // The largest coefficient magnitude or positive exponent of the tree.
    bool maxMagnitude(double& out) const;
    // maxMagnitude succeeded and the limit is below it.
    bool exceedsMagnitude(double limit) const;
    // The tree becomes its value rounded to a multiple of the step (half away from zero); false
    // and unchanged when it has no value. roundValue (below) rounds to 1/denominator.
    bool roundValueToMultiple(double step);
    // A decimal constant becomes the integer or quotient of integers it equals.
    bool toExactFraction();
    // perturbNumbers with a range of percentOfValue percent of the tree's value, at least
    // minimumRange.
    void perturbNumbersByPercent(int percentOfValue, int minimumRange, int percent,
                                 int keepPositive);
    // Variables of the non-zero term leaves, each once, in order of appearance
    // (MExpressionVariables.cpp).
    void collectVariables(MVariableList& list) const;
    int countVariables(int excludeE, int excludePi) const;

    // ---- One variable, and reshaping for generators (MExpressionSingleVariable.cpp,
    // MExpressionReshape.cpp) ----
    // Unless said otherwise e and pi (without subscripts) are not variables here.

    // The letters of the variables in list order; pi always left out, e when asked.
    CString& variableLetterText(CString& out, int excludeE) const;
    // The only variable's letter; the fallback when there is none, 0 when there are several.
    char singleVariableLetter(char fallback) const;
    // The first variable (one with a nonzero exponent preferred) as a one-term expression with
    // exponent 1; the fallback when there is none.
    MExpression& variableAsExpression(MExpression& out, const MVariable& fallback) const;
    // No variable: a copy; one: a copy with the value put in (unsimplified); several: 0.
    MExpression& substituteSingleVariable(MExpression& out, const MExpression& value) const;
    // Letter 0 takes the only variable (false when there are several).
    bool evaluateAt(double x, double& out, char variable) const;
    // a/b -> a; other kinds stay.
    void keepNumerator();
    // Bottom-up: every absolute value replaced by its content; all nodes left not simplified.
    void removeAbsoluteValues();
    void negateAndTransform(int operation);
    // A sum of term leaves by the letter's exponent, 500 rising, 501 falling; false otherwise.
    bool sortTermsByExponent(char letter, int order);
    // The same by the leading variable of the first (else the last) term.
    bool sortTermsByLeadingVariable(int order);

    // The printables inside a term leaf (its subscripts) or a content object; empty otherwise
    // (MExpressionDigits.cpp).
    void embeddedChildren(MPrintableList& out) const;

    // ---- Symbolic derivative (MExpressionDerivative.cpp, MExpressionDerivativeFunctions.cpp) --
    // derivative (declared with the rule workers below): in place, with respect to the letter
    // (0: the tree's only variable, e and pi left out); the result is not simplified. False,
    // nothing changed, when no letter can be chosen or it is i or e; false with the node invalid
    // for a kind without a rule (absolute values, content objects, limits, compositions,
    // Lagrange derivatives, counting functions, vectors). A part without a rule inside a sum,
    // product or quotient becomes invalid there.
    // derivativeOf: the same entry for generators.
    bool derivativeOf(char letter);
    // The rule of the node's kind, in place; false (node invalid) for a kind without one.
    bool applyDerivativeRule(char letter);
    void differentiateSum(char letter);
    void differentiateProduct(char letter);
    void differentiateQuotient(char letter);
    void differentiateTerm(char letter);
    void differentiatePower(char letter);
    void differentiateRoot(char letter);
    void differentiateLogarithm(char letter);
    void differentiateTrigFunction(char letter);
    void differentiateLeibniz(char letter);
    // N/D with N free of the letter: N/(c x^n) -> (N x^(-n))/c, N/x^k -> N x^(-k),
    // N/(c x^k) -> (N x^(-k))/c; false, unchanged, for any other shape.
    bool rewriteQuotientAsPower(char letter);
    // c x^k (c = 1, one variable, k != 1) -> x with exponent k; u^v -> u with exponent v; false,
    // unchanged, otherwise.
    bool splitBaseAndExponent(MExpression& exponent);

    // ---- Small operations for generators and the plane (MExpressionSmallOperations.cpp) ----

    // A plain "Arial" label of the debug text without its enclosing parentheses; with
    // withDegrees the degree sign follows (after parentheses around anything but a term leaf).
    MLabel& makeTextLabel(MLabel& out, int withDegrees, int pointSize) const;
    // out := the addends of degree 0 of (this / divisor) divided out with 603, reduced to their
    // coefficients (a term leaf keeps a factor e); false when that is neither a term leaf of
    // degree 0 nor a sum.
    bool constantPartOfQuotient(const MExpression& divisor, MExpression& out) const;
    // 1 with out the asymptote's value, -1 when there is none (a constant, or a numerator of
    // higher degree), 0 when numerator or denominator is no polynomial.
    int horizontalAsymptote(MExpression& out) const;
    // When the factored form (601) is a product holding a term leaf, out takes the first one and
    // this expression becomes the factored form without it; otherwise out is 1 and nothing
    // changes.
    MExpression& splitOffTermFactor(MExpression& out);
    // transform(610).
    void applyTidy();

    // ---- Polynomial tests (MExpressionPolynomial.cpp) ----
    // No function or vector node, no imaginary coefficient and constant denominators and
    // exponents; else a simplified copy: sums and products of polynomials, term leaves, a
    // polynomial over a constant term, roots and logarithms without variables.
    bool isPolynomial() const;
    // Quotients and powers have no variable (e and pi counting) in their second child.
    bool hasConstantDenominators() const;
    // The polynomial degree, with pi or the letter e first replaced by 1 when asked; the letter
    // e never counts. -1 when the tree is no polynomial, 0 when it has no variable at all.
    int degree(int ignorePi, int ignoreE) const;
    bool isIntegerConstant() const;
    bool isRealConstant() const;
    // The first node of the kind in pre-order (with a variable other than e and pi when asked),
    // copied into out (MExpressionSearch.cpp).
    bool findKind(int searchedKind, MExpression& out, bool withVariable) const;
    bool hasTallOperator() const;
    bool isFlat() const;

    // ---- Algebra (MExpressionTransform.cpp and the rule files) ----

    // Operations (SimplifyOperations.h): kSimplifyExpand, kSimplifyFactor, kSimplifyDivideOut,
    // kSimplifySimplest (the simplest of those three), kSimplifyFlatten, kSimplifyTidy; any
    // other code leaves the tree as it is. Every operation ends with the root's angle unit on
    // every node. The options record is accepted
    // for the callers and not read: the rules run in one fixed form.
    void simplify(int operation = kSimplifyExpand, MSimplifyOptions* options = nullptr);
    void transform(int operation);
    // The per-node simplifiers of 600 and 601: return at once in state 851 (852), otherwise run
    // the rule set of the node's kind and end in that state. A rule set not written yet leaves
    // the node as it is. Nested runs are bounded (MExpressionTransform.cpp); a node beyond the
    // bound is left unchanged.
    void simplifyNode();
    void factorNode();
    // The per-node simplifier on each child in order; an invalid child makes this node invalid
    // and ends the loop. An invalid node is left alone.
    void simplifyChildren();
    void factorChildren();
    // Term leaf: variable factors plus 1 for a coefficient other than 1, at least 1; any other
    // node: (children - 1) plus the children's scores.
    int complexity() const;

    // Structural clean-up (MExpressionCleanup.cpp). Single-node rules apply to the kinds they
    // name and do nothing elsewhere; what they rewrite is left not simplified.
    // Term leaves with a fraction or mixed coefficient become quotients (3/4 x -> 3x/4);
    // ancestors only drop their extent cache.
    bool fractionCoefficientsToQuotients();
    // Sums, products, compositions: children of the same kind spliced in (never two matrices
    // into one product list).
    void flattenNested();
    // A sum or product of one child becomes that child.
    void collapseSingleChild();
    // The last zero child: dropped from a sum; a zero denominator makes the node invalid; a
    // zero factor or numerator makes the node 0 unless a matrix is below. Nonzero when changed.
    int removeZeros();
    // The last factor 1 of a product dropped, or a quotient over 1 becomes its numerator.
    bool removeUnitFactor();
    // Sum: like term leaves added, and same-size matrices and vectors. False when a second run
    // would find nothing more: no child combined, every pair compared and none alike.
    bool combineLikeTerms();
    // Matrix sums and products (MExpressionRulesMatrices.cpp; determinants are left alone) and
    // vector sums and scalar products (MExpressionRulesVectors.cpp).
    void addMatricesInSum(int operation);
    void addVectorsInSum(int operation);
    void multiplyMatricesInProduct(int operation);
    void scaleVectorInProduct(int operation);
    // Product: the first term-leaf factor absorbs the later ones.
    void mergeTermFactors();
    // A quotient of two constant term leaves with a decimal coefficient becomes their quotient
    // term; a zero denominator makes it invalid; no single term (2.5/pi) leaves it as it is.
    int divideDecimalTerms();
    // Bottom-up: flattening, like terms, zeros, unit factors, decimal quotients.
    void tidy();

    // The per-node workers of sums and products (MExpressionSimplifySum.cpp,
    // MExpressionSimplifyProduct.cpp), reached through simplifyNode and factorNode.
    void simplifySum();
    // Sum: like terms holding functions added (2 sqrt x + 3 sqrt x -> 5 sqrt x).
    void combineLikeFunctionTerms();
    void simplifyProduct();
    void factorProduct();
    // Product: root factors of equal index merged into one root, and roots of one radicand
    // under different indices into the root of its summed power (sqrt x * root(3, x) ->
    // root(6, x^5)); the rewritten nodes are simplified again by the code (800 factorNode, else
    // simplifyNode). False for other kinds.
    bool combineRootFactors(int operation);
    // Bottom-up: nested sums and products merged, one-child ones collapsed.
    void flattenTree();

    // ---- Rewriting rules of quotients, products, powers, roots and logarithms ----
    // (MExpressionRulesQuotients.cpp, MExpressionRulesPowers.cpp, MExpressionCollectPowers.cpp,
    // MExpressionCommonDenominator.cpp). Each rewrites this node in place and leaves what it
    // changed not simplified unless it says otherwise. An operation argument of 800 re-runs
    // factorNode on the rebuilt part, 801 (or, where said, any other value) simplifyNode.

    // Quotient: identical, equal, opposite, root and power factors of numerator and denominator
    // cancelled; the units left behind are for the callers to remove. When kept is given and
    // nothing was cancelled, it receives the simplified copies of the factors the rule made.
    void cancelCommonFactors(MFactorCopies* kept = nullptr);
    // The quotient worker's first two steps: leading terms and common factors cancelled; then
    // the children factored and common factors and leading terms cancelled again. Simplified
    // copies are made once: a part the factoring leaves as it was keeps the first copy, and when
    // the second cancelling changes nothing its copies take the factors' places, since
    // simplifying the children next would make the very same trees again.
    void cancelThenFactorChildren();
    // (a/b)/c -> a/(b*c); then re-simplified by the code (800, 801, else nothing).
    void flattenQuotientOfQuotient(int operation);
    // x/(-2) -> (-x)/2: a term denominator whose real coefficient is not above 0.
    void makeDenominatorPositive();
    // (a + b)/t -> a/t + b/t for a term denominator t.
    bool splitSumOverDenominator();
    // Product: x^a * x^b -> x^(a+b); answers the number of merges.
    int mergePowersWithEqualBases();
    // Product: |x| * |x| * |x| -> x^2 * |x|.
    bool mergeAbsoluteValueFactors(int operation);
    // Product: the first two quotient factors multiplied into one.
    bool multiplyQuotientFactors();
    // The node becomes numerators / denominators (or their product when there is no denominator);
    // the entries are handed over and both lists are left empty.
    void assembleQuotient(MNodeList& numerators, MNodeList& denominators);

    bool simplifyTrivialPower();
    void flattenPowerOfPower();
    bool evenPowerOfAbsoluteValue();
    bool cancelPowerOfLogarithm();
    void evaluateDecimalPowerOrLogarithm();
    bool rationalExponentToRoot(int operation);
    void reduceRootIndexAndExponent(int operation);
    bool expandIntegerPower(int operation);
    void expandPowerOfSum();
    bool simplifyTrivialRoot();
    void flattenRootOfRoot();
    bool splitRootOfQuotient(int operation);
    bool rootToPower();
    void rootsToPowers();
    bool simplifyTrivialLogarithm();
    bool hasOnlySquareRoots() const;
    bool hasNegativeExponent() const;

    // Whole tree, children first: equal factors of every product collected into powers.
    bool mergeEqualFactors();
    // The rule sequences of operations 600 and 601 for a power node.
    void simplifyPower();
    void factorPower();
    bool reciprocalOfNegativePower(int operation);
    void distributePowerOverQuotient(int operation);
    void expandIntegerPowersInTree();
    // A new power of the base taken out of this node (owned by the caller), or null.
    MExpression* extractPowerOf(const MExpression& base, const MExpression& secondExponent);
    // outside * root(n, inside) equals root(n, this node); this node is not changed.
    void splitForRoot(int n, MExpression& outside, MExpression& inside) const;

    // Product: quotient factors gathered into one quotient (a*b*(c/d) -> (c*(a*b))/d).
    bool absorbQuotientFactor(int operation);
    // Product: the first sum factor multiplied out; flag 1 simplifies the other factors first.
    void distributeOverSum(int operation, int simplifyRest);
    // Quotient: the leading term factors of numerator and denominator reduced against each other.
    bool cancelLeadingTerms();
    // Sum: quotients brought over a common denominator.
    bool addFractions(int operation);

    // Rewriting for generators (MExpressionRewrite.cpp); nothing here simplifies.
    // 3x/4 -> (3/4)*x, and with alsoProducts (3*x*y)/4 -> (3/4)*x*y, bottom-up. Always true.
    bool separateCoefficients(int alsoProducts);
    // Nodes equal in value to the pattern become copies of the replacement; a term leaf gives up
    // the pattern's term as often as it divides (6x^2, x -> y: 6*y*y) when the pattern has
    // variables.
    bool replaceAll(const MExpression& pattern, const MExpression& replacement);
    // The letter in every term leaf replaced by the value; every node marked not simplified.
    void substitute(char variable, const MExpression& value, int flag);
    // A sum's terms by falling degree, the first of equal degrees kept first; false for others.
    bool sortTermsByDegree();
    // True for an integer or a quotient of integers; a decimal (or fraction) number leaf
    // becomes one in place. False, unchanged, otherwise.
    bool toRationalNumber();
    // A quotient's numerator and denominator; anything else and 1.
    void splitFraction(MExpression& numerator, MExpression& denominator) const;
    bool roundValue(int decimals);
    // A quotient of two integers n/d with |d| < |n| as the mixed number; false otherwise.
    bool toMixedNumber(MExpression& out) const;
    bool convertToMixedNumber();
    // Top-down: each quotient of two integers with the larger numerator becomes a mixed number
    // with the given chance.
    void randomMixedNumbers(int percent);
    // A product's leading factor -1 gives its sign to the next factor where that factor can take
    // it (a term, or the first factor or numerator of one), throughout the tree.
    bool foldLeadingMinusOne();

    // ---- Rules of sums, quotients, limits, absolute values, special functions, exact values,
    // roots, logarithms and Leibniz derivatives (MExpressionSimplifySum.cpp,
    // MExpressionSimplifyQuotient.cpp, MExpressionRulesAbsolute.cpp, MExpressionExactValues.cpp,
    // MExpressionRulesFunctions.cpp, MExpressionSearch.cpp). Workers run on a node of their kind
    // and leave any other node alone; re-simplification codes: 800 factorNode, 801 simplifyNode.

    void simplifyQuotient();
    // True when the limit was replaced by a value.
    bool simplifyLimit();
    bool limitBySubstitution(int finish);

    void simplifyAbsoluteValue();
    bool flattenAbsoluteOfAbsolute();
    // Structural: the expression cannot be negative.
    bool isNonNegative() const;
    // Absolute values dropped by the sign of their content with the letter set to the value.
    bool resolveAbsoluteValues(char letter, double value);
    bool isIntegerValued() const;
    bool greatestIntegerToNumber();
    void simplifyGreatestInteger();
    void factorGreatestInteger();
    bool factorialToNumber();
    bool permutationsToNumber();
    bool combinationsToNumber();
    void simplifyFactorial();
    void simplifyPermutations();
    void simplifyCombinations();
    void factorFactorial();
    void factorPermutations();
    void factorCombinations();
    bool normToRoot();
    void simplifyNorm();
    void factorNorm();
    // A computable bar between two values becomes the difference of its values, simplified
    // again (MExpressionRulesEvaluation.cpp).
    void simplifyEvaluation();
    void factorEvaluation();
    bool mergeNestedLeibniz();

    void simplifyAbsoluteValueFactored();
    void exactTrigFunctionValue();
    void exactInverseTrigValue();
    bool isNumericAngle() const;

    void simplifyRoot();
    void factorRoot();
    void extractRootFactors(int finish);
    void simplifyLogarithm();
    void factorLogarithm();
    bool evaluateLogarithm();
    void simplifyTrigFunction();
    void simplifyInverseTrigFunction();
    void simplifyLeibnizDerivative();

    // out: a copy with replaceAll(pattern, replacement); true when a simplified copy of it is
    // valid.
    bool replaceAndCheck(const MExpression& pattern, const MExpression& replacement,
                         MExpression& out) const;
    // Pre-order search; with needVariables a node of the kind without variables (e and pi not
    // counted) is passed over with its subtree.
    bool findFirstOfKind(int searchedKind, MExpression& out, int needVariables) const;
    bool hasSubexpressionOfKind(int searchedKind, int needVariables) const;
    // Limit node: absolute values resolved by their sign just beside the approached value.
    bool resolveAbsoluteValuesInLimit();

    // Derivatives, which the workers above call in their fixed order; described with
    // derivativeOf (MExpressionDerivative.cpp).
    bool derivative(char letter);

    // ---- Solving: factor lists and coefficients (MExpressionCoefficients.cpp), domains and
    // graphing helpers (MExpressionDomain.cpp), solvers of factors by their form
    // (MExpressionSolveFactors.cpp), holes and asymptotes (MExpressionDiscontinuities.cpp) and the
    // searches the solver uses (MExpressionSolveSearch.cpp). The equation driver is
    // MEquation::solve. Solutions are real: no solver adds an even root of a negative number. ----

    // Integer powers written out as products of their base first: a product's children, else 1.
    int factorCount() const;
    // The same list written into out[0], out[1], ... (sized with factorCount); rewrites this tree.
    void copyFactorsInto(MExpression* out);
    // Terms of a polynomial once simplified (a quotient: its numerator's); -1 for no polynomial.
    int termCount() const;
    // The coefficient of the terms of the degree (0 for a negative degree or none).
    MExpression& coefficientOfPower(MExpression& out, int degree, int ignorePi, int ignoreE) const;
    // c x^n + b = 0 with n above the constant's degree 0: the real n-th roots of -b/c.
    bool solvePurePower(MSolutionSet& set) const;

    // Values the variable must not take: zero denominators, 0^0.
    MSolutionSet& excludedValues(MSolutionSet& out, const MSolveInterval* interval = nullptr) const;
    // this = 0 with the first |u| read as u and as -u; unchecked candidates.
    bool solveAbsoluteValueEquation(MSolutionSet& out) const;
    // Terms with a positive power of the letter summed in withVariable, the others negated in
    // withoutVariable (this = 0 becomes withVariable = withoutVariable).
    bool splitByVariable(char letter, MExpression& withVariable,
                         MExpression& withoutVariable) const;
    // Every term divided by the divisor; false, out untouched, when one does not divide.
    bool divideByTerm(const MTerm& divisor, MExpression& out) const;
    // No root left after simplifying and no imaginary number (e and pi allowed with the flag).
    bool isRootFree(int allowEAndPi) const;
    // A hole or a jump of the graph between two samples: end marks 0, 1 (dot kinds) or 2 (none).
    bool findJumpMarks(double x0, double x1, char letter, int& left, int& right) const;

    // this = value solved for the target; value becomes the target's value.
    bool isolate(const MExpression& target, MExpression& value) const;
    // 0 not linear, 1 solved, 2 solved with a negative coefficient of the variable.
    int solveLinear(MSolutionSet& set) const;
    bool solveQuadratic(MSolutionSet& set) const;
    bool solveWithRoot(MSolutionSet& set) const;
    bool solveExponential(MSolutionSet& set) const;
    bool solveLogarithmic(MSolutionSet& set) const;
    bool solveTrigonometric(MSolutionSet& set, int degrees) const;
    // log_b(a)*k -> log_b(a^k); log_b(a) + log_b(c) -> log_b(a*c).
    bool combineLogarithms();
    // Holes and vertical asymptotes of the function within the interval (none: everywhere).
    bool findDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes,
                             const MSolveInterval* interval) const;

    // this = 0 solved, excluded values left out.
    bool solveEqualToZero(MSolutionSet& out, const MSolveInterval* interval = nullptr) const;
    // A quotient's numerator (denominator) copied into out; false for other kinds.
    bool numerator(MExpression& out) const;
    bool denominator(MExpression& out) const;
    // Pre-order: the first node of the kind or power whose base is of the kind.
    bool findKindOrPowerOfKind(int searchedKind, MExpression& out) const;
    // sin, cos, tan, sec, csc or cot anywhere in the tree.
    bool containsTrigFunction() const;
    // ---- Polynomial ordering and roots (MExpressionPolynomialDivision.cpp) ----

    // Sum: terms by falling degree, the earliest of equal degrees first at each step, by
    // exchanging positions (x^2 + y^2 + x^3 -> x^3 + y^2 + x^2); false for any other node.
    bool orderTermsByDegree();
    // This expression vanishes with the letter (the string's first character) set to the value;
    // only ever true for a variable count of 1.
    bool isRootAt(const MNumber& value, const CString& variable, int variableCount) const;
    // No function or vector node, no imaginary coefficient, constant denominators and exponents.
    bool isPolynomialAtSight() const;

    // ---- Factoring (MExpressionQuadraticFactor.cpp, MExpressionFactorSum.cpp,
    // MExpressionFactorQuotient.cpp, MExpressionRationalize.cpp, MExpressionDivideOut.cpp) ----
    // The workers of operation 601 for sums and quotients, and the passes they use. Each rewrites
    // this node in place, answers whether it did, and leaves it unchanged when its form does not
    // apply.

    // a X^2 + c Y^2 -> (p X + q Y)(r X + s Y) for monomials X, Y (pi kept in them).
    bool factorBinomialOfSquares();
    // a X^2 + b XY + c Y^2 -> (p X + q Y)(r X + s Y).
    bool factorTrinomialOfSquares();
    // A one-variable sum with integer coefficients becomes the product of its integer factors;
    // true whenever it reads as such a polynomial (factored or not). bound: coefficient limit of
    // the integer search.
    bool factorOverIntegers(int bound);
    void factorSum();
    // Like terms, fractions, integer polynomial, common factor, squares, cubes, rational roots,
    // grouping, in this order; always true.
    bool factorSumTerms();
    // G (t1/G + t2/G + ...) for the greatest common factor G of the terms.
    void factorOutCommonFactor();
    // a X^3 + b X^2 Y + c X Y^2 + d Y^3 -> (p X + q Y)(r X^2 + s XY + t Y^2).
    bool factorCubic();
    // Rational roots r of a one-variable polynomial of degree >= 4 split off as (x - r).
    bool factorByRationalRoots(int degree);
    bool factorByGrouping();
    // out = (first + second) with its common factor taken out; true when that is a product.
    static bool groupAndFactor(const MExpression& first, const MExpression& second,
                               MExpression& out);

    void factorQuotient();
    // Product: factors -1 removed in pairs; a lone one is given to a sum or moved to the front.
    bool normaliseMinusOnes();
    // Quotient: the denominator cleared of roots and of i by a rationalising factor (finish: 800
    // factorNode, else simplifyNode); a denominator that keeps a root makes the node invalid.
    bool rationalizeDenominator(int finish);
    // Quotient whose numerator is a sum: split over a term denominator, or divided into
    // Q + R/denominator by polynomial division.
    bool divideOutQuotient();
    // Every quotient of the tree: equal, opposite and power factors of numerator and denominator
    // cancelled; mode 1 leaves the remaining powers in the numerator.
    void cancelQuotientFactors(int operation, int mode);

    // ---- Fields ----

    // The payload of a term leaf; a zero term in every other kind.
    MTerm term;
    // Content objects; only the one of the node's kind is meant to be set, but the destructor
    // deletes whatever is left (rewrites can leave an object of a former kind behind).
    MMatrix* matrix = nullptr;
    MSummation* summation = nullptr;
    MEvaluation* evaluation = nullptr;
    MIntegral* integral = nullptr;
    MVectorVar* vectorVariable = nullptr;
    MExpVector2D* vector2D = nullptr;
    MExpVector3D* vector3D = nullptr;
    MNodeList children;
    // The kind sits with the other codes, where it fills no alignment gap.
    qint32 kind = TermLeaf;
    qint32 quotientStyle = QuotientStacked;
    qint32 productSignStyle = ProductDot;
    qint32 negativeNumberStyle = NegativePlain;
    qint32 imaginaryStyle = ImaginaryPlain;
    qint32 angleUnit = AngleDegrees;
    qint32 state = Simplified;
    mutable qint32 extentValid = 0;
    mutable MExtent cachedExtent;

    // The kind codes that embed a content object rather than children.
    static bool isEmbeddedKind(int nodeKind)
    {
        switch (nodeKind) {
        case MatrixNode:
        case SummationNode:
        case EvaluationNode:
        case IntegralNode:
        case VectorVariable:
        case Vector2D:
        case Vector3D:
            return true;
        default:
            return false;
        }
    }
    // Number of children a stored record of the kind carries when it writes no count; -1 for the
    // kinds that write one.
    static int impliedChildCount(int kind);

private:
    // Any content object, also one a rewrite left behind from a former kind. The pointers are
    // merged first so that the usual answer, none, costs one branch.
    bool holdsAnyContentObject() const
    {
        const auto bits = [](const void* p) { return reinterpret_cast<quintptr>(p); };
        return (bits(matrix) | bits(integral) | bits(vectorVariable) | bits(vector2D) |
                bits(vector3D) | bits(summation) | bits(evaluation)) != 0;
    }
    // cancelLeadingTerms, with reduced set when the leading terms were changed.
    bool cancelLeadingTerms(bool& reduced);
};

// A node and the copy of it simplified with operation 600 that isEqual compares when the node is
// not simplified, made on first use and kept (MExpressionEquality.cpp).
class MSimplifiedCopy
{
public:
    explicit MSimplifiedCopy(const MExpression& node) : m_node(&node) {}
    const MExpression& node() const { return *m_node; }
    const MExpression& simplified();

private:
    const MExpression* m_node;
    MExpression m_copy;
    bool m_made = false;
};

// The index of the typesetter's function-name table for a trigonometric kind, -1 otherwise.
int trigNameIndex(int kind);
// True when some function node of one tree has no partner of the same kind equal in value in
// the other.
bool haveDifferentFunctionNodes(const MExpression& a, const MExpression& b);

// Builders of one-variable helpers and two-child nodes (MExpressionSingleVariable.cpp,
// MExpressionReshape.cpp). lcm(a, b) = a*b / gcf(a, b), simplified. A Lagrange derivative has the
// children order, function and, unless the variable is 0, variable.
MExpression& leastCommonMultiple(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& makeLagrangeDerivative(MExpression& out, const MExpression& function,
                                    const MExpression& variable, const MExpression& order);
MExpression& makeLagrangeDerivative(MExpression& out, const MExpression& function,
                                    const MExpression& variable, int order);
MExpression& makeBinaryNode(MExpression& out, int kind, const MExpression& first,
                            const MExpression& second);
MExpression& makePermutations(MExpression& out, const MExpression& n, const MExpression& k);
MExpression& makeCombinations(MExpression& out, const MExpression& n, const MExpression& k);

// Equal in value once every coefficient reachable through products and quotients is 1
// (MExpressionSearch.cpp).
bool equalIgnoringCoefficients(MExpression a, MExpression b);
// The exact values of the six trigonometric functions are in ExactTrigValues.h; the angles of the
// inverse functions and their multiples of pi in Angles.h (exactInverseTrig,
// degreesToRadiansExpression).

// Builders that write into an out-argument (MExpressionArithmetic.cpp).
MExpression& makeRoot(MExpression& out, const MExpression& index, const MExpression& radicand);
MExpression& makeSquareRoot(MExpression& out, const MExpression& radicand);
MExpression& makeAbsoluteValue(MExpression& out, const MExpression& inner);
MExpression& makeFunctionNode(MExpression& out, int kind, const MExpression& argument);

// Polynomial long division (MExpressionPolynomialDivision.cpp): quotient and remainder of
// dividend / divisor; false, outputs untouched, when either is no polynomial, the divisor is a
// single term or of degree 0, a quotient step is no polynomial or the steps do not end.
bool dividePolynomials(const MExpression& dividend, const MExpression& divisor,
                       MExpression& quotient, MExpression& remainder);
// (p x + q)(r x + s) = a x^2 + b x + c over the given number kinds (MExpressionQuadraticFactor
// .cpp); the two forward to each other by whether all three are integers.
bool factorQuadratic(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                     MNumber& s);
bool factorQuadraticOverIntegers(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q,
                                 MNumber& r, MNumber& s);
// a X^3 + b X^2 Y + c X Y^2 + d Y^3 = (p X + q Y)(r X^2 + s XY + t Y^2) (MExpressionFactorSum
// .cpp).
bool factorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& p, MNumber& q,
                             MNumber& r, MNumber& s, MNumber& t);
// The factor that clears a denominator of roots and of i (MExpressionRationalize.cpp).
bool rationalizingFactor(const MExpression& denominator, MExpression& factor);

// Two denominators divided by their common factor, in place (MExpressionCommonDenominator.cpp).
void reduceDenominators(MExpression& d1, MExpression& d2);
// The largest common factor of two expressions, built from copies of the factors of the one with
// fewer factors; 1 when nothing is shared (MExpressionCommonFactor.cpp). Several shared copies of
// one factor come as its power: powers are matched as base and exponent, never written out.
MExpression greatestCommonFactor(const MExpression& first, const MExpression& second);
// The smaller of two exponents summand by summand: min(n + 3, 2n + 1) = n + 1; false when no
// two summands are alike.
bool minimumExponent(const MExpression& first, const MExpression& second, MExpression& out);
// out = the logarithm of x in base b when it is found exactly (MExpressionCollectPowers.cpp).
bool exactLogarithm(const MExpression& x, const MExpression& b, MExpression& out);

// The archive record of an expression: no class tag, marker 50 and version 3 (MExpressionStorage
// .cpp). Reading throws the archive fault for a damaged record and the future-version exception
// for a newer one.
void writeExpression(CArchive& ar, const MExpression& expression);
void readExpression(CArchive& ar, MExpression& expression);

// Builders of the derivative rules (MExpressionDerivative.cpp,
// MExpressionDerivativeFunctions.cpp), each writing a new node, not simplified, into out. The tidy
// ones skip what a constant operand makes trivial: multiplyTidy gives 0 for a constant factor 0
// and the other operand for a constant factor 1, addTidy drops a constant addend 0, powerTidy
// gives a for a constant exponent 1. Constant here means no variable at all, e and pi counting.
MExpression& multiplyTidy(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& addTidy(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& powerTidy(MExpression& out, const MExpression& a, const MExpression& b);
MExpression& makeSine(MExpression& out, const MExpression& argument);
MExpression& makeCosine(MExpression& out, const MExpression& argument);
MExpression& makeTangent(MExpression& out, const MExpression& argument);
MExpression& makeSecant(MExpression& out, const MExpression& argument);
MExpression& makeCosecant(MExpression& out, const MExpression& argument);
MExpression& makeCotangent(MExpression& out, const MExpression& argument);
MExpression& makeLogarithm(MExpression& out, const MExpression& base, const MExpression& argument);
// The logarithm in base e.
MExpression& makeNaturalLogarithm(MExpression& out, const MExpression& argument);
