// Reading what a question states as a reader reads it: the number or name a choice, a line of
// the statement or a label shows, without the typed form's brackets around numbers. Every check
// reads its statement's words and its labels' texts through these.
//
// Unlike ShownText::choiceText, which keeps every choice apart (a figure as its drawing), this
// reads the text a choice states.
#pragma once

#include <QString>

class MLabel;
class MMathList;

namespace StatementReader {

// What a choice or a statement's line shows, its items' typed texts one after another without
// the brackets around numbers and expressions ("[ 62 ]°" reads "62°"), white space folded.
QString choiceText(const MMathList& list);
// The whole number a choice such as "42°" or "-3" shows.
bool choiceNumber(const MMathList& choice, int& value);
// What a label shows, read as a choice is.
QString labelText(const MLabel& label);
// The label's text is bold.
bool labelIsBold(const MLabel& label);

} // namespace StatementReader
