// The custom question dialog's built-in examples.
#include "MCustomQuestionOptions.h"

#include "MCustomQuestionForm.h"
#include "MUserGraphElement.h"
#include "RandomNumbers.h"

#include <QLineEdit>

namespace {

constexpr int kExampleCount = 10;
// The example with a graph: a circle to reflect across a line, answered on the plane.
constexpr int kGraphExample = 10;
// Redraws before the example is taken as it falls: three of ten values are refused, so this
// bound is reached only by a generator stuck on refused values.
constexpr int kMaxExampleDraws = 64;

struct Example
{
    const char* question;
    const char* answer;
    const char* choices[MCustomQuestionOptions::kChoiceCount];
};

// Not translated: the mark-up is read as it stands.
const Example kExamples[kExampleCount] = {
    {"If today were Friday, then what day would it be in 100 days?",
     "Sunday",
     {"Monday", "Tuesday", "Wednesday", "Thursday"}},
    {"A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many are "
     "in the group?",
     "14",
     {"11", "12", "13", "15"}},
    {"[-2] is an example of a whole number.", "False", {"True", "", "", ""}},
    {"Grandpa Lou keeps an old clock whose hands stopped long ago and never move.  How many times "
     "a day does it show the correct time?",
     "2",
     {"0", "1", "3", "4"}},
    {"When rounding to the nearest whole number, what is the smallest number that rounds to 82?",
     "81.5",
     {"81", "82.4", "82.49999", "81.9"}},
    {"What are the odd coefficients of [2xxx + 9y + 7 + x]",
     "9, 1",
     {"2, 9, 7, 1", "9, 7, 1", "3", "9, 3"}},
    {"Is the following an expression, equation, or inequality: [2x-8 >= 0]",
     "Inequality",
     {"Expression", "Equation", "", ""}},
    {"[4] is between [-sqrt(9)] and [3^2]", "True", {"False", "", "", ""}},
    {"In what quadrant is [(-2, 10)]?", "Second", {"First", "Third", "Fourth", ""}},
    {"Draw the image of the circle after reflecting it across the line given.",
     "",
     {"", "", "", ""}},
};

// Process-wide, so reopening the dialog does not repeat an example just seen.
int g_lastExample = 0;
int g_exampleBeforeLast = 0;

void setCommand(MUserGraphElementList& list, int index, const char* command)
{
    list.ensureCount(index + 1);
    if (MUserGraphElement* element = list.elementAt(index))
        element->command = CString(command);
}

} // namespace

int MCustomQuestionOptions::lastExample()
{
    return g_lastExample;
}

int MCustomQuestionOptions::exampleBeforeLast()
{
    return g_exampleBeforeLast;
}

void MCustomQuestionOptions::on_example_clicked()
{
    int number = randomInt(1, kExampleCount);
    for (int draws = 1;
         (number == g_lastExample || number == g_exampleBeforeLast) && draws < kMaxExampleDraws;
         ++draws)
        number = randomInt(1, kExampleCount);
    // A generator that never leaves the refused values still gets a fresh example: the next one
    // after them in turn.
    while (number == g_lastExample || number == g_exampleBeforeLast)
        number = number % kExampleCount + 1;
    showExample(number);
}

void MCustomQuestionOptions::showExample(int number)
{
    if (number < 1 || number > kExampleCount)
        return;
    g_exampleBeforeLast = g_lastExample;
    g_lastExample = number;

    questionHasGraph = 0;
    answerHasGraph = 0;
    for (int& flag : choiceHasGraph)
        flag = 0;
    if (m_form)
        m_form->directions->clear();

    const Example& example = kExamples[number - 1];
    questionText = CString(example.question);
    answerText = CString(example.answer);
    for (int i = 0; i < kChoiceCount; ++i)
        choiceText[i] = CString(example.choices[i]);

    if (number == kGraphExample) {
        questionGraph.resetToDefaults();
        answerGraph.resetToDefaults();
        for (MUserChoiceGraph& graph : choiceGraph)
            graph.resetToDefaults();
        MGraphSettings& settings = questionGraph.settings;
        settings.setFlags(0, settings.drawGrid(), settings.squareAspectRatio(),
                          settings.labelScale(), settings.noFractionalGridlines());
        questionGraph.partOfQuestion = 0;
        questionGraph.alwaysShow = 1;
        questionHasGraph = 1;
        setCommand(questionGraph.questionElements, 0, "circle(-1, 4, 3)");
        setCommand(questionGraph.questionElements, 1, "x/4");
        setCommand(questionGraph.answerElements, 0, "circle(1, -4, 3)");
    }

    updateData(false);
    optionsChanged();
}
