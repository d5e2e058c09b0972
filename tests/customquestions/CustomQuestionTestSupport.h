// A teacher's custom question with a radical, a fraction and graphs, and the set's saved bytes.
#pragma once

#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MUserGraphElement.h"

#include "MMathList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

inline QByteArray setBytes(MGenerator& set)
{
    return storedBytes([&set](CArchive& ar) { set.serialize(ar); });
}

inline MUserGraphElement* graphElement(const char* command, int colour)
{
    auto* element = new MUserGraphElement();
    element->command = command;
    element->colour = colour;
    return element;
}

// Multiple choice: a statement with a radical under a graph of a line, the answer a fraction,
// choice B with a graph of its own, choice D empty.
inline MCustomQuestionGenerator::Options radicalFractionAndGraph()
{
    MCustomQuestionGenerator::Options options;
    options.multipleChoice = 1;
    options.questionText = "Simplify [sqrt(8)/4] and read the slope of the line.";
    options.answerText = "[1/2]";
    options.choiceTexts[0] = "[sqrt(2)/2]";
    options.choiceTexts[1] = "[2]";
    options.choiceTexts[2] = "[3/4]";
    options.wrapMode = MCustomQuestionGenerator::kWrapWholePage;
    options.questionGraphShown = 1;
    options.questionGraph.questionElements.add(graphElement("y = x/2 + 1", 0xAA0000));
    options.choiceGraphsShown[1] = 1;
    options.choiceGraphs[1].elements.add(graphElement("y = 2x", 0x0000FF));
    return options;
}

// The question a set with these options makes.
inline std::unique_ptr<MExpQuestion> madeQuestion(const MCustomQuestionGenerator::Options& options)
{
    MCustomQuestionGenerator set;
    set.options = options;
    set.optionsToDialog();
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.makeQuestion()));
}

// The mark-up of each choice a question holds up to its maximum, sorted.
inline std::vector<std::string> choiceTexts(const MExpQuestion& question)
{
    std::vector<std::string> texts;
    for (int i = 0; i < question.maxChoices(); ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        texts.push_back(choice.inputText().text());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}
