/*
 * Turns an expression's letters into sample values and evaluates the expression there.
 * expressionLetters supplies the letter string, letterPoints builds from it one map of letter to
 * number per table row, and evaluateAtPoint puts such a map into a copy of the expression. Nothing
 * is shared between calls but the constant tables.
 */
#include "LetterValues.h"

#include "CString.h"
#include "MExpression.h"

#include <cmath>

QString expressionLetters(const MExpression& e)
{
    CString letters;
    e.variableLetterText(letters, 1);
    QString out;
    for (QChar c : QString::fromUtf8(letters.text())) {
        if (!out.contains(c))
            out += c;
    }
    return out;
}

bool evaluateAtPoint(const MExpression& e, const LetterPoint& point, double& out)
{
    MExpression copy(e);
    // The letters go into the copy one after another, so the caller's expression keeps its letters
    // for the next point.
    for (const auto& letter : point)
        copy.substitute(letter.first, MExpression(letter.second), 0);
    double value = 0;
    // An infinite or NaN result counts as no value, and out is then left as it was.
    if (!copy.evaluate(value) || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

std::vector<LetterPoint> letterPoints(const QString& letters, bool signedLetters)
{
    // Each row gives the letters in turn; a letter past the row's end takes a value of its own.
    static const std::vector<std::vector<double>> positive = {
        {1.37, 2.71, 0.59, 3.23}, {2.83, 0.47, 1.91, 0.77}, {0.31, 1.63, 3.59, 2.29}};
    static const std::vector<std::vector<double>> mixed = {
        {-1.43, 2.17, -0.67, 1.29}, {2.41, -0.53, -1.87, -2.63}, {-3.07, -1.21, 0.83, -0.41}};
    std::vector<LetterPoint> points;
    auto add = [&](const std::vector<std::vector<double>>& rows) {
        for (const std::vector<double>& row : rows) {
            LetterPoint point;
            for (int i = 0; i < letters.size(); ++i) {
                // The index wraps round the row and each full round adds 0.11: a fifth letter (i =
                // 4) in the first row gets 1.37 + 0.11 = 1.48, so it differs from the first
                // letter.
                const double v = row[size_t(i) % row.size()];
                point[letters[i].toLatin1()] = v + 0.11 * double(i / int(row.size()));
            }
            points.push_back(point);
        }
    };
    add(positive);
    if (signedLetters)
        add(mixed);
    // Without letters each row gives the same empty point, so one is enough.
    if (letters.isEmpty())
        points.resize(1);
    return points;
}
