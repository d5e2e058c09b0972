// The review sheet's pages as the page check reads their ink.
#include "TopicSheet.h"
#include "PageInkRecorder.h"

#include "ApplicationDocument.h"
#include "MDocument.h"
#include "MGenerator.h"

#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

// No ink of a page stands above its top margin, not even by a part of a printer's dot: the arc
// or bar over the letters of a page's first line, pen included, stays below it. The sheet lays
// its sets out as the program's pages do, and these topics name arcs and segments in the first
// lines of their questions and answers.
TEST(TopicSheetTest, NotationOverAPagesFirstLineStaysBelowTheTopMargin)
{
    const double top = applicationDocument().margins().top / 20.0;
    for (const char* className : {"MNameArcsCentralAnglesGenerator", "MArcsCentralAnglesGenerator",
                                  "MInscribedAnglesGenerator", "MMidsegmentTriangleGenerator"}) {
        QString fault;
        const auto sets = makeTopicSheetSets(QString::fromLatin1(className), 3, fault);
        ASSERT_FALSE(sets.empty()) << fault.toStdString();
        PageInkRecorder recorder(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
        ASSERT_TRUE(printTopicSheet(sets, recorder)) << className;
        ASSERT_GE(recorder.pages().size(), 2) << className;
        QStringList above;
        int strokesOnTopLines = 0;
        for (int p = 0; p < recorder.pages().size(); ++p) {
            for (const PageInk& ink : recorder.pages()[p].inks) {
                if (ink.white)
                    continue;
                if (ink.kind == PageInk::Stroke && ink.box.top() < top + 12)
                    ++strokesOnTopLines;
                if (ink.box.top() < top)
                    above << QStringLiteral("page %1: %2 ink at %3 pt, %4 pt above the margin")
                                 .arg(p + 1)
                                 .arg(int(ink.kind))
                                 .arg(ink.box.top(), 0, 'f', 2)
                                 .arg(top - ink.box.top(), 0, 'f', 2);
            }
        }
        // The sheet does put a notation on some page's first line.
        EXPECT_GT(strokesOnTopLines, 0) << className;
        EXPECT_EQ("", above.join(QLatin1Char('\n')).toStdString()) << className;
    }
}
