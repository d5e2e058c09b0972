// Drawing a user graph for a question: the plane with its commands, and the plane stacked with
// a text.
#pragma once

class MGeometryGraph;
class MGraphSettings;
class MMathList;
class MShape;
class MUserGraphElementList;

// A new plane owned by the caller with the commands drawn on it. The commands are drawn from a
// copy: the records stay untouched (they are read by several question-making threads), and the
// messages the editor shows come from the editor's own drawing.
MGeometryGraph* drawUserGraph(const MGraphSettings& settings,
                              const MUserGraphElementList& elements);

// A list holding one vertical list of two lines, the text and the figure (which the figure's line
// owns from then on), the figure second when graphBelow is set. An empty text keeps its line.
MMathList stackWithGraph(const MMathList& text, MShape* graph, bool graphBelow);
