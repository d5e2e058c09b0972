// The graph a teacher attaches to the answer or to one choice of a custom question.
#pragma once

#include "MGraphSettings.h"
#include "MUserGraphElementList.h"

class CArchive;
class MMathList;

// A value record, saved inside the custom question set and copied by the dialogs that edit it.
// choiceWithGraph only reads the record and builds a new figure, so it runs on the threads that
// make questions too.
class MUserChoiceGraph
{
public:
    // 1.3 x 1.3 inches (1872 drawing units), the settings' other defaults, no elements.
    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other) { return assign(other); }
    virtual ~MUserChoiceGraph();

    // Settings, the below flag and a deep copy of the list.
    MUserChoiceGraph& assign(const MUserChoiceGraph& other);

    // int32 version 1; int32 below; the settings; the element list. A newer version throws
    // before anything else is read; the loaded flag is 0 or 1.
    virtual void serialize(CArchive& ar);

    // The settings a new example starts from (size, ranges, flags) and two blank dark blue
    // elements. Units and names stay.
    void resetToDefaults();

    // A list holding one vertical list of two lines: the text and the drawn graph, the graph
    // second when below is 1, first otherwise. An empty text still gives both lines.
    MMathList choiceWithGraph(const MMathList& text) const;

    static constexpr double kStandardSize = 1872.0;

    MGraphSettings settings;
    // 1 puts the graph below the choice text, 0 above.
    int below = 1;
    MUserGraphElementList elements;
};
