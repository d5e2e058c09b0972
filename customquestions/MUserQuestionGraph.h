// The graph a teacher attaches to a custom question: the plane's settings, where it goes, and the
// commands drawn on the question and on the answer overlay.
#pragma once

#include "MFigureColours.h"
#include "MGraphSettings.h"
#include "MUserGraphElementList.h"

class CArchive;
class MExpQuestion;

// A value record, saved inside the custom question set and copied by the dialogs that edit it.
// applyToQuestion only reads the record and builds new figures, so it runs on the threads that
// make questions too.
class MUserQuestionGraph
{
public:
    // 2 x 2 inches (2880 drawing units), the settings' other defaults, both lists empty.
    MUserQuestionGraph();
    MUserQuestionGraph(const MUserQuestionGraph& other);
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other) { return assign(other); }
    virtual ~MUserQuestionGraph();

    // Settings, the three flags and deep copies of both lists.
    MUserQuestionGraph& assign(const MUserQuestionGraph& other);

    // int32 version 1; int32 part of question, always show, below; the settings; the question
    // elements; the answer elements. A newer version throws before anything else is read;
    // loaded flags are 0 or 1.
    virtual void serialize(CArchive& ar);

    // The settings a new example starts from (sizes, ranges, flags), with two blank question
    // elements in dark blue and two blank answer elements in red. Units and names stay.
    void resetToDefaults();

    // Draws the graph into the question: with part of question 1 inside the statement, above or
    // below its text; with 0 as the work shape, the answer elements on an overlay of their own.
    void applyToQuestion(MExpQuestion* question) const;

    static constexpr double kStandardSize = 2880.0;
    // Colours of the blank elements resetToDefaults makes, 0x00BBGGRR.
    static constexpr int kQuestionElementColour = MFigureColours::DarkBlue;
    static constexpr int kAnswerElementColour = MFigureColours::Red;

    MGraphSettings settings;
    // 1: the graph is part of the question; 0: the answer is drawn on it.
    int partOfQuestion = 1;
    // With part of question 0: 1 shows the graph in every answer format, 0 in free response only.
    int alwaysShow = 1;
    // With part of question 1: 1 puts the graph below the text, 0 above.
    int below = 1;
    MUserGraphElementList questionElements;
    MUserGraphElementList answerElements;
};
