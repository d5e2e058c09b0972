// The checks every figure of every topic passes, read from the figure objects as the page draws
// them: no two labels overlap, no label is crossed by the figure's own lines (on a coordinate
// plane: no plotted element over a tick number, no grid line through a number the plane does not
// clear, no letter on a grid line), and every label and every line or curve stays inside the box
// the question reserves for the figure.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MShape;

// Labels' ink boxes may share this much (layout units, 1/1440 inch) in both directions before they
// count as overlapping, and an item may reach this far past the reserved box: the rounding of a box
// to whole units is no fault, a letter's width is.
constexpr int kFigureLayoutTolerance = 8;

// One printed part of a figure: a label's box as the text is set, or a line's or curve's extent
// along its path (a point with its dot), and for a label also the box of its ink. Boxes are in the
// figure's own coordinates (y up), left <= right, bottom <= top.
struct DrawnFigureItem
{
    struct Box
    {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
    };
    QString what; // as a fault names it: label "A", line (x1,y1)-(x2,y2), arc, point ...
    bool isLabel = false;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    Box ink; // a label's printed letters; the extent itself for any other item
};

// Every leaf of the figure that prints something, in drawing order.
std::vector<DrawnFigureItem> drawnFigureItems(const MShape& figure);

// The box a question reserves for the figure: its extent without pens (what an inline figure and a
// work figure take on the line), cut to the room the page has for one question (roomWidth from the
// figure's left edge, roomHeight down from its top). Empty (isNull) for a figure without extent.
struct ReservedBox
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    bool isNull = true;
};
ReservedBox reservedFigureBox(const MShape& figure, int roomWidth, int roomHeight);

// The faults of one figure: each pair of labels whose ink boxes overlap, each label whose ink box
// a line, curve or dot of the figure enters by more than the tolerance (the kinds below; only
// while crossings are checked), and each item reaching out of the reserved box by its set box,
// one line each naming the labels or the item.
QStringList figureLayoutFaults(const MShape& figure, const ReservedBox& reserved);

// What crosses a label, as a fault names it. A coordinate plane's tick numbers are told from its
// other labels, and its grid lines from its axes and what is plotted on it, by the names the
// plane gives them ("P x = 2 Label", "P x = 2", "P X-Axis"). A grid line through a number is a
// fault only where its ink still shows once everything drawn after it is drawn (the plane may
// clear the grid behind its numbers); a plotted element's ink over a number always is.
extern const char* const kLabelCrossedByLine;    // a label and a line of the figure
extern const char* const kPlottedOverTickNumber; // a tick number and a plotted element
extern const char* const kGridThroughTickNumber; // a tick number and a grid line
extern const char* const kLabelOnGridLine;       // another label and a grid line

// The label crossings alone.
QStringList figureCrossingFaults(const MShape& figure);

// Whether figureLayoutFaults, and so every question the topic check looks at, reports the label
// crossings. Off unless set: the TopicCheck tool sets it, and so does the every-topic test with
// the crossings the topics are known to show; the topics' own tests leave it off until their
// figures are mended. Set from the main thread before checking.
void setLabelCrossingsChecked(bool checked);
bool labelCrossingsChecked();

// Every figure the question shows, each against the box the question reserves for it: the
// statement's figures, each stored choice's figures, and the answer's (the special answer, and the
// work figure together with the answer figure as revealed answers draw them). Each fault starts
// with which figure.
QStringList questionFigureFaults(const MExpQuestion& question, int roomWidth, int roomHeight);
