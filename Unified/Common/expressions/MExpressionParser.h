// The reader of the typed input syntax of expressions: the parameter-list reader of the graph
// commands, and the steps the text constructor of MExpression shares between its files.
#pragma once

#include "CString.h"

#include <string>

class MExpression;

// Reads the parameters of a graph command, "name(a, b, ...)": the arguments are split at their
// top-level commas, each is parsed, given the display option on its whole tree and evaluated
// without a variable. Returns a new array of count values, in argument order, which the caller
// deletes with delete[]; or null with count 0 and error set to "Function parameter required" (no
// argument, or an empty one), "Invalid expression '%s'" (an argument that does not parse) or
// "Could not approximate %s" (an argument without a numeric value, as its debug text).
double* parseNumberList(const CString& text, int& count, CString& error, int displayOption);

// The text constructor (MExpressionParser.cpp) checks the text, normalises it
// (MExpressionParserNormalise.cpp), splits it at its operators and reads function calls
// (MExpressionParserCalls.cpp) and leaves. Every operand and argument is read as the text
// constructor reads the piece's own text; a normalised text without blanks or double quotes is
// normalised only once, its pieces being read in place as ranges of it.
namespace ExpressionParser {

// The piece [begin, end) of a text being read. inPlace: the text is normalised and holds no
// blank and no double quote, so normalising one of its operands again would change nothing
// but an argument's leading "+"; its pieces are read as ranges instead of as texts of their own.
// balanced: the piece is known to pass the check of a piece (both kinds of bracket balanced, not
// nested too deep), and so is every part split off it at its top level. closers: when the whole
// text nests its brackets properly, closers[i] is where the bracket opened at i closes; a piece
// that passes the check then holds both ends of each of its groups. The text is the reader's
// own buffer: a leaf is ended in place for the term reader for as long as it reads it.
struct TextRange
{
    std::string* text;
    size_t begin;
    size_t end;
    bool inPlace;
    bool balanced = false;
    const size_t* closers = nullptr;

    size_t length() const { return end - begin; }
    const char* data() const { return text->data() + begin; }
    std::string copy() const { return text->substr(begin, end - begin); }
};

// While one lives, texts read on its thread have every operand and argument read as a text of
// its own, normalised again: the plain procedure, against which tests check the in-place reading.
class PieceByPieceReading
{
public:
    PieceByPieceReading();
    ~PieceByPieceReading();
    PieceByPieceReading(const PieceByPieceReading&) = delete;
    PieceByPieceReading& operator=(const PieceByPieceReading&) = delete;

private:
    bool m_previous;
};

// A new node holding the piece read as the text constructor reads the piece's text. argument:
// the piece is a function argument (its own normalisation would drop a leading "+").
MExpression* readPiece(const TextRange& piece, bool argument);

// Rewrites the typed text into the form the splitting reads: blanks outside double quotes and
// square brackets removed, runs of signs folded, plain bases of powers and implicit products
// made explicit, and a "+" put before every minus that subtracts.
std::string normaliseTypedText(const char* text);

// The normalised text as the text constructor reads it: the unit factors of
// insertUnitFactorsAfterMinus already in, but for a minus right after "/", which is left alone
// until wrapNegatedDivisors has put its divisor in parentheses (a "1*" would end the divisor
// there). negatedDivisor: whether the text holds a "/-", which wrapNegatedDivisors and then
// insertUnitFactorsAfterMinus take in turn.
std::string normaliseForReading(const char* text, bool& negatedDivisor);

// Puts the divisor after each "/-" in parentheses with its sign: 1/-(x+1) -> 1/(-(x+1)).
void wrapNegatedDivisors(std::string& text);

// Puts "1*" after each minus that negates a bracketed group or a function call, so that the
// product split reads "-sin(x)" as -1 times sin(x).
void insertUnitFactorsAfterMinus(std::string& text);

// Counts a matrix node made by the parse running on this thread; products look for matrices in
// their factors only once one has been made.
void noteMatrixRead();

// Whether the latest text the text constructor read on this thread (as a whole, not a nested
// piece) was refused for an exponent written as a number beyond kMaxStoredExponent in size, the
// bound stored exponents keep: x^100000 is refused so, and a caller can say why.
bool lastTextHadExponentBeyondBound();

// The node becomes the invalid kind: children deleted, zero term, not simplified.
void refuse(MExpression& node);

// Whether the bytes are one of the function keywords (case ignored).
bool isFunctionName(const char* name, size_t length);

// The length of the call prefix ("sin(", "ABS(", ...) that starts at pos, or 0 when none does.
size_t callPrefixLength(const std::string& text, size_t pos);

// Reads "name(arguments)" for a function keyword into node. False when the text is no call of a
// keyword (or a special form's length test fails) and the caller goes on with the other
// readings; true when the call was read, node then holding the call or the invalid kind.
bool parseFunctionCall(MExpression& node, const TextRange& text);
// A text opening with "[" read as an integral in words; false, the node untouched, when the words
// do not make a complete integral.
bool readBracketedIntegral(MExpression& node, const TextRange& text);
bool readBracketedSummation(MExpression& node, const TextRange& text);
bool readBracketedEvaluation(MExpression& node, const TextRange& text);

// Reads a matrix text ("[[1, 2], [3, 4]]") into node as a matrix node, with the determinant flag
// when asked; false, node untouched, when the matrix reader refuses the text.
bool readMatrix(MExpression& node, const std::string& text, bool determinant);

} // namespace ExpressionParser
