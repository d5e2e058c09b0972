// A full-width figure in a question's statement, on the page of a new assignment: it stands right
// of the question's number, so a number of two or three digits leaves it less room than a
// one-digit one; the widest plane a topic draws must still end inside the right margin line.
#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "FixedSizeTopic.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MHeading.h"
#include "MPlottingPointsGenerator.h"
#include "MPlottingPointsOptions.h"
#include "MPreferences.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class StatementFigureRoomTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        savedPreferences = applicationPreferences();
        document().resetFromPreferences();
        document().setHeading(MHeading());
    }
    void TearDown() override
    {
        document().resetFromPreferences();
        applicationPreferences() = savedPreferences;
    }
    static MDocument& document() { return applicationDocument(); }

private:
    MPreferences savedPreferences;
};

// The rightmost inked column of the page, in layout units from the paper's left edge; the page
// drawn at ten units to a pixel.
int rightmostInk(MDocument& document, int page)
{
    const MSize paper = document.paperSize();
    QImage image(paper.width / 10, paper.height / 10, QImage::Format_ARGB32_Premultiplied);
    // 144 dots an inch: the painter maps 1440 units an inch onto the device's resolution.
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        document.paintScreenPage(&painter, page);
    }
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 200)
                return (x + 1) * 10;
    return 0;
}

// The 20-unit plane of a "state the coordinates" question, numbered 10 and 100.
TEST_F(StatementFigureRoomTest, TwentyUnitPlaneEndsInsideTheRightMargin)
{
    for (const int number : {10, 100}) {
        SCOPED_TRACE(number);
        document().resetFromPreferences();
        document().setHeading(MHeading());
        // Questions that print nothing take the numbers before it.
        auto* before = new FixedSizeTopic;
        before->width = 1000;
        before->height = 200;
        before->addFixedQuestions(number - 1);
        document().sets().append(before);

        auto* plane = new MPlottingPointsGenerator;
        plane->setAnswerFormat(MQuestion::FreeResponse);
        MPlottingPointsValues& options = *plane->typedOptions();
        options.multipleChoice = 0;
        options.rangeChoice = 2;
        options.numPointsChoice = 1;
        options.giveGraph = 1;
        options.firstQuadrantOnly = 0;
        options.questionKind = 2;
        plane->optionsFromDialog();
        threadSrand(11);
        // The topic's own question from these options, before any dialog copies its own over.
        MQuestion* question = plane->makeQuestion();
        ASSERT_NE(nullptr, question);
        ASSERT_TRUE(plane->addQuestion(question));
        document().sets().append(plane);
        document().renumberQuestions();
        const int pages = int(std::ceil(document().measurePages(false, false)));
        ASSERT_EQ(question->number(), number);

        // Only the plane's question inks anything right of the numbers.
        int right = 0;
        for (int page = 1; page <= pages; ++page)
            right = std::max(right, rightmostInk(document(), page));
        const int marginLine = document().paperSize().width - document().margins().right;
        // The plane reaches most of the way across: this is its ink, not the number's.
        EXPECT_GT(right, marginLine - 1440);
        EXPECT_LE(right, marginLine);
    }
}

} // namespace
