// The base of the construction worksheet topics: a given figure for the student and, with the
// answers revealed, the compass-and-straightedge construction drawn on it.
#pragma once

#include "CString.h"
#include "MConstructionOptions.h"
#include "MFixedAnswerFormat.h"
#include "MGenerator.h"
#include "MTopicOptionRows.h"

class MShape;

// A topic class passes its topic code and its dialog (an MConstructionOptions of its own form)
// to the constructor and fills buildFigures; everything else is here: the four options (saved
// as int32 version 1, tightSpacing, diagramSize, showWork, construction), the question, the fit
// to the diagram size and hiding the work. Question making reads the dialog's copy of the
// options, so the live samples follow the controls. The set owns its dialog and hands it to
// deleteLater with itself.
//
// The answer is a drawing, so a construction set is free response whatever format it is asked
// for (MFixedAnswerFormat).
class MConstructionGenerator : public MGenerator,
                               public MConstructionValues,
                               public MTopicOptionRows,
                               public MFixedAnswerFormat
{
public:
    // A figure is redrawn at most this many times to fit the diagram size; the last one is used.
    static constexpr int kFitAttempts = 100;
    // The answer key's figure is shrunk to at most this size either way (never enlarged).
    static constexpr double kAnswerKeySize = 2880;
    // The answer key's figure is shrunk at most this many times, room kept after each.
    static constexpr int kKeyFitPasses = 4;
    static constexpr int kTightSpaceTrailing = 400;

    MConstructionGenerator(int topicCode, MConstructionOptions* dialog);
    ~MConstructionGenerator() override;
    MConstructionGenerator(const MConstructionGenerator&) = delete;
    MConstructionGenerator& operator=(const MConstructionGenerator&) = delete;

    // Base part, version, the four ints. Loading a newer version is refused before any option is
    // read; the options loaded are brought into range (the construction into the topic's) and
    // handed to the dialog.
    void serialize(CArchive& ar) override;
    // Refused (0): the set and its questions stay in free response.
    int setAnswerFormat(int format) override;
    int fixedAnswerFormat() const override;

    MQuestion* makeQuestion() override;
    void optionsToDialog() override;
    void optionsFromDialog() override;
    TopicOptionTableView topicOptionTable() const override;

    int topicCode() const { return m_topicCode; }
    MConstructionOptions* constructionOptions() const { return m_options; }

    // Width W and height limit H of a diagram size: small 2880 x 3600, medium 4320 x 5040,
    // large 7200 x 10080.
    static void diagramLimits(int diagramSize, double& width, double& heightLimit);
    // Scales the work, the answer and the hidden work (extra, may be null) together about the
    // origin so that the whole figure is W wide; when there is hidden work, two white dots at
    // its corners open the given figure so that it keeps the place and size it has with the work
    // shown. True when the scaled figure is taller than H (another attempt is wanted). A figure
    // without width is not scaled and wants another attempt.
    static bool scaleToDiagramSize(int diagramSize, MShape* work, MShape* answer, MShape* extra);

protected:
    // The build step of a topic. Called with the three shapes null and both texts empty; it
    // writes the topic's directions and title, makes the given figure (work) and the
    // construction (answer), and ends with hideWorkUnlessShown. A step that cannot build leaves
    // work or answer null, which counts as an attempt that did not fit. The base's own step draws
    // a placeholder no topic uses.
    virtual void buildFigures(MShape*& work, MShape*& answer, MShape*& extra, CString& directions,
                              CString& title);
    // Called each time the figure has been scaled (to the diagram size, with the hidden work in
    // extra, and shrunk for the answer key, where extra is null), before anything is laid around
    // it: scaling leaves labels their size, so a topic whose parts keep room from captions keeps
    // it here, on the figure as the page draws it. True when something moved. The base moves
    // nothing.
    virtual bool keepRoomAfterScaling(MShape& work, MShape& answer, MShape* extra) const;
    // With "Show work" off, moves the answer's elements drawn in the arc, work and wide work
    // styles into extra (made when null); nothing with it on.
    void hideWorkUnlessShown(MShape* answer, MShape*& extra) const;
    // The dialog's copies, which question making reads.
    int chosenConstruction() const;
    bool workShown() const;

private:
    // The two steps of scaleToDiagramSize: the scaling, and the dots that open the given figure.
    static void scaleTogether(int diagramSize, MShape* work, MShape* answer, MShape* extra);
    static void openHiddenWork(MShape* work, const MShape* extra);
    // Whether the whole figure is taller than the diagram size's height limit.
    static bool tallerThanDiagram(int diagramSize, const MShape& work, const MShape& answer,
                                  const MShape* extra);
    // The answer key's figure: copies of the two shrunk together to kAnswerKeySize either way
    // (never enlarged), with the topic's room kept after each shrinking.
    MShape answerKeyFigure(const MShape& work, const MShape& answer) const;
    // Loaded values into range: tightSpacing and diagramSize by the table, showWork to 0 or 1
    // (any value but 0 shows the work), the construction into the topic's buttons.
    void normaliseValues();

    int m_topicCode;
    MConstructionOptions* m_options;
};
