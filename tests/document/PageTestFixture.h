// The open assignment on Letter paper with one-inch margins and an empty heading, filled with
// fixed-size question sets; restored from the preferences afterwards.
#pragma once

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "FixedSizeTopic.h"
#include "MDocument.h"
#include "MHeading.h"
#include "MPreferences.h"

#include <gtest/gtest.h>

#include <vector>

// R = (720, -720, 11520, -15120): 14400 usable units a page, 10800 wide.
constexpr int kMargin = 720;
constexpr int kUsable = 14400;
constexpr int kBottomLine = -15120;
// An empty heading reserves this much (its extent is {0, 180, 0}).
constexpr int kEmptyHeading = 180;

class PageTestFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        savedPreferences = applicationPreferences();
        applicationPreferences().pageNum = 0;
        applicationPreferences().tightLayout = 0;
        applicationPreferences().noneOfThese = 0;
        resetDocument();
    }
    void TearDown() override
    {
        document().resetFromPreferences();
        applicationPreferences() = savedPreferences;
    }

    void resetDocument()
    {
        document().resetFromPreferences();
        document().setPageSize(MDocument::kLetter);
        document().setOrientation(0);
        document().setMargins(MRect(kMargin, kMargin, kMargin, kMargin));
        document().setHeading(MHeading());
    }

    static MDocument& document() { return applicationDocument(); }

    // A set of count fixed questions without directions unless given, appended and numbered.
    FixedSizeTopic* addSet(int count, int width, int height, const char* directions = "")
    {
        auto* set = new FixedSizeTopic;
        set->setTopicDirections(directions);
        set->width = width;
        set->height = height;
        set->addFixedQuestions(count);
        document().sets().append(set);
        document().renumberQuestions();
        return set;
    }

    static std::vector<FixedQuestion*> questionsOf(const MGenerator* set)
    {
        std::vector<FixedQuestion*> out;
        for (int i = 0; i < set->questionCount(); ++i)
            out.push_back(static_cast<FixedQuestion*>(set->questionAt(i)));
        return out;
    }

    static std::vector<MGenerator*> documentSets()
    {
        std::vector<MGenerator*> out;
        const CObList& sets = document().sets();
        CPtrList::Position position = sets.headPosition();
        while (position)
            out.push_back(dynamic_cast<MGenerator*>(static_cast<CObject*>(sets.next(position))));
        return out;
    }

    MPreferences savedPreferences;
};
