// Reading the expression a label or a choice shows, as the checks of solve-for-x topics need it.
#pragma once

#include <QString>

class MExpression;
class MMathList;

namespace ShownExpression {

// e as a x + b when it is linear in x (read at x = 0, 1 and 2); false when it does not evaluate
// or is not linear.
bool linearForm(const MExpression& e, double& a, double& b);
// The one expression a list shows (a degree sign or other text beside it aside); null when it
// shows none or several.
const MExpression* onlyExpression(const MMathList& list);
// The list as typed: every item's input form, joined without spaces.
QString typedText(const MMathList& list);

} // namespace ShownExpression
